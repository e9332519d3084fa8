#include "prosody/fault_candidates.h"
#include "tests/logic/rhyme_fixture.h"
#include "tests/support/usage_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace yinjian;
using namespace Qt::StringLiterals;

// 王维《送元二使安西》 with words a poet might weigh at its fourth position.
class FaultCandidatesTest : public testing::Test {
protected:
    TempDataDir dir;
    RhymeBooks books;
    CharacterUsage usage;

    void SetUp() override
    {
        WriteDictionary(dir, RhymeSystem::Pingshui,
                        {u"渭,69,1,"_s, u"城,24,0,"_s, u"朝,20,0,"_s, u"朝,18,0,"_s, u"风,1,0,"_s, u"風,1,0,"_s,
                         u"浥,105,1,"_s, u"轻,24,0,"_s, u"輕,24,0,"_s, u"尘,12,0,"_s, u"塵,12,0,"_s,
                         u"雨,38,1,"_s, u"日,95,1,"_s, u"露,68,1,"_s, u"月,97,1,"_s, u"暮,68,1,"_s,
                         u"鸟,48,1,"_s, u"鳥,48,1,"_s, u"云,13,0,"_s, u"新,12,0,"_s, u"人,12,0,"_s,
                         u"春,12,0,"_s, u"天,17,0,"_s, u"僻,102,1,"_s, u"看,76,1,"_s, u"看,15,0,"_s});
        WriteDictionary(dir, RhymeSystem::NewRhyme, {});
        WriteUsage(dir, {{u'風', u'风'}, {u'輕', u'轻'}, {u'塵', u'尘'}, {u'鳥', u'鸟'}},
                   {{u'雨', 9000}, {u'日', 20000}, {u'露', 3000}, {u'月', 30000}, {u'暮', 2000}, {u'鸟', 2500},
                    {u'云', 25000}, {u'风', 40000}, {u'新', 8000}, {u'人', 60000}, {u'春', 20000},
                    {u'天', 50000}, {u'看', 7000}},
                   {{{u'朝', u'雨'}, 25}, {{u'雨', u'浥'}, 10}, {{u'朝', u'日'}, 30}, {{u'朝', u'露'}, 20},
                    {{u'朝', u'云'}, 90}, {{u'柳', u'色'}, 40}, {{u'色', u'春'}, 50}});
        Result<RhymeBooks> loadedBooks = LoadRhymeBooks(dir.path());
        Result<CharacterUsage> loadedUsage = LoadCharacterUsage(dir.path());
        ASSERT_TRUE(loadedBooks.ok()) << loadedBooks.error().toStdString();
        ASSERT_TRUE(loadedUsage.ok()) << loadedUsage.error().toStdString();
        books = std::move(loadedBooks).value();
        usage = std::move(loadedUsage).value();
    }

    QString Candidates(const FaultSpot& spot, int limit = 20) const
    {
        return FaultCandidates(spot, books, RhymeBook::Pingshui, usage, limit).join(QString());
    }
};

TEST_F(FaultCandidatesTest, WordsThePoemsUseBesideTheNeighboursComeFirstThenTheMostUsed)
{
    // 风 is level where the pattern wants an oblique tone. 朝云 is the most
    // used word, but 云 is level; 看 reads level in the check's last record.
    EXPECT_EQ(Candidates({u"渭城朝风浥轻尘"_s, 4, 2, 0}), u"雨日露月鸟暮"_s);
    EXPECT_EQ(Candidates({u"渭城朝风浥轻尘"_s, 4, 2, 0}, 2), u"雨日"_s);
}

TEST_F(FaultCandidatesTest, OneFormOfEachCharacterInTheScriptOfTheLine)
{
    EXPECT_EQ(Candidates({u"渭城朝風浥輕塵"_s, 4, 2, 0}), u"雨日露月鳥暮"_s);
}

TEST_F(FaultCandidatesTest, AtARhymePositionOnlyThePoemsGroup)
{
    // 客舍青青柳色新, its rhyme replaced: level characters of group 12 真.
    EXPECT_EQ(Candidates({u"客舍青青柳色僻"_s, 7, 1, 12}), u"春人新"_s);
}

