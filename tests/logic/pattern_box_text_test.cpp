#include "patterns/box_text.h"

#include <gtest/gtest.h>

using namespace yinjian;

namespace {

TEST(BoxTextOf, OneRowPerLine)
{
    struct Case {
        const char* name;
        QString stored;
        QString box;
    };
    const std::vector<Case> cases = {
        {"two rows", QStringLiteral("○○●●-●●○○"), QStringLiteral("○○●●\r\n●●○○\r\n")},
        {"final dash gives no extra line", QStringLiteral("○○●●-●●○○-"), QStringLiteral("○○●●\r\n●●○○\r\n")},
        {"outer spaces of rows go", QStringLiteral(" ○○ - ●● "), QStringLiteral("○○\r\n●●\r\n")},
        {"inner spaces stay", QStringLiteral("○ ○-●"), QStringLiteral("○ ○\r\n●\r\n")},
        {"empty rows keep their place", QStringLiteral("○--●"), QStringLiteral("○\r\n\r\n●\r\n")},
        {"empty value is one empty line", QString(), QStringLiteral("\r\n")},
        {"spaces only", QStringLiteral("   "), QStringLiteral("\r\n")},
        {"a lone dash", QStringLiteral("-"), QStringLiteral("\r\n")},
        {"other characters are text", QStringLiteral("⊙●－(韵)"), QStringLiteral("⊙●－(韵)\r\n")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoxTextOf(c.stored), c.box) << c.name;
}

TEST(StoredTextOf, LineBreaksBecomeDashes)
{
    struct Case {
        const char* name;
        QString box;
        QString stored;
    };
    const std::vector<Case> cases = {
        {"final line break", QStringLiteral("○○●●\r\n●●○○\r\n"), QStringLiteral("○○●●-●●○○-")},
        {"no final line break", QStringLiteral("○○●●\r\n●●○○"), QStringLiteral("○○●●-●●○○")},
        {"only the ends of the whole are trimmed", QStringLiteral("  ○ ○ \r\n ●  "), QStringLiteral("○ ○ - ●")},
        {"lone LF and CR stay", QStringLiteral("○\n●\r○"), QStringLiteral("○\n●\r○")},
        {"empty", QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoredTextOf(c.box), c.stored) << c.name;
}

// Showing a pattern and storing it again must not grow the stored value:
// a value may gain one final "-" once, never more.
TEST(BoxTextOf, ShowAndStoreIsStable)
{
    struct Case {
        QString stored;
        QString storedAgain;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("○○●●-●●○○-"), QStringLiteral("○○●●-●●○○-")},
        {QStringLiteral("○○●●-●●○○"), QStringLiteral("○○●●-●●○○-")},
        {QStringLiteral("床前明月光(句)-疑是地上霜(韵)-"), QStringLiteral("床前明月光(句)-疑是地上霜(韵)-")},
        {QStringLiteral("○--●--"), QStringLiteral("○--●--")},
        {QString(), QStringLiteral("-")},
    };
    for (const Case& c : cases) {
        const QString once = StoredTextOf(BoxTextOf(c.stored));
        EXPECT_EQ(once, c.storedAgain) << c.stored.toStdString();
        EXPECT_EQ(StoredTextOf(BoxTextOf(once)), once) << c.stored.toStdString();
    }
}

TEST(PatternFromBoxes, TrimsNameAndJoinsRows)
{
    const Pattern pattern = PatternFromBoxes(
        {QStringLiteral("  如梦令  "), QStringLiteral("⊙●⊙○●●\r\n⊙○⊙●○△\r\n"), QStringLiteral(" 常记溪亭日暮 ")});
    EXPECT_EQ(pattern, (Pattern{QStringLiteral("如梦令"), QStringLiteral("⊙●⊙○●●-⊙○⊙●○△-"), QStringLiteral("常记溪亭日暮")}));
}

}  // namespace
