#pragma once

#include "model/result.h"

#include <QIODevice>
#include <QString>

namespace yinjian {

// The whole input, UTF-8, from a file or (file empty) standard input.
Result<QString> ReadInputText(const QString& file, QIODevice& standardInput);

}  // namespace yinjian
