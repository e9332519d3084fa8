#include "writing/sheet_edits.h"

#include <gtest/gtest.h>

using namespace yinjian;

namespace {

Sheet MarkedSheet()
{
    Sheet sheet;
    sheet.title = QStringLiteral("静夜思");
    for (SheetLine& line : sheet.lines)
        line = {QStringLiteral("床前明月光"), QStringLiteral("范"), QStringLiteral("⊙○"), QStringLiteral("●○"),
                QStringLiteral("¤★")};
    sheet.patternHeading = QStringLiteral("五绝");
    sheet.toneHeading = kToneHeading;
    sheet.resultHeading = kCheckHeading;
    sheet.source = TextSource::ModelText;
    sheet.currentWork = 4;
    return sheet;
}

TEST(SheetEdits, ClearLinesKeepsEveryRow)
{
    Sheet sheet = MarkedSheet();
    ClearLines(sheet);
    EXPECT_EQ(sheet.title, kUntitled);
    for (const SheetLine& line : sheet.lines) {
        EXPECT_EQ(line.text, QString());
        EXPECT_EQ(line.modelText, QStringLiteral("范"));
        EXPECT_EQ(line.pattern, QStringLiteral("⊙○"));
        EXPECT_EQ(line.tones, QStringLiteral("●○"));
        EXPECT_EQ(line.result, QStringLiteral("¤★"));
    }
    EXPECT_EQ(sheet.patternHeading, QStringLiteral("五绝"));
    EXPECT_EQ(sheet.resultHeading, kCheckHeading);
}

TEST(SheetEdits, ClearAllLeavesAnEmptyTitleTheSourceAndTheCurrentWork)
{
    Sheet sheet = MarkedSheet();
    ClearAll(sheet);
    EXPECT_EQ(sheet.title, QString());
    for (const SheetLine& line : sheet.lines) {
        EXPECT_EQ(line.text, QString());
        EXPECT_EQ(line.modelText, QString());
        EXPECT_EQ(line.pattern, QString());
        EXPECT_EQ(line.tones, QString());
        EXPECT_EQ(line.result, QString());
    }
    EXPECT_EQ(sheet.patternHeading, QString());
    EXPECT_EQ(sheet.toneHeading, QString());
    EXPECT_EQ(sheet.resultHeading, QString());
    EXPECT_EQ(sheet.source, TextSource::ModelText);
    EXPECT_EQ(sheet.currentWork, 4);
}

TEST(SheetEdits, TitleFromPatternIsIdempotent)
{
    Sheet sheet = MarkedSheet();
    TitleFromPattern(sheet);
    EXPECT_EQ(sheet.title, QStringLiteral("五绝."));
    TitleFromPattern(sheet);
    EXPECT_EQ(sheet.title, QStringLiteral("五绝."));

    sheet.patternHeading.clear();
    TitleFromPattern(sheet);
    EXPECT_EQ(sheet.title, QStringLiteral("."));
}

}  // namespace
