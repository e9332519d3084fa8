#include "writing/scrolling_list.h"

#include <gtest/gtest.h>

using namespace yinjian;

namespace {

QStringList Entries(int count)
{
    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries.append(QString::number(i));
    return entries;
}

TEST(ScrollList, FirstShownIndexInDoublePrecision)
{
    struct Case {
        qsizetype count;
        int position;
        qsizetype firstShown;
    };
    const std::vector<Case> cases = {
        {25, 16384, 12},  // 12.5
        {151, 3255, 14},  // just below 15 in double precision
        {25, 0, 0},
        {25, kScrollMaximum, 25},
        {0, 16384, 0},
        {1001, kScrollMaximum, 1001},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstShownIndex(c.count, c.position), c.firstShown) << c.count << " at " << c.position;
}

TEST(ScrollList, SlotsShowFromTheFirstShownIndex)
{
    ScrollingList list = MakeScrollingList(10);
    ScrollList(list, Entries(25), 16384);
    EXPECT_EQ(list.firstShown, 12);
    EXPECT_EQ(list.texts, Entries(22).mid(12));

    ScrollList(list, Entries(25), kScrollMaximum);
    EXPECT_EQ(list.texts, QStringList(10, QString())) << "the bottom shows every slot empty";

    ScrollList(list, Entries(25), 0);
    EXPECT_EQ(list.texts, Entries(10));

    ScrollList(list, Entries(3), 0);
    EXPECT_EQ(list.texts, Entries(3) + QStringList(7, QString())) << "texts past the last entry are empty";
}

// The arrows and the wheel move by whole texts: every first shown index of a
// library must be reachable, and by the smallest position that shows it.
TEST(ScrollList, PositionShowingReachesEveryIndex)
{
    for (const qsizetype count : {1, 3, 25, 151, 1001, 32767}) {
        for (qsizetype first = 0; first <= count; ++first) {
            const int position = PositionShowing(count, first);
            ASSERT_EQ(FirstShownIndex(count, position), first) << count << ", " << first;
            if (position > 0) {
                ASSERT_LT(FirstShownIndex(count, position - 1), first) << count << ", " << first;
            }
        }
    }
    EXPECT_EQ(PositionShowing(0, 3), 0);
    EXPECT_EQ(PositionShowing(25, 40), kScrollMaximum);
}

}  // namespace
