#include "ui/panel_placement.h"

#include <gtest/gtest.h>

namespace yinjian {
namespace {

struct PlacementCase {
    const char* name;
    QRect screen;
    QRect window;
    QRect expected;
};

// A 460×600 panel, at least 340 wide, beside a window whose lines and rows
// take 400 pixels from 472 pixels into the window's frame.
class PanelPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PanelPlacement, StaysOnScreenAndClearOfTheLines)
{
    const PlacementCase& c = GetParam();
    const QRect lines(c.window.left() + 472, c.window.top() + 60, 400, 560);
    const QRect placed = PlacePanel(c.screen, c.window, lines, QSize(460, 600), 340);
    EXPECT_EQ(placed, c.expected);
    EXPECT_TRUE(c.screen.contains(placed)) << "off the screen";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PanelPlacement,
    ::testing::Values(
        PlacementCase{"RightOfTheWindowOnAWideScreen", QRect(0, 0, 1920, 1080), QRect(128, 40, 1024, 720),
                      QRect(1160, 40, 460, 600)},
        PlacementCase{"LeftOfTheWindowWhenOnlyThatSideHasRoom", QRect(0, 0, 1920, 1080), QRect(880, 40, 1024, 720),
                      QRect(412, 40, 460, 600)},
        PlacementCase{"OverTheListsOnASmallScreen", QRect(0, 0, 1280, 800), QRect(128, 40, 1024, 720),
                      QRect(132, 40, 460, 600)},
        PlacementCase{"NarrowedToTheRoomBesideTheLines", QRect(0, 0, 1280, 800), QRect(-40, 40, 1024, 720),
                      QRect(840, 40, 440, 600)},
        PlacementCase{"NeverNarrowerThanItsLeast", QRect(0, 0, 1024, 700), QRect(-150, 0, 1024, 720),
                      QRect(0, 0, 340, 600)},
        PlacementCase{"TopKeptOnScreen", QRect(0, 0, 1280, 700), QRect(128, 300, 1024, 720),
                      QRect(132, 100, 460, 600)}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace yinjian
