#include "writing/check_refusal.h"

namespace yinjian {

QString CheckRefusal(const Sheet& sheet)
{
    if (sheet.patternHeading.isEmpty())
        return QStringLiteral("还没有格律可对照：请先在“词牌”列表里选一个格律，"
                              "再按“平水韵”或“中华新韵”标出平仄，然后判断正误。");
    if (sheet.toneHeading.isEmpty())
        return QStringLiteral("还没有标出平仄：请先按“平水韵”“中华新韵”或“通韵”，再判断正误。");
    return {};
}

}  // namespace yinjian
