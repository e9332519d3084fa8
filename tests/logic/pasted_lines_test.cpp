#include "writing/pasted_lines.h"

#include "check/pattern_layout.h"
#include "writing/lines_along_pattern.h"

#include <gtest/gtest.h>

namespace {

using namespace yinjian;
using namespace Qt::Literals::StringLiterals;

TEST(PastedLines, OneSentenceToALine)
{
    struct Case {
        const char* name;
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        {"line breaks", u"床前明月光\r\n疑是地上霜\n举头望明月\r低头思故乡"_s, {u"床前明月光"_s, u"疑是地上霜"_s, u"举头望明月"_s, u"低头思故乡"_s}},
        {"punctuated prose", u"床前明月光，疑是地上霜。举头望明月？低头思故乡！"_s, {u"床前明月光，"_s, u"疑是地上霜。"_s, u"举头望明月？"_s, u"低头思故乡！"_s}},
        {"both, with blank lines and spaces", u"  寒蝉凄切；对长亭晚,\n\n 骤雨初歇  "_s, {u"寒蝉凄切；"_s, u"对长亭晚,"_s, u"骤雨初歇"_s}},
        {"a pause mark does not cut", u"杨柳岸、晓风残月"_s, {u"杨柳岸、晓风残月"_s}},
        {"nothing but breaks", u"\n\r\n"_s, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PastedLines(c.text), c.lines) << c.name;
}

TEST(PasteIntoLines, FillsTheFollowingLinesFromTheCursor)
{
    Sheet sheet;
    sheet.lines[1].text = u"前头后头"_s;
    sheet.lines[2].text = u"旧句"_s;
    const PastedPlace place = PasteIntoLines(sheet, 1, 2, 2, u"甲，乙。\n丙\n丁"_s);
    EXPECT_EQ(sheet.lines[0].text, QString());
    EXPECT_EQ(sheet.lines[1].text, u"前头甲，"_s);
    EXPECT_EQ(sheet.lines[2].text, u"乙。"_s) << "a following line is replaced";
    EXPECT_EQ(sheet.lines[3].text, u"丙"_s);
    EXPECT_EQ(sheet.lines[4].text, u"丁后头"_s) << "the text after the cursor follows the pasted text";
    EXPECT_EQ(place.line, 4);
    EXPECT_EQ(place.cursor, 1);
}

TEST(PasteIntoLines, ASelectionIsReplacedAndNothingFallsOffTheSheet)
{
    Sheet sheet;
    sheet.lines[26].text = u"选中的字"_s;
    const PastedPlace place = PasteIntoLines(sheet, 26, 0, 3, u"一\n二\n三\n四"_s);
    EXPECT_EQ(sheet.lines[26].text, u"一"_s);
    EXPECT_EQ(sheet.lines[27].text, u"二三四字"_s) << "pieces beyond the last line join it";
    EXPECT_EQ(place.line, 27);
    EXPECT_EQ(place.cursor, 3);
}

// 柳永《雨霖铃》's opening against its rows: a 读 (、) ends a row here.
const Pattern kYulinling{u"雨霖铃"_s, u"○○●▲-●○○●-●○○▲-○○●●○●-○●●-○○○▲"_s, QString()};
const char16_t* const kYulinlingText = u"寒蝉凄切。对长亭晚，骤雨初歇。都门帐饮无绪，留恋处、兰舟催发。";

TEST(PasteIntoLines, WithAPatternLaidFillsItsRows)
{
    Sheet sheet;
    LayPattern(sheet, kYulinling);
    const PastedPlace place = PasteIntoLines(sheet, 0, 0, 0, QString::fromUtf16(kYulinlingText));
    const QStringList expected = {u"寒蝉凄切。"_s, u"对长亭晚，"_s, u"骤雨初歇。"_s, u"都门帐饮无绪，"_s, u"留恋处、"_s, u"兰舟催发。"_s};
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(sheet.lines[std::size_t(i)].text, expected.at(i)) << i;
    EXPECT_EQ(place.line, 5);
    EXPECT_EQ(sheet.lines[6].text, QString());
}

// A click on a pattern or 识别格律 lays what is written along its rows;
// more than the rows hold stays, in the last box.
TEST(LayLinesAlongPattern, RelaysTheWrittenLinesAndLosesNothing)
{
    Sheet sheet;
    sheet.lines[0].text = QString::fromUtf16(kYulinlingText);
    LayPattern(sheet, kYulinling);
    LayLinesAlongPattern(sheet);
    EXPECT_EQ(sheet.lines[4].text, u"留恋处、"_s);
    EXPECT_EQ(sheet.lines[5].text, u"兰舟催发。"_s);

    Sheet full;
    for (SheetLine& line : full.lines)
        line.text = u"月"_s;
    LayPattern(full, kYulinling);
    LayLinesAlongPattern(full);
    EXPECT_EQ(full.lines[5].text, u"月"_s.repeated(4 + 28 - 25));
    EXPECT_EQ(full.lines[6].text, QString());
}

}  // namespace
