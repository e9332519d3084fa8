#include "check/marking.h"

#include "tests/logic/rhyme_fixture.h"

#include <gtest/gtest.h>

using namespace yinjian;

namespace {

TEST(CleanLine, RemovesTheSetsOfEachPass)
{
    struct Case {
        const char* name;
        QString line;
        QString tone;
        QString rhyme;
    };
    const std::vector<Case> cases = {
        {"punctuation", QStringLiteral("床,前，明。月!光！疑?是？地(上)霜（乡）\r\n"),
         QStringLiteral("床前明月光疑是地上霜乡"), QStringLiteral("床前明月光疑是地上霜乡")},
        {"annotation characters wherever they stand", QStringLiteral("押韵读书句子"), QStringLiteral("押书子"),
         QStringLiteral("押书子")},
        {"叠 only in the tone pass", QStringLiteral("叠翠(叠)"), QStringLiteral("翠"), QStringLiteral("叠翠叠")},
        {"(逗), (换平韵) and (换仄韵) removed whole", QStringLiteral("春风(逗)又绿(换平韵)江南(换仄韵)岸"),
         QStringLiteral("春风又绿江南岸"), QStringLiteral("春风又绿江南岸")},
        {"bare 逗 and 换 stay", QStringLiteral("逗留换平"), QStringLiteral("逗留换平"), QStringLiteral("逗留换平")},
        {"spaces and ideographic spaces trimmed at the ends", QStringLiteral(" \u3000 春风 \u3000"),
         QStringLiteral("春风"), QStringLiteral("春风")},
        {"spaces inside stay", QStringLiteral("春 风\u3000又"), QStringLiteral("春 风\u3000又"),
         QStringLiteral("春 风\u3000又")},
        {"a space left at the end by punctuation stays", QStringLiteral("春风 ，"), QStringLiteral("春风 "),
         QStringLiteral("春风 ")},
        {"other punctuation stays", QStringLiteral("春、风；"), QStringLiteral("春、风；"), QStringLiteral("春、风；")},
        {"spaces only", QStringLiteral("   "), QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CleanLine(c.line, MarkingPass::Tone), c.tone) << c.name;
        EXPECT_EQ(CleanLine(c.line, MarkingPass::Rhyme), c.rhyme) << c.name;
    }
}

class MarkSheetTest : public testing::Test {
protected:
    void SetUp() override
    {
        WriteDictionary(dir, RhymeSystem::Pingshui,
                        {QStringLiteral("床,23,0,"), QStringLiteral("前,17,0,"), QStringLiteral("明,8,0,"),
                         QStringLiteral("明,24,0,"), QStringLiteral("月,97,1,"), QStringLiteral("光,23,0,"),
                         QStringLiteral("叠,100,1,")});
        WriteDictionary(dir, RhymeSystem::NewRhyme,
                        {QStringLiteral("床,10,0,"), QStringLiteral("月,3,1,"), QStringLiteral("光,10,0,")});
    }

    Result<void> mark(RhymeSystem system = RhymeSystem::Pingshui) { return MarkSheet(sheet, system, dir.path()); }

