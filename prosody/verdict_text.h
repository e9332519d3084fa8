#pragma once

#include "prosody/judgement.h"

#include <QString>

namespace yinjian {

// "出律", "可" or "注": the mark a row of the verdict starts with.
QString VerdictKindMark(VerdictItem::Kind kind);

// Where an item stands, "第三句第四字", "第三句" or "全诗".
QString VerdictPlace(const VerdictItem& item);

// The verdict as lines of plain text: "详评：合律" or "详评：出律（2 处）",
// then one line per item, "  [可] 首句第七字 首句借邻韵：…".
QString VerdictText(const Verdict& verdict);

}  // namespace yinjian
