#include "writing/writing_state.h"

#include "model/data_files.h"
#include "tests/support/temp_data_dir.h"

#include <gtest/gtest.h>

using namespace yinjian;

namespace {

// n records of a record file, titled prefix0, prefix1, …
QByteArray NumberedRecords(const QString& prefix, int n)
{
    QString text;
    for (int i = 0; i < n; ++i)
        text += prefix + QString::number(i) + QStringLiteral("\r\n○●-\r\n范-\r\n");
    return Gbk(text);
}

TEST(OpenWritingWindow, FreshSheetAndBothListsFromTheirStart)
{
    TempDataDir dir;
    dir.write(kWorksFileName, NumberedRecords(QStringLiteral("作"), 12));
    dir.write(kPatternFileName, NumberedRecords(QStringLiteral("牌"), 3));
    WritingState state;
    state.sheet.title = QStringLiteral("旧");
    state.sheet.currentWork = 3;
    state.worksList.firstShown = 5;

    EXPECT_EQ(OpenWritingWindow(state, dir.path()), QStringList());
    EXPECT_EQ(state.sheet.title, kUntitled);
    EXPECT_EQ(state.sheet.currentWork, -1);
    EXPECT_EQ(state.sheet.source, TextSource::Lines);
    EXPECT_EQ(state.worksList.firstShown, 0);
    EXPECT_EQ(state.worksList.texts.size(), 10);
    EXPECT_EQ(state.worksList.texts.first(), QStringLiteral("作0"));
    EXPECT_EQ(state.worksList.texts.last(), QStringLiteral("作9"));
    EXPECT_EQ(state.patternList.texts.size(), 15);
    EXPECT_EQ(state.patternList.texts.mid(2, 2), (QStringList{QStringLiteral("牌2"), QString()}));
}

TEST(OpenWritingWindow, FilesThatCannotBeReadAreReportedAndShowNothing)
{
    TempDataDir dir;
    dir.write(kWorksFileName, QByteArray("\x81\x20\r\n\r\n\r\n"));
    dir.write(kPatternFileName, QByteArray("\x81\x20\r\n\r\n\r\n"));
    WritingState state;
    const QStringList problems = OpenWritingWindow(state, dir.path());
    ASSERT_EQ(problems.size(), 2);
    EXPECT_TRUE(problems[0].contains(kWorksFileName));
    EXPECT_TRUE(problems[1].contains(kPatternFileName));
    EXPECT_EQ(state.works.count(), 0);
    EXPECT_EQ(state.patternList.texts, QStringList(15, QString()));

    TempDataDir empty;
    EXPECT_EQ(OpenWritingWindow(state, empty.path()), QStringList()) << "missing files are empty libraries";
}

TEST(OpenWritingWindow, FoundPatternsListedFromTheirStartAndAnEmptyQueryListsAll)
{
    TempDataDir dir;  // no tune index, no Mandarin readings: names and counts only
    dir.write(kPatternFileName, NumberedRecords(QStringLiteral("牌"), 30));
    WritingState state;
    ASSERT_EQ(OpenWritingWindow(state, dir.path()), QStringList());
    ScrollList(state.patternList, PatternViewNames(state), kScrollMaximum / 2);

    FindPatterns(state, QStringLiteral("牌2"), dir.path());  // 牌2 itself, then 牌20 … 牌29
    EXPECT_EQ(state.patternView.size(), 11);
    EXPECT_EQ(state.patternList.firstShown, 0);
    EXPECT_EQ(state.patternList.texts.mid(0, 2), (QStringList{QStringLiteral("牌2"), QStringLiteral("牌20")}));
    LayPatternInSlot(state, 1);
    EXPECT_EQ(state.sheet.patternHeading, QStringLiteral("牌20"));

    FindPatterns(state, QString(), dir.path());
    EXPECT_EQ(state.patternView.size(), 30);
}

TEST(OpenWritingWindow, SlotClicksFollowTheirOwnListOnly)
{
    TempDataDir dir;
    dir.write(kWorksFileName, NumberedRecords(QStringLiteral("作"), 25));
    dir.write(kPatternFileName, NumberedRecords(QStringLiteral("牌"), 151));
    WritingState state;
    ASSERT_EQ(OpenWritingWindow(state, dir.path()), QStringList());

    ScrollList(state.worksList, state.works.titles(), 16384);
    LayPatternInSlot(state, 0);
    EXPECT_EQ(state.sheet.patternHeading, QStringLiteral("牌0"));
    OpenWorkInSlot(state, 1);
    EXPECT_EQ(state.sheet.title, QStringLiteral("作13"));
    EXPECT_EQ(state.sheet.currentWork, 13);

    ScrollList(state.patternList, PatternNames(state.patterns), 3255);
    EXPECT_EQ(state.patternList.texts.first(), QStringLiteral("牌14"));
    LayPatternInSlot(state, 0);
    EXPECT_EQ(state.sheet.patternHeading, QStringLiteral("牌14"));
    EXPECT_EQ(state.worksList.firstShown, 12) << "the works list stays where it was";

    RedrawWorksList(state);
    EXPECT_EQ(state.worksList.firstShown, 0);
    EXPECT_EQ(state.worksList.texts.first(), QStringLiteral("作0"));
}

}  // namespace
