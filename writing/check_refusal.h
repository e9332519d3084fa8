#pragma once

#include "model/sheet.h"

#include <QString>

namespace yinjian {

// Why "判断正误" cannot judge this sheet yet, and what to press first; empty
// when it can. The check compares marks with pattern rows, so both must be
// there.
QString CheckRefusal(const Sheet& sheet);

}  // namespace yinjian
