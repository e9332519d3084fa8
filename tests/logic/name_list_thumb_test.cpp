#include "patterns/name_list_thumb.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

using namespace yinjian;

namespace {

struct ThumbCase {
    float belowTrackTop;  // twips between the track's top and the thumb's top
    qsizetype count;
    qsizetype firstShown;
};

void PrintTo(const ThumbCase& row, std::ostream* out)
{
    *out << row.belowTrackTop << " twips, " << row.count << " patterns";
}

class ThumbPosition : public testing::TestWithParam<ThumbCase> {};

TEST_P(ThumbPosition, SinglePrecisionArithmetic)
{
    EXPECT_EQ(FirstShownIndexAt(thumb::kTrackTop + GetParam().belowTrackTop, GetParam().count),
              GetParam().firstShown);
}

// Named by the thumb's place and the list's length, e.g. 120_29_twips_100_patterns.
std::string ThumbRowName(const testing::TestParamInfo<ThumbCase>& info)
{
    return QString::number(info.param.belowTrackTop).replace(u'.', u'_').toStdString() + "_twips_"
           + std::to_string(info.param.count) + "_patterns";
}

INSTANTIATE_TEST_SUITE_P(
    FirstShownIndexAt, ThumbPosition,
    testing::Values(
        ThumbCase{0, 100, 0},
        ThumbCase{60, 100, 0},
        ThumbCase{120.2f, 100, 0},
        ThumbCase{120.29f, 100, 0},
        ThumbCase{120.3f, 100, 1},
        ThumbCase{180.4f, 100, 1},
        ThumbCase{180.45f, 100, 1},
        ThumbCase{180.46f, 100, 2},
        ThumbCase{3007.5f, 100, 49},
        ThumbCase{6014, 100, 98},
        ThumbCase{6015, 100, 99},  // the bottom edge: slot 0 shows the last pattern
        ThumbCase{6015, 5, 4},
        ThumbCase{3007.5f, 1, 0},
        ThumbCase{6015, 0, 0},
        ThumbCase{3007.5f, 0, 0},
        ThumbCase{6015, 2000, 1999}),  // no upper limit of 1001 patterns
    ThumbRowName);

TEST(NameListThumb, DragKeepsTheGrabbedPointUnderThePointerWithinTheTrack)
{
    NameListThumb thumb;
    EXPECT_FALSE(thumb.Move(5000)) << "motion without a press";
    EXPECT_EQ(thumb.top(), thumb::kTrackTop);

    thumb.Press(thumb::kTrackTop + 60);
    struct Step {
        float pointerY;
        float top;
    };
    const std::vector<Step> steps = {
        {5060, 5000},
        {1000, thumb::kTrackTop},  // above the track
        {3000, 2940},
        {20000, thumb::kTrackTop + thumb::kTrackHeight},  // below: the bottom edge, 8055
        {8114.5f, 8054.5f},
    };
    for (const Step& step : steps) {
        EXPECT_TRUE(thumb.Move(step.pointerY));
        EXPECT_EQ(thumb.top(), step.top) << step.pointerY;
    }
    thumb.Release();
    EXPECT_FALSE(thumb.Move(3000));
    EXPECT_EQ(thumb.top(), 8054.5f);
}

}  // namespace

// The wheel, the keys and the rail move the thumb to show a given first
// name: every one of a library must be reachable that way, on the track.
TEST(ThumbTopShowing, ReachesEveryFirstShownIndexOnTheTrack)
{
    for (const qsizetype count : {1, 3, 20, 100, 219, 1001, 2300}) {
        for (qsizetype first = 0; first < count; ++first) {
            const float top = ThumbTopShowing(first, count);
            ASSERT_EQ(FirstShownIndexAt(top, count), first) << count << ", " << first;
            ASSERT_GE(top, thumb::kTrackTop);
            ASSERT_LE(top, thumb::kTrackTop + thumb::kTrackHeight);
        }
    }
    EXPECT_EQ(FirstShownIndexAt(ThumbTopShowing(5000, 100), 100), 99) << "past the end shows the last name";
    EXPECT_EQ(ThumbTopShowing(0, 0), thumb::kTrackTop);
}
