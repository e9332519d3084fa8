#include "writing/list_stepping.h"

#include <gtest/gtest.h>

namespace {

using namespace yinjian;

TEST(WheelNotches, SmallDeltasAddUpToWholeNotches)
{
    WheelNotches wheel;
    EXPECT_EQ(wheel.Take(-40), 0);
    EXPECT_EQ(wheel.Take(-40), 0);
    EXPECT_EQ(wheel.Take(-50), -1) << "a touchpad's small steps still turn the list";
    EXPECT_EQ(wheel.Take(250), 2);
    EXPECT_EQ(wheel.Take(-10), 0);
}

TEST(FirstShownAfterWheel, StopsAtBothEndsOfTheLibrary)
{
    struct Case {
        const char* name;
        qsizetype firstShown;
        int notches;
        qsizetype count;
        qsizetype expected;
    };
    const Case cases[] = {
        {"down three a notch", 10, -1, 25, 13},
        {"up three a notch", 10, 2, 25, 4},
        {"not above the start", 2, 1, 25, 0},
        {"down stops where the last slot is full", 10, -5, 25, 15},
        {"a short list does not move", 0, -1, 4, 0},
        {"scrolled past the end comes back from there", 25, 1, 25, 22},
        {"scrolled past the end goes no further", 25, -1, 25, 25},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstShownAfterWheel(c.firstShown, c.notches, c.count, 10), c.expected) << c.name;
}

TEST(FirstShownAfterStep, ArrowsMoveASlotTheTrackAPageAsFarAsTheBottom)
{
    struct Case {
        const char* name;
        qsizetype firstShown;
        ListStep step;
        qsizetype expected;
    };
    const Case cases[] = {
        {"arrow down", 0, ListStep::Down, 1},
        {"arrow up", 5, ListStep::Up, 4},
        {"not above the top", 0, ListStep::Up, 0},
        {"track below", 1, ListStep::PageDown, 11},
        {"track above", 11, ListStep::PageUp, 1},
        {"to the bottom, every slot empty", 20, ListStep::PageDown, 25},
        {"no further", 25, ListStep::Down, 25},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstShownAfterStep(c.firstShown, c.step, 25, 10), c.expected) << c.name;
}

TEST(StepChoice, KeysMoveTheChoiceAndTheListFollows)
{
    struct Case {
        const char* name;
        ListChoice before;
        ListStep step;
        ListChoice after;
    };
    const Case cases[] = {
        {"the first key chooses the first slot", {-1, 7}, ListStep::Down, {7, 7}},
        {"down within the slots", {8, 7}, ListStep::Down, {9, 7}},
        {"down past the last slot scrolls one", {16, 7}, ListStep::Down, {17, 8}},
        {"up past the first slot scrolls one", {7, 7}, ListStep::Up, {6, 6}},
        {"not above the first entry", {0, 0}, ListStep::Up, {0, 0}},
        {"not below the last entry", {24, 15}, ListStep::Down, {24, 15}},
        {"page down", {8, 7}, ListStep::PageDown, {18, 9}},
        {"page up", {18, 9}, ListStep::PageUp, {8, 8}},
        {"end", {3, 0}, ListStep::End, {24, 15}},
        {"home", {20, 15}, ListStep::Home, {0, 0}},
        {"a choice scrolled out of view brings it back", {2, 12}, ListStep::Down, {3, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepChoice(c.before, c.step, 25, 10), c.after) << c.name;
    EXPECT_EQ(StepChoice({-1, 0}, ListStep::Down, 0, 10), (ListChoice{-1, 0})) << "an empty list chooses nothing";
}

TEST(ChosenSlot, OnlyWhileTheChoiceIsInView)
{
    EXPECT_EQ(ChosenSlot({12, 10}, 10), 2);
    EXPECT_EQ(ChosenSlot({9, 10}, 10), -1);
    EXPECT_EQ(ChosenSlot({20, 10}, 10), -1);
    EXPECT_EQ(ChosenSlot({-1, 0}, 10), -1);
}

}  // namespace
