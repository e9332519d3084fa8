#pragma once

#include "judgement/judgement.h"

#include <QString>

namespace yinjian {

// "出律", "可" or "注": the mark a row of the verdict starts with.
QString VerdictKindMark(VerdictItem::Kind kind);

// Where an item stands, "第三句第四字", "第三句" or "全诗".
QString VerdictPlace(const VerdictItem& item);

}  // namespace yinjian
