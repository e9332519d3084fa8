#include "judgement/song_rhyme_mixes.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace yinjian {

namespace {

// Measured on the Song ci (tools/judgement/survey.sh, the mixes of the tuning
// half): the pairs rhymed together in at least 10 ci and at least 2.5 times
// as often as the two sections' shares of all mixed ci give by chance; the
// next pair down (十六部/十八部) stands at 2.3. Every pair the handbooks name
// is among them: -n/-ng/-m after a close vowel (六/十一/十三), -an/-am
// (七/十四), the entering neighbours; so are 支微 with 鱼虞 (三/四) and with
// 佳灰 (三/五), 萧豪 with 尤侯 (八/十二), 歌 with 麻 (九/十) and with 萧豪
// (九/八), 屋 with 质陌 (十五/十七).
constexpr std::pair<int, int> kMixedPairs[] = {
    {1, 2},
    {3, 4},
    {3, 5},
    {5, 10},
    {6, 11},
    {6, 13},
    {7, 14},
    {8, 9},
    {8, 12},
    {9, 10},
    {11, 13},
    {15, 16},
    {15, 17},
    {16, 17},
    {16, 19},
    {17, 18},
    {18, 19},
};

}  // namespace

bool SongPoetsMixedSections(int a, int b)
{
    const std::pair<int, int> pair = std::minmax(a, b);
    return std::find(std::begin(kMixedPairs), std::end(kMixedPairs), pair) != std::end(kMixedPairs);
}

bool IsEnteringSection(int section)
{
    return section >= 15 && section <= 19;
}

}  // namespace yinjian