    TempDataDir dir;
    Sheet sheet;
};

TEST_F(MarkSheetTest, MarksTonesAndGroupsOfEveryLine)
{
    sheet.lines[0].text = QStringLiteral("床前明月光，");
    sheet.lines[3].text = QStringLiteral("月 光");
    ASSERT_TRUE(mark().ok());
    EXPECT_EQ(sheet.toneHeading, QStringLiteral("判断平仄"));
    EXPECT_EQ(sheet.resultHeading, QStringLiteral("判断韵调"));
    EXPECT_EQ(sheet.lines[0].tones, QStringLiteral("○○○●○"));
    EXPECT_EQ(sheet.lines[0].result, QStringLiteral("阳先筐月阳"));
    EXPECT_EQ(sheet.lines[3].tones, QStringLiteral("●空○"));
    EXPECT_EQ(sheet.lines[3].result, QStringLiteral("月空阳"));
    EXPECT_TRUE(sheet.lines[1].tones.isEmpty());

    ASSERT_TRUE(mark(RhymeSystem::NewRhyme).ok());
    EXPECT_EQ(sheet.lines[0].tones, QStringLiteral("○空空●○"));
    EXPECT_EQ(sheet.lines[0].result, QStringLiteral("唐空空皆唐"));
}

TEST_F(MarkSheetTest, RowsFollowTheCleanedText)
{
    struct Case {
        const char* name;
        QString line;
        QString tones;
        QString result;
    };
    const std::vector<Case> cases = {
        {"叠 marked only in the rhyme pass", QStringLiteral("明月叠"), QStringLiteral("○●"),
         QStringLiteral("筐月屑")},
        {"no length limit", QStringLiteral("床前明月光床前明月光床前"), QStringLiteral("○○○●○○○○●○○○"),
         QStringLiteral("阳先筐月阳阳先筐月阳阳先")},
        {"韵读句 not marked", QStringLiteral("明韵月读光句"), QStringLiteral("○●○"), QStringLiteral("筐月阳")},
        {"(逗) not marked", QStringLiteral("明月(逗)光"), QStringLiteral("○●○"), QStringLiteral("筐月阳")},
        {"unlisted and outside the basic plane", QStringLiteral("西𠀀月"), QStringLiteral("空空●"),
         QStringLiteral("空空月")},
        {"removed entirely", QStringLiteral("  ，。 "), QString(), QString()},
    };
    for (const Case& c : cases) {
        sheet.lines[5].text = c.line;
        ASSERT_TRUE(mark().ok());
        EXPECT_EQ(sheet.lines[5].tones, c.tones) << c.name;
        EXPECT_EQ(sheet.lines[5].result, c.result) << c.name;
    }
}

TEST_F(MarkSheetTest, ReadsTheTextSource)
{
    sheet.lines[0].text = QStringLiteral("明月");
    sheet.lines[0].modelText = QStringLiteral("床前(句)");
    sheet.lines[1].modelText = QStringLiteral("光");
    sheet.source = TextSource::ModelText;
    ASSERT_TRUE(mark().ok());
    EXPECT_EQ(sheet.lines[0].tones, QStringLiteral("○○"));
    EXPECT_EQ(sheet.lines[1].result, QStringLiteral("阳"));

    sheet.source = TextSource::Lines;
    ASSERT_TRUE(mark().ok());
    EXPECT_EQ(sheet.lines[0].tones, QStringLiteral("○●"));
    EXPECT_TRUE(sheet.lines[1].tones.isEmpty());
    EXPECT_TRUE(sheet.lines[1].result.isEmpty());
}

TEST_F(MarkSheetTest, LeavesEverythingElseAsItWas)
{
    sheet.title = QStringLiteral("静夜思");
    sheet.patternHeading = QStringLiteral("五绝");
    sheet.lines[0].text = QStringLiteral("明月");
    sheet.lines[0].pattern = QStringLiteral("○●");
    sheet.lines[0].modelText = QStringLiteral("床前");
    sheet.lines[2].result = QStringLiteral("★★");
    sheet.lines[2].tones = QStringLiteral("○○");
    ASSERT_TRUE(mark().ok());
    EXPECT_EQ(sheet.title, QStringLiteral("静夜思"));
    EXPECT_EQ(sheet.patternHeading, QStringLiteral("五绝"));
    EXPECT_EQ(sheet.lines[0].pattern, QStringLiteral("○●"));
    EXPECT_EQ(sheet.lines[0].modelText, QStringLiteral("床前"));
    EXPECT_TRUE(sheet.lines[2].result.isEmpty());
    EXPECT_TRUE(sheet.lines[2].tones.isEmpty());
}

// An empty dictionary once marked every character 空 without a word.
TEST(MarkSheet, EmptyDictionaryIsRefusedAndTheSheetStays)
{
    TempDataDir dir;
    dir.write(QStringLiteral("psy.dat"), QByteArray());
    Sheet sheet;
    sheet.lines[0].text = QStringLiteral("明月");
    const Result<void> marked = MarkSheet(sheet, RhymeSystem::Pingshui, dir.path());
    EXPECT_TRUE(marked.error().contains(QStringLiteral("psy.dat"))) << marked.error().toStdString();
    EXPECT_TRUE(sheet.lines[0].tones.isEmpty());
    EXPECT_TRUE(sheet.toneHeading.isEmpty());
}

TEST(MarkSheet, UnreadableDictionaryLeavesTheSheetUnchanged)
{
    TempDataDir dir;
    dir.write(QStringLiteral("psy.dat"), "\xff\xfe");
    Sheet before;
    before.lines[0].text = QStringLiteral("明月");
    before.lines[0].tones = QStringLiteral("●");
    before.lines[0].result = QStringLiteral("★");
    before.toneHeading = QStringLiteral("判断平仄");
    before.resultHeading = QStringLiteral("正误（正：★，误：¤）");
    for (const RhymeSystem system : {RhymeSystem::Pingshui, RhymeSystem::NewRhyme}) {
        Sheet sheet = before;
        const Result<void> status = MarkSheet(sheet, system, dir.path());
        EXPECT_TRUE(status.error().contains(RhymeFileName(system))) << status.error().toStdString();
        EXPECT_EQ(sheet.toneHeading, before.toneHeading);
        EXPECT_EQ(sheet.resultHeading, before.resultHeading);
        EXPECT_EQ(sheet.lines[0].tones, before.lines[0].tones);
        EXPECT_EQ(sheet.lines[0].result, before.lines[0].result);
    }
}

}  // namespace
