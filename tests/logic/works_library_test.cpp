#include "writing/works_library.h"

#include "model/data_files.h"
#include "tests/support/temp_data_dir.h"

#include <gtest/gtest.h>

using namespace yinjian;

namespace {

TEST(WorkFromSheet, TrimsLinesAndRowsButNotTheTitle)
{
    Sheet sheet;
    sheet.title = QStringLiteral("  静夜思 ");
    sheet.lines[0].text = QStringLiteral("  床前明月光， ");
    sheet.lines[1].text = QStringLiteral("疑是 地上霜");
    sheet.lines[27].text = QStringLiteral("末");
    sheet.lines[0].pattern = QStringLiteral(" ⊙○⊙●●  ");
    sheet.lines[1].pattern = QStringLiteral("⊙●○○●－");

    const Work work = WorkFromSheet(sheet);
    EXPECT_EQ(work.title, QStringLiteral("  静夜思 "));
    EXPECT_EQ(work.text, QStringLiteral("床前明月光，|疑是 地上霜|") + QString(25, u'|') + QStringLiteral("末|"));
    EXPECT_EQ(work.rhythmTable, QStringLiteral("⊙○⊙●●-⊙●○○●－-") + QString(26, u'-'));
}

TEST(WorkFromSheet, EmptySheetGivesTwentyEightSeparators)
{
    const Work work = WorkFromSheet(Sheet{});
    EXPECT_EQ(work.text, QString(28, u'|'));
    EXPECT_EQ(work.rhythmTable, QString(28, u'-'));
}

TEST(CutWorkText, Pieces)
{
    struct Case {
        const char* name;
        QString text;
        QStringList lines;
    };
    const QStringList thirty = [] {
        QStringList lines;
        for (int i = 1; i <= 30; ++i)
            lines.append(QString::number(i));
        return lines;
    }();
    const std::vector<Case> cases = {
        {"two lines then empties", QStringLiteral("甲|乙|||"), {QStringLiteral("甲"), QStringLiteral("乙"), {}, {}}},
        {"no separator opens as nothing", QStringLiteral("床前明月光"), {}},
        {"text after the last separator ignored", QStringLiteral("甲|乙"), {QStringLiteral("甲")}},
        {"spaces after a cut go, the first piece keeps its own",
         QStringLiteral(" 甲 |  乙  |"),
         {QStringLiteral(" 甲 "), QStringLiteral("乙  ")}},
        {"more than 28 pieces keep the first 28", thirty.join(u'|') + u'|', thirty.mid(0, 28)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CutWorkText(c.text), c.lines) << c.name;
}

TEST(WorksLibrary, LoadsEveryRecordAndLeavesTheLibraryOnError)
{
    TempDataDir dir;
    WorksLibrary library;
    ASSERT_TRUE(LoadWorksLibrary(library, dir.path()).ok()) << "a missing sc.dat is an empty library";
    EXPECT_EQ(library.count(), 0);

    dir.write(kWorksFileName, Gbk(QStringLiteral("甲\r\n一|\r\n○-\r\n\r\n\r\n\r\n007\r\n\r\n\r\n")));
    ASSERT_TRUE(LoadWorksLibrary(library, dir.path()).ok());
    ASSERT_EQ(library.count(), 3);
    EXPECT_EQ(library.at(0), (Work{QStringLiteral("甲"), QStringLiteral("一|"), QStringLiteral("○-")}));
    EXPECT_EQ(library.at(1), Work{});
    EXPECT_EQ(library.titles(), (QStringList{QStringLiteral("甲"), QString(), QStringLiteral("007")}));
    EXPECT_EQ(library.at(3), Work{});
    EXPECT_EQ(library.at(-1), Work{});

    dir.write(kWorksFileName, QByteArray("\x81\x20\r\n"));
    const Result<void> failed = LoadWorksLibrary(library, dir.path());
    EXPECT_FALSE(failed.ok());
    EXPECT_TRUE(failed.error().contains(kWorksFileName)) << failed.error().toStdString();
    EXPECT_EQ(library.count(), 3);
}

}  // namespace
