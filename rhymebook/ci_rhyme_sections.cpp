#include "rhymebook/ci_rhyme_sections.h"

#include <array>

namespace yinjian {

QString CiRhymeSectionName(int section)
{
    static const std::array<QString, kCiRhymeSectionCount> names = {
        QStringLiteral("第一部"),
        QStringLiteral("第二部"),
        QStringLiteral("第三部"),
        QStringLiteral("第四部"),
        QStringLiteral("第五部"),
        QStringLiteral("第六部"),
        QStringLiteral("第七部"),
        QStringLiteral("第八部"),
        QStringLiteral("第九部"),
        QStringLiteral("第十部"),
        QStringLiteral("第十一部"),
        QStringLiteral("第十二部"),
        QStringLiteral("第十三部"),
        QStringLiteral("第十四部"),
        QStringLiteral("第十五部"),
        QStringLiteral("第十六部"),
        QStringLiteral("第十七部"),
        QStringLiteral("第十八部"),
        QStringLiteral("第十九部"),
    };
    if (section < 1 || section > kCiRhymeSectionCount)
        return {};
    return names[section - 1];
}

}  // namespace yinjian
