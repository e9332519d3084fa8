#include "patterns/editing_tools.h"

#include <gtest/gtest.h>

using namespace yinjian;

namespace {

TEST(AppendSymbol, GoesAtTheVeryEnd)
{
    QString box;
    for (const char16_t* caption : {u"○", u"●", u"-", u"△"})
        box = AppendSymbol(box, QString::fromUtf16(caption));
    EXPECT_EQ(box, QStringLiteral("○●-△"));
    EXPECT_EQ(AppendSymbol(QStringLiteral("○○\r\n"), QStringLiteral("●")), QStringLiteral("○○\r\n●"));
}

TEST(EditingTools, Replacements)
{
    struct Case {
        const char* name;
        QString (*tool)(const QString&);
        QString before;
        QString after;
    };
    const std::vector<Case> cases = {
        {"full-width punctuation", NormalisePunctuation, QStringLiteral("⊙●⊙○，⊙○●。"), QStringLiteral("⊙●⊙○－⊙○●－")},
        {"ASCII punctuation", NormalisePunctuation, QStringLiteral("a,b.c"), QStringLiteral("a－b－c")},
        {"line breaks untouched", NormalisePunctuation, QStringLiteral("○，\r\n●。"), QStringLiteral("○－\r\n●－")},
        {"rhyme mark", MarkModelText, QStringLiteral("春眠不觉晓韵"), QStringLiteral("春眠不觉晓(韵)")},
        {"rhyme mark twice", MarkModelText, QStringLiteral("春眠不觉晓(韵)"), QStringLiteral("春眠不觉晓((韵))")},
        {"all four marks", MarkModelText, QStringLiteral("甲句乙读丙叠丁韵"), QStringLiteral("甲(句)乙(逗)丙(叠)丁(韵)")},
        {"pause mark is stable", MarkModelText, QStringLiteral("乙(逗)"), QStringLiteral("乙(逗)")},
        {"break after marks", BreakAfterMarks, QStringLiteral("春眠不觉晓(韵)处处闻啼鸟(韵)"),
         QStringLiteral("春眠不觉晓(韵)-处处闻啼鸟(韵)-")},
        {"break twice", BreakAfterMarks, QStringLiteral("晓(韵)-鸟(韵)-"), QStringLiteral("晓(韵)--鸟(韵)--")},
        {"full-width brackets untouched", BreakAfterMarks, QStringLiteral("晓（韵）"), QStringLiteral("晓（韵）")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.tool(c.before), c.after) << c.name;
}

TEST(ReplaceInRhythmTable, ReplacesEveryOccurrenceOnce)
{
    EXPECT_EQ(ReplaceInRhythmTable(QStringLiteral("○●○●"), QStringLiteral("○"), QStringLiteral("⊙")),
              QStringLiteral("⊙●⊙●"));
    // The scan goes on after each replacement, so a replacement holding the
    // find text is not replaced again.
    EXPECT_EQ(ReplaceInRhythmTable(QStringLiteral("○○"), QStringLiteral("○"), QStringLiteral("○○")),
              QStringLiteral("○○○○"));
    EXPECT_EQ(ReplaceInRhythmTable(QStringLiteral("○●"), QString(), QStringLiteral("x")), QStringLiteral("○●"));
    EXPECT_EQ(ReplaceInRhythmTable(QStringLiteral("○●○"), QStringLiteral("○●"), QString()), QStringLiteral("○"));
}

}  // namespace
