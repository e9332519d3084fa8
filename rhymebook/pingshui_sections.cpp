#include "rhymebook/pingshui_sections.h"

#include <array>
#include <initializer_list>

namespace yinjian {

namespace {

// Groups by number as the dictionary counts them: level 1-31 (缁 beside 支),
// rising 32-60, departing 61-91 (邃 beside 寘), entering 92-108.
//
// The sections are those of 戈载《词林正韵》 as it maps onto the Pingshui
// groups (the table printed with it in most rhyme handbooks; 元 split between
// sections 6 and 7, 佳 between 5 and 10, 灰 between 3 and 5). The same
// classes are the 邻韵 of regulated verse that 王力《诗词格律》 (中华书局,
// 1962) allows to a rhyming first line, 首句用邻韵.
const std::array<std::initializer_list<int>, 19> kSections = {{
    {1, 2, 32, 33, 61, 62},                                    // 一 东冬
    {3, 23, 34, 53, 63, 84},                                   // 二 江阳
    {4, 5, 6, 9, 11, 35, 36, 39, 41, 64, 65, 66, 69, 70, 72},  // 三 支微齐灰(半)
    {7, 8, 37, 38, 67, 68},                                    // 四 鱼虞
    {10, 11, 40, 41, 70, 71, 72},                              // 五 佳(半)灰(半)
    {12, 13, 14, 42, 43, 44, 73, 74, 75},                      // 六 真文元(半)
    {14, 15, 16, 17, 44, 45, 46, 47, 75, 76, 77, 78},          // 七 元(半)寒删先
    {18, 19, 20, 48, 49, 50, 79, 80, 81},                      // 八 萧肴豪
    {21, 51, 82},                                              // 九 歌
    {10, 22, 52, 71, 83},                                      // 十 佳(半)麻
    {24, 25, 26, 54, 55, 85, 86},                              // 十一 庚青蒸
    {27, 56, 87},                                              // 十二 尤
    {28, 57, 88},                                              // 十三 侵
    {29, 30, 31, 58, 59, 60, 89, 90, 91},                      // 十四 覃盐咸
    {92, 93},                                                  // 十五 屋沃
    {94, 101},                                                 // 十六 觉药
    {95, 102, 103, 104, 105},                                  // 十七 质陌锡职缉
    {96, 97, 98, 99, 100, 107},                                // 十八 物月曷黠屑叶
    {106, 108},                                                // 十九 合洽
}};

constexpr int kLastLevelGroup = 31;

}  // namespace

QList<int> CiSectionsOfPingshuiGroup(int group)
{
    QList<int> sections;
    for (std::size_t i = 0; i < kSections.size(); ++i) {
        for (const int member : kSections[i]) {
            if (member == group)
                sections.append(static_cast<int>(i) + 1);
        }
    }
    return sections;
}

bool AreNeighbourGroups(int group, int other)
{
    if (group == other || group < 1 || other < 1 || group > kLastLevelGroup || other > kLastLevelGroup)
        return false;
    const QList<int> sections = CiSectionsOfPingshuiGroup(group);
    for (const int section : CiSectionsOfPingshuiGroup(other)) {
        if (sections.contains(section))
            return true;
    }
    return false;
}

}  // namespace yinjian
