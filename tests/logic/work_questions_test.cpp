#include "writing/work_questions.h"

#include "writing/work_commands.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace yinjian;
using namespace Qt::Literals::StringLiterals;

const QString kNoRows = QString(28, u'-');

WorksLibrary Library()
{
    WorksLibrary library;
    library.works = {{u"甲"_s, QString(28, u'|'), kNoRows},
                     {u"乙"_s, QString(28, u'|'), u"○○●●-"_s + QString(27, u'-')}};
    return library;
}

Sheet SheetOf(int currentWork, const QString& firstPatternRow)
{
    Sheet sheet;
    OpenWork(sheet, Library(), currentWork);
    sheet.title = u"新题"_s;
    sheet.patternHeading = u"五绝"_s;
    sheet.lines[0].pattern = firstPatternRow;
    return sheet;
}

TEST(ModifyQuestion, NamesTheWorkAndWarnsOfAnotherPattern)
{
    struct Case {
        const char* name;
        int work;
        QString patternRow;
        QString question;
    };
    const QString replaces1 = u"真的要修改当前数据吗？\n写作栏将替换作品库第1篇《甲》。"_s;
    const QString replaces2 = u"真的要修改当前数据吗？\n写作栏将替换作品库第2篇《乙》。"_s;
    const Case cases[] = {
        {"the same pattern", 1, u"○○●●"_s, replaces2},
        {"another pattern", 1, u"●●○○"_s,
         replaces2 + u"\n注意：写作栏的格律“五绝”与这篇作品存储的格律不同，将存入写作栏的格律。"_s},
        {"no pattern on the sheet", 1, QString(),
         replaces2 + u"\n注意：写作栏没有格律，这篇作品存储的格律将被清除。"_s},
        {"no pattern stored", 0, u"○○●●"_s,
         replaces1 + u"\n注意：这篇作品存储时没有格律，将存入写作栏的格律“五绝”。"_s},
        {"neither has one", 0, QString(), replaces1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModifyQuestion(SheetOf(c.work, c.patternRow)), c.question) << c.name;
}

TEST(DeleteQuestion, NamesTheWork)
{
    EXPECT_EQ(DeleteQuestion(SheetOf(1, QString())), u"真要删除当前数据吗？\n将删除作品库第2篇《乙》。"_s);
}

TEST(WritingWouldBeLost, OnlyChangedWritingThatHoldsSomething)
{
    Sheet opened;
    opened.lines[0].text = u"床前明月光"_s;
    const WrittenText kept = WrittenTextOf(opened);
    struct Case {
        const char* name;
        std::function<void(Sheet&)> change;
        bool lost;
    };
    const Case cases[] = {
        {"unchanged", [](Sheet&) {}, false},
        {"a line changed", [](Sheet& s) { s.lines[3].text = u"疑"_s; }, true},
        {"the title changed", [](Sheet& s) { s.title = u"静夜思"_s; }, true},
        {"only rows changed", [](Sheet& s) { s.lines[0].tones = u"○"_s; }, false},
        {"title and lines cleared",
         [](Sheet& s) {
             s.title.clear();
             for (SheetLine& line : s.lines)
                 line.text.clear();
         },
         false},
        {"lines cleared, title untitled", [](Sheet& s) { s.lines[0].text.clear(); }, false},
        {"blank lines only", [](Sheet& s) { s.lines[0].text = u"  "_s; }, false},
    };
    for (const Case& c : cases) {
        Sheet sheet = opened;
        c.change(sheet);
        EXPECT_EQ(WritingWouldBeLost(sheet, kept), c.lost) << c.name;
    }
}

}  // namespace
