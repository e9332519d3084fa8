#include "check/pattern_layout.h"

#include <gtest/gtest.h>

using namespace yinjian;

namespace {

QStringList PatternRows(const Sheet& sheet)
{
    QStringList rows;
    for (const SheetLine& slot : sheet.lines)
        rows.append(slot.pattern);
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

QStringList ModelRows(const Sheet& sheet)
{
    QStringList rows;
    for (const SheetLine& slot : sheet.lines)
        rows.append(slot.modelText);
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

TEST(LayPattern, RhythmTableCut)
{
    struct Case {
        const char* name;
        QString table;
        QStringList rows;
    };
    const std::vector<Case> cases = {
        {"final dash", QStringLiteral("⊙○⊙●●○△-⊙●○○●●△-"), {QStringLiteral("⊙○⊙●●○△"), QStringLiteral("⊙●○○●●△")}},
        {"no final dash", QStringLiteral("⊙○⊙●●○△-⊙●○○●●△"), {QStringLiteral("⊙○⊙●●○△"), QStringLiteral("⊙●○○●●△")}},
        {"other characters kept", QStringLiteral("⊙○⊙●－"), {QStringLiteral("⊙○⊙●－")}},
        {"only the first line keeps leading spaces", QStringLiteral(" ○○- ●●"), {QStringLiteral(" ○○"), QStringLiteral("●●")}},
        {"empty lines keep their place", QStringLiteral("○--●"), {QStringLiteral("○"), QString(), QStringLiteral("●")}},
        {"trailing spaces of the whole go", QStringLiteral("○●-●○  "), {QStringLiteral("○●"), QStringLiteral("●○")}},
        {"spaces before a dash stay in the line", QStringLiteral("○● -●"), {QStringLiteral("○● "), QStringLiteral("●")}},
        {"empty", QString(), {}},
    };
    for (const Case& c : cases) {
        Sheet sheet;
        LayPattern(sheet, {QStringLiteral("名"), c.table, QString()});
        EXPECT_EQ(PatternRows(sheet), c.rows) << c.name;
    }
}

TEST(LayPattern, ModelTextCut)
{
    struct Case {
        const char* name;
        QString text;
        QStringList rows;
    };
    const std::vector<Case> cases = {
        {"four lines", QStringLiteral("床前明月光(句)-疑是地上霜(韵)-举头望明月(句)-低头思故乡(韵)"), {QStringLiteral("床前明月光(句)"), QStringLiteral("疑是地上霜(韵)"), QStringLiteral("举头望明月(句)"), QStringLiteral("低头思故乡(韵)")}},
        {"CR LF inside a line removed", QStringLiteral("床前\r\n明月-疑是\r\n"), {QStringLiteral("床前明月"), QStringLiteral("疑是")}},
        {"a lone LF stays", QStringLiteral("a\nb-c"), {QStringLiteral("a\nb"), QStringLiteral("c")}},
        {"empty middle line keeps its place", QStringLiteral("a--b"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"final dash", QStringLiteral("a-b-"), {QStringLiteral("a"), QStringLiteral("b")}},
    };
    for (const Case& c : cases) {
        Sheet sheet;
        LayPattern(sheet, {QStringLiteral("名"), QString(), c.text});
        EXPECT_EQ(ModelRows(sheet), c.rows) << c.name;
    }
}

TEST(LayPattern, SetsHeadingAndLeavesEverythingElse)
{
    Sheet sheet;
    sheet.title = QStringLiteral("春晓");
    sheet.toneHeading = QStringLiteral("判断平仄");
    sheet.resultHeading = QStringLiteral("判断韵调");
    sheet.lines[0] = {QStringLiteral("春眠不觉晓"), QStringLiteral("旧"), QStringLiteral("○○○"), QStringLiteral("○○●●●"),
                      QStringLiteral("真先物觉筱")};
    sheet.lines[5].pattern = QStringLiteral("●●");
    sheet.currentWork = 3;

    LayPattern(sheet, {QStringLiteral("五绝"), QStringLiteral("⊙●○○●-"), QStringLiteral("春眠不觉晓")});

    EXPECT_EQ(sheet.patternHeading, QStringLiteral("五绝"));
    EXPECT_EQ(sheet.lines[0].pattern, QStringLiteral("⊙●○○●"));
    EXPECT_EQ(sheet.lines[0].modelText, QStringLiteral("春眠不觉晓"));
    EXPECT_TRUE(sheet.lines[5].pattern.isEmpty());
    EXPECT_EQ(sheet.lines[0].text, QStringLiteral("春眠不觉晓"));
    EXPECT_EQ(sheet.lines[0].tones, QStringLiteral("○○●●●"));
    EXPECT_EQ(sheet.lines[0].result, QStringLiteral("真先物觉筱"));
    EXPECT_EQ(sheet.title, QStringLiteral("春晓"));
    EXPECT_EQ(sheet.toneHeading, QStringLiteral("判断平仄"));
    EXPECT_EQ(sheet.resultHeading, QStringLiteral("判断韵调"));
    EXPECT_EQ(sheet.currentWork, 3);

    LayPattern(sheet, Pattern{});
    EXPECT_TRUE(sheet.patternHeading.isEmpty());
    EXPECT_TRUE(PatternRows(sheet).isEmpty());
    EXPECT_TRUE(ModelRows(sheet).isEmpty());
}

TEST(LayPattern, LinesPastTheTwentyEighthAreNotLaid)
{
    QString table;
    QString text;
    for (int i = 1; i <= 30; ++i) {
        table += QStringLiteral("○%1-").arg(i);
        text += QStringLiteral("字%1-").arg(i);
    }
    Sheet sheet;
    LayPattern(sheet, {QStringLiteral("长"), table, text});
    EXPECT_EQ(sheet.lines[27].pattern, QStringLiteral("○28"));
    EXPECT_EQ(sheet.lines[27].modelText, QStringLiteral("字28"));
}

}  // namespace
