#include "judgement/verdict_text.h"

#include "judgement/judged_line.h"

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

}  // namespace yinjian
