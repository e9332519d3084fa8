#include "prosody/verdict_text.h"

#include "prosody/judged_line.h"

#include <algorithm>

namespace yinjian {

QString VerdictKindMark(VerdictItem::Kind kind)
{
    switch (kind) {
    case VerdictItem::Fault:
        return QStringLiteral("出律");
    case VerdictItem::Excused:
        return QStringLiteral("可");
    case VerdictItem::Note:
        break;
    }
    return QStringLiteral("注");
}

QString VerdictPlace(const VerdictItem& item)
{
    if (item.line == 0)
        return QStringLiteral("全诗");
    if (item.pos == 0)
        return LineName(item.line);
    return PositionName(item.line, item.pos);
}

QString VerdictText(const Verdict& verdict)
{
    const auto faults = std::count_if(verdict.items.cbegin(), verdict.items.cend(),
                                      [](const VerdictItem& item) { return item.kind == VerdictItem::Fault; });
    QString text = QStringLiteral("详评：%1").arg(VerdictSummary(verdict));
    if (faults > 0)
        text += QStringLiteral("（%1 处）").arg(faults);
    text += u'\n';
    for (const VerdictItem& item : verdict.items) {
        text += QStringLiteral("  [%1] %2 %3：%4\n")
                    .arg(VerdictKindMark(item.kind), VerdictPlace(item), item.rule, item.message);
    }
    return text;
}

}  // namespace yinjian