TEST_F(FaultCandidatesTest, NoCandidatesBeyondTheLine)
{
    EXPECT_EQ(Candidates({u"渭城朝风浥轻尘"_s, 8, 2, 0}), QString());
    EXPECT_EQ(Candidates({u"渭城朝风浥轻尘"_s, 0, 2, 0}), QString());
}

TEST_F(FaultCandidatesTest, TheSpotOnASheetTakesItsToneFromThePatternAndItsGroupFromTheOtherRhymes)
{
    Sheet sheet;
    const QString lines[] = {u"渭城朝风浥轻尘，"_s, u"客舍青青柳色新。"_s, u"劝君更尽一杯酒，"_s, u"西出阳关无故人。"_s};
    const QString patterns[] = {u"●⊙○●●○△"_s, u"●●○○●●△"_s, u"⊙●⊙○○●●"_s, u"⊙○⊙●●○△"_s};
    for (int i = 0; i < 4; ++i) {
        sheet.lines[static_cast<std::size_t>(i)].text = lines[i];
        sheet.lines[static_cast<std::size_t>(i)].pattern = patterns[i];
    }
    const std::optional<FaultSpot> oblique = FaultSpotOnSheet(sheet, 0, 4, books, RhymeBook::Pingshui);
    ASSERT_TRUE(oblique);
    EXPECT_EQ(oblique->line, lines[0]);
    EXPECT_EQ(oblique->tone, 2);
    EXPECT_EQ(oblique->rhymeGroup, 0);

    const std::optional<FaultSpot> rhyme = FaultSpotOnSheet(sheet, 1, 7, books, RhymeBook::Pingshui);
    ASSERT_TRUE(rhyme);
    EXPECT_EQ(rhyme->tone, 1);
    EXPECT_EQ(rhyme->rhymeGroup, 12) << "尘 and 人 both rhyme in 真";

    // A free position wants the other tone than the character has (城 is level).
    const std::optional<FaultSpot> free = FaultSpotOnSheet(sheet, 0, 2, books, RhymeBook::Pingshui);
    ASSERT_TRUE(free);
    EXPECT_EQ(free->tone, 2);

    EXPECT_FALSE(FaultSpotOnSheet(sheet, 0, 8, books, RhymeBook::Pingshui));
    EXPECT_FALSE(FaultSpotOnSheet(sheet, 5, 1, books, RhymeBook::Pingshui));
}

struct SpanCase {
    const char* name;
    const char16_t* line;
    int position;
    qsizetype start;  // -1: no such position
    qsizetype length;
};

class LineSpans : public testing::TestWithParam<SpanCase> {};

TEST_P(LineSpans, ThePositionTheCheckCountsIsFoundInTheLineAsWritten)
{
    const SpanCase& row = GetParam();
    const std::optional<LineSpan> span = SpanOfPosition(QString::fromUtf16(row.line), row.position);
    if (row.start < 0) {
        EXPECT_FALSE(span);
        return;
    }
    ASSERT_TRUE(span);
    EXPECT_EQ(span->start, row.start);
    EXPECT_EQ(span->length, row.length);
}

INSTANTIATE_TEST_SUITE_P(
    FaultCandidates, LineSpans,
    testing::Values(SpanCase{"plain", u"渭城朝雨浥轻尘", 4, 3, 1},
                    SpanCase{"after_spaces_and_punctuation", u"  渭城，朝雨浥轻尘", 4, 6, 1},
                    SpanCase{"after_an_annotation", u"床前(韵)明月光", 3, 5, 1},
                    SpanCase{"repeat_mark_takes_no_position", u"叠叠山", 1, 2, 1},
                    SpanCase{"beyond_the_plane", u"𠀀字", 2, 2, 1}, SpanCase{"surrogate_pair", u"字𠀀", 2, 1, 2},
                    SpanCase{"past_the_end", u"渭城", 3, -1, 0}),
    [](const testing::TestParamInfo<SpanCase>& info) { return std::string(info.param.name); });

}  // namespace
