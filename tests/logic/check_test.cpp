/*
 * Unit tests for the tone-fit rules. FitMark is checked symbol by symbol against a table.
 * CheckSheet is then run on a Sheet from ReadySheet, whose title and three headings are all
 * filled. Each case writes one line's pattern, tones and a stale result, calls CheckSheet, and
 * reads back that line's result and the result heading, which CheckSheet either rewrites, leaves
 * alone or clears depending on which of the title and headings are present.
 */
#include "check/check.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace yinjian;

namespace {

TEST(FitMark, FollowsTheFitTable)
{
    // Columns: tone "○", "●", "空", no tone mark.
    struct Row {
        QString pattern;
        QString marks;
    };
    const std::vector<Row> table = {
        {QStringLiteral("○"), QStringLiteral("★¤¤¤")},
        {QStringLiteral("●"), QStringLiteral("¤★¤¤")},
        {QStringLiteral("◎"), QStringLiteral("★★★★")},
        {QStringLiteral("⊙"), QStringLiteral("★★★★")},
        {QStringLiteral("△"), QStringLiteral("★¤¤¤")},
        {QStringLiteral("▲"), QStringLiteral("¤★¤¤")},
        {QStringLiteral("空"), QStringLiteral("¤¤★¤")},
        {QStringLiteral("－"), QStringLiteral("¤¤¤¤")},
        {QStringLiteral("平"), QStringLiteral("¤¤¤¤")},
    };
    // The empty string stands for a position with no tone mark. The four marks per row are
    // concatenated in this order, so "★¤¤¤" for "○" means it fits only the level tone, and "－" and
    // "平" fit none of the four.
    const QStringList tones = {QStringLiteral("○"), QStringLiteral("●"), QStringLiteral("空"), QString()};
    for (const Row& row : table) {
        QString marks;
        for (const QString& tone : tones)
            marks += FitMark(row.pattern, tone);
        EXPECT_EQ(marks, row.marks) << row.pattern.toStdString();
    }
}

// Fills the title and all three headings, the state in which CheckSheet judges; the other tests
// clear one field at a time to reach the remaining outcomes.
Sheet ReadySheet()
{
    Sheet sheet;
    sheet.title = QStringLiteral("静夜思");
    sheet.patternHeading = QStringLiteral("五绝");
    sheet.toneHeading = QStringLiteral("判断平仄");
    sheet.resultHeading = QStringLiteral("判断韵调");
    return sheet;
}

TEST(CheckSheet, JudgesPositionsOneToTen)
{
    struct Case {
        const char* name;
        QString pattern;
        QString tones;
        QString result;
    };
    // Marks are one per pattern position, capped at ten. A tone row shorter than the pattern
    // leaves later positions with no tone, so ⊙ and ◎ still fit there while ○ and ● give ¤. A
    // longer tone row is cut to the pattern's length. An empty pattern gives an empty result. A
    // character outside the basic plane, two UTF-16 units, is still one position.
    const std::vector<Case> cases = {
        {"level and oblique", QStringLiteral("○○●●○"), QStringLiteral("○●●●○"), QStringLiteral("★¤★★★")},
        {"either and rhyme", QStringLiteral("⊙●△"), QStringLiteral("空○○"), QStringLiteral("★¤★")},
        {"twelve symbols give ten marks", QStringLiteral("○○○○○○○○○○○●"), QStringLiteral("○○○○○○○○○○○○"),
         QStringLiteral("★★★★★★★★★★")},
        {"short tone row", QStringLiteral("○●⊙◎"), QStringLiteral("○●"), QStringLiteral("★★★★")},
        {"short tone row, strict symbols", QStringLiteral("○●○●"), QStringLiteral("○●"), QStringLiteral("★★¤¤")},
        {"long tone row", QStringLiteral("○●"), QStringLiteral("○●●●"), QStringLiteral("★★")},
        {"empty pattern row clears rhyme groups", QString(), QStringLiteral("○●"), QString()},
        {"full-width hyphen is a position", QStringLiteral("○－●"), QStringLiteral("○●●"), QStringLiteral("★¤★")},
        {"a pattern character outside the basic plane is one position", QStringLiteral("𠀀○"),
         QStringLiteral("○○"), QStringLiteral("¤★")},
    };
    for (const Case& c : cases) {
        Sheet sheet = ReadySheet();
        sheet.lines[4].pattern = c.pattern;
        sheet.lines[4].tones = c.tones;
        // A stale result, so each case shows the result is replaced rather than appended to.
        sheet.lines[4].result = QStringLiteral("东冬");
        CheckSheet(sheet);
        EXPECT_EQ(sheet.lines[4].result, c.result) << c.name;
        EXPECT_EQ(sheet.resultHeading, QStringLiteral("正误（正：★，误：¤）")) << c.name;
    }
}

TEST(CheckSheet, ClearingConditions)
{
    enum class Outcome {
        Judged,
        Unchanged,
        Cleared
    };
    struct Case {
        const char* name;
        bool title;
        bool pattern;
        bool tones;
        Outcome outcome;
    };
    // Without a title CheckSheet leaves the result and heading as they were. A missing pattern or
    // tone heading takes precedence and clears both, title or not.
    const std::vector<Case> cases = {
        {"everything there", true, true, true, Outcome::Judged},
        {"no title", false, true, true, Outcome::Unchanged},
        {"no pattern", true, false, true, Outcome::Cleared},
        {"no pattern, no title", false, false, true, Outcome::Cleared},
        {"no marking run yet", true, true, false, Outcome::Cleared},
        {"no marking run, no title", false, true, false, Outcome::Cleared},
    };
    for (const Case& c : cases) {
        Sheet sheet = ReadySheet();
        sheet.lines[0].pattern = QStringLiteral("○●");
        sheet.lines[0].tones = QStringLiteral("○○");
        sheet.lines[0].result = QStringLiteral("东东");
        if (!c.title)
            sheet.title.clear();
        if (!c.pattern)
            sheet.patternHeading.clear();
        if (!c.tones)
            sheet.toneHeading.clear();
        CheckSheet(sheet);
        switch (c.outcome) {
        case Outcome::Judged:
            EXPECT_EQ(sheet.lines[0].result, QStringLiteral("★¤")) << c.name;
            EXPECT_EQ(sheet.resultHeading, QStringLiteral("正误（正：★，误：¤）")) << c.name;
            break;
        case Outcome::Unchanged:
            EXPECT_EQ(sheet.lines[0].result, QStringLiteral("东东")) << c.name;
            EXPECT_EQ(sheet.resultHeading, QStringLiteral("判断韵调")) << c.name;
            break;
        case Outcome::Cleared:
            EXPECT_TRUE(sheet.lines[0].result.isEmpty()) << c.name;
            EXPECT_TRUE(sheet.resultHeading.isEmpty()) << c.name;
            break;
        }
        // In every outcome the tones row is left untouched.
        EXPECT_EQ(sheet.lines[0].tones, QStringLiteral("○○")) << c.name;
    }
}

TEST(CheckSheet, BlankTitleCountsAsText)
{
    Sheet sheet = ReadySheet();
    // A single space is not trimmed away: it counts as a title, so judging goes ahead.
    sheet.title = QStringLiteral(" ");
    sheet.lines[0].pattern = QStringLiteral("○");
    sheet.lines[0].tones = QStringLiteral("○");
    CheckSheet(sheet);
    EXPECT_EQ(sheet.lines[0].result, QStringLiteral("★"));
}

}  // namespace
