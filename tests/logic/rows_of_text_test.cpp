#include "check/rows_of_text.h"

#include <gtest/gtest.h>

namespace {

using yinjian::LayAlongRows;

const QStringList kRows = {QStringLiteral("○○●●"), QStringLiteral("●●○○"), QStringLiteral("○○●●○○")};

struct Division {
    const char* name;
    const char16_t* text;
    QStringList lines;
};

TEST(LayAlongRows, FollowsTheRowsHoweverThePoemWasTyped)
{
    const QStringList ideal = {QStringLiteral("寻寻觅觅，"), QStringLiteral("冷冷清清，"), QStringLiteral("凄凄惨惨戚戚。")};
    const Division divisions[] = {
        {"a_clause_a_line", u"寻寻觅觅，\n冷冷清清，\n凄凄惨惨戚戚。", ideal},
        {"all_in_one_line", u"寻寻觅觅，冷冷清清，凄凄惨惨戚戚。", ideal},
        {"cut_elsewhere", u"寻寻觅\n觅，冷冷清清，凄凄\n惨惨戚戚。", ideal},
        {"pause_inside_a_line",
         u"寻寻觅觅冷冷、清清凄凄惨惨戚戚",
         {QStringLiteral("寻寻觅觅"), QStringLiteral("冷冷、清清"), QStringLiteral("凄凄惨惨戚戚")}},
        {"quotes_open_their_own_line",
         u"寻寻觅觅，“冷冷清清”，《凄凄惨惨戚戚》。",
         {QStringLiteral("寻寻觅觅，"), QStringLiteral("“冷冷清清”，"), QStringLiteral("《凄凄惨惨戚戚》。")}},
        {"annotations_stay_with_their_character",
         u"寻寻觅觅(韵)冷冷清清(句)凄凄惨惨戚戚(韵)",
         {QStringLiteral("寻寻觅觅(韵)"), QStringLiteral("冷冷清清(句)"), QStringLiteral("凄凄惨惨戚戚(韵)")}},
    };
    for (const Division& division : divisions)
        EXPECT_EQ(LayAlongRows(kRows, QString::fromUtf16(division.text)), division.lines) << division.name;
}

// A clause of the wrong length is one line of the wrong length, where the
// poem's punctuation puts it; with no punctuation to tell, the last line.
TEST(LayAlongRows, PutsALengthDifferenceWhereItIs)
{
    const Division divisions[] = {
        {"one_short_in_the_middle",
         u"寻寻觅觅，冷清清，凄凄惨惨戚戚。",
         {QStringLiteral("寻寻觅觅，"), QStringLiteral("冷清清，"), QStringLiteral("凄凄惨惨戚戚。")}},
        {"one_more_at_the_start",
         u"寻寻觅觅觅，冷冷清清，凄凄惨惨戚戚。",
         {QStringLiteral("寻寻觅觅觅，"), QStringLiteral("冷冷清清，"), QStringLiteral("凄凄惨惨戚戚。")}},
        {"nothing_to_tell",
         u"寻寻觅觅冷冷清清凄凄惨惨戚戚戚",
         {QStringLiteral("寻寻觅觅"), QStringLiteral("冷冷清清"), QStringLiteral("凄凄惨惨戚戚戚")}},
        {"far_too_long_keeps_everything",
         u"寻寻觅觅，冷冷清清，凄凄惨惨戚戚。乍暖还寒时候，最难将息。",
         {QStringLiteral("寻寻觅觅，"), QStringLiteral("冷冷清清，"), QStringLiteral("凄凄惨惨戚戚。乍暖还寒时候，最难将息。")}},
        {"a_clause_missing_leaves_its_row_empty",
         u"寻寻觅觅，凄凄惨惨戚戚。",
         {QStringLiteral("寻寻觅觅，"), QString(), QStringLiteral("凄凄惨惨戚戚。")}},
    };
    for (const Division& division : divisions)
        EXPECT_EQ(LayAlongRows(kRows, QString::fromUtf16(division.text)), division.lines) << division.name;
}

TEST(LayAlongRows, EmptyRowsAtTheEndTakeNothing)
{
    const QStringList rows = {QStringLiteral("○○"), QStringLiteral("●●"), QString()};
    EXPECT_EQ(LayAlongRows(rows, u"春风又绿"), QStringList({QStringLiteral("春风"), QStringLiteral("又绿"), QString()}));
    EXPECT_EQ(LayAlongRows(rows, u"春风又绿江南"),
              QStringList({QStringLiteral("春风"), QStringLiteral("又绿江南"), QString()}));
}

}  // namespace
