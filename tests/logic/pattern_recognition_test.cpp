/*
 * Exercises LayRecognisedPattern. The function reads the rhyme dictionary from a folder and
 * recognises the poem on a WritingState sheet against the state's pattern list. It then lays the
 * best pattern on the sheet and returns a sentence saying what it chose. Laying the pattern sets
 * the heading and each line's pattern and model text, but leaves the written text as it was. The
 * tests cover a clear winner, a tie, a regulated form chosen by rule over a higher-scoring tune, a
 * poor fit, no fit, empty lines and a missing dictionary.
 */
#include "writing/pattern_recognition.h"

#include "model/pattern_library.h"
#include "tests/logic/rhyme_fixture.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace yinjian;

namespace {

class LayRecognisedPatternTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Each record is character, group and tone code: 0 is level and 1 is oblique, as the
        // readings tests show. With these, 床前明月光 reads ○○○●○.
        WriteDictionary(dir, RhymeSystem::Pingshui,
                        {u"床,23,0,"_s, u"前,17,0,"_s, u"明,8,0,"_s, u"月,97,1,"_s, u"光,23,0,"_s,
                         u"疑,4,0,"_s, u"是,35,1,"_s, u"地,64,1,"_s, u"上,53,1,"_s, u"霜,23,0,"_s});
        // Lines within a rhythm or model text are separated by '-'. ○○○●○ fits 平收's first line
        // ○○○●△ and not 仄收's ●●○○●.
        state.patterns.patterns = {{u"仄收"_s, u"●●○○●-○○●●●"_s, QString()},
                                   {u"平收"_s, u"○○○●△-⊙●●●△"_s, u"前人写的(韵)-第二行(韵)"_s}};
        state.sheet.lines[0].text = u"床前明月光，"_s;
        state.sheet.lines[1].text = u"疑是地上霜。"_s;
    }

    TempDataDir dir;
    WritingState state;
};

TEST_F(LayRecognisedPatternTest, LaysTheBestAsAClickOnItsNameWouldAndSaysWhichItIs)
{
    const Result<QString> said = LayRecognisedPattern(state, dir.path());
    ASSERT_TRUE(said.ok()) << said.error().toStdString();
    EXPECT_EQ(state.sheet.patternHeading, u"平收"_s);
    // Each sheet line takes its own segment of the rhythm, here the one before the first '-'.
    EXPECT_EQ(state.sheet.lines[0].pattern, u"○○○●△"_s);
    EXPECT_EQ(state.sheet.lines[1].modelText, u"第二行(韵)"_s);
    EXPECT_EQ(state.sheet.lines[0].text, u"床前明月光，"_s);
    // 平收 fits every position, so its score prints as 1.00, and the runner-up is named after it.
    EXPECT_TRUE(said->startsWith(u"这首诗是“平收”（1.00），其次是“仄收”"_s)) << said->toStdString();
}

TEST_F(LayRecognisedPatternTest, SaysSoWhenTwoTie)
{
    // A second pattern with the same rhythm gives an equal score; a pattern is still laid on the
    // sheet, but the message says it cannot tell them apart.
    state.patterns.patterns.push_back({u"又一平收"_s, u"○○○●△-⊙●●●△"_s, QString()});
    const Result<QString> said = LayRecognisedPattern(state, dir.path());
    ASSERT_TRUE(said.ok());
    EXPECT_TRUE(said->contains(u"认不准"_s)) << said->toStdString();
    EXPECT_FALSE(state.sheet.patternHeading.isEmpty());
}

// 欸乃曲 but at one place, where it follows the 七绝: off the tune once, off the 七绝 twice.
TEST_F(LayRecognisedPatternTest, SaysWhichRuleChoseTheRegulatedFormOverATuneScoringHigher)
{
    // Replaces the fixture's dictionary with characters read in a single tone, so each line's
    // tones are fixed.
    WriteDictionary(dir, RhymeSystem::Pingshui,
                    {u"天,1,0,"_s, u"山,15,0,"_s, u"春,11,0,"_s, u"花,21,0,"_s, u"月,97,1,"_s, u"水,35,1,"_s,
                     u"草,50,1,"_s, u"雪,100,1,"_s});
    state.patterns.patterns = {{u"七绝·仄起首句入韵"_s, u"⊙●○○●●△-⊙○⊙●●○△-⊙○⊙●○○●-⊙●○○●●△"_s, QString()},
                               {u"欸乃曲"_s, u"○●○○○●△-○○○●●○△-○○●●●○●-●●○○○●△"_s, QString()}};
    const QStringList lines = {u"天月山春花水天，"_s, u"山春花月雪天山。"_s, u"春花草水雪天月，"_s, u"草水花天月雪春。"_s};
    for (qsizetype i = 0; i < lines.size(); ++i)
        state.sheet.lines[std::size_t(i)].text = lines.at(i);
    const Result<QString> said = LayRecognisedPattern(state, dir.path());
    ASSERT_TRUE(said.ok());
    // The regulated form wins even though the tune's score, 0.99, is higher than its 0.96, and the
    // message gives the rule that decided it.
    EXPECT_EQ(*said, u"这首诗是“七绝·仄起首句入韵”（0.96），其次是“欸乃曲”（0.99）："
                     u"形同七绝，词调须多合三处方取词调（“欸乃曲”并不多合，一三五不论）。"_s);
    EXPECT_EQ(state.sheet.patternHeading, u"七绝·仄起首句入韵"_s);
}

TEST_F(LayRecognisedPatternTest, SaysSoWhenNothingFits)
{
    // A pattern that fits poorly is still laid, with a message naming it as only the closest.
    state.patterns.patterns = {{u"拗体"_s, u"●●●○▲-○○○●▲"_s, QString()}};
    const Result<QString> poor = LayRecognisedPattern(state, dir.path());
    ASSERT_TRUE(poor.ok());
    EXPECT_TRUE(poor->contains(u"没有与这首诗相合的格律；最接近的是“拗体”"_s)) << poor->toStdString();
    EXPECT_EQ(state.sheet.patternHeading, u"拗体"_s);

    state.sheet.patternHeading.clear();
    // Seven-character lines cannot take five-character text, so nothing is laid and the heading
    // stays empty.
    state.patterns.patterns = {{u"七言"_s, u"○○●●●○△-●●○○●●△"_s, QString()}};
    const Result<QString> none = LayRecognisedPattern(state, dir.path());
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(*none, u"格律库里没有与这首诗相合的格律。"_s);
    EXPECT_TRUE(state.sheet.patternHeading.isEmpty());
}

TEST_F(LayRecognisedPatternTest, EmptyLinesLeaveTheSheetAlone)
{
    state.sheet.lines[0].text.clear();
    state.sheet.lines[1].text.clear();
    const Result<QString> said = LayRecognisedPattern(state, dir.path());
    ASSERT_TRUE(said.ok());
    EXPECT_TRUE(state.sheet.patternHeading.isEmpty());
}

TEST_F(LayRecognisedPatternTest, MissingDictionaryIsAnErrorNamingIt)
{
    // Removing the Pingshui dictionary file makes the call fail and name that file, leaving the
    // sheet untouched.
    QFile::remove(dir.filePath(u"psy.dat"_s));
    const Result<QString> said = LayRecognisedPattern(state, dir.path());
    EXPECT_FALSE(said.ok());
    EXPECT_TRUE(said.error().contains(u"psy.dat"_s));
    EXPECT_TRUE(state.sheet.patternHeading.isEmpty());
}

}  // namespace
