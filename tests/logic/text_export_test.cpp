#include "writing/text_export.h"

#include "tests/support/temp_data_dir.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace yinjian;

namespace {

QStringList Lines(std::initializer_list<QString> first)
{
    QStringList lines(first);
    while (lines.size() < kSheetLines)
        lines.append(QString());
    return lines;
}

QString CrLfLines(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

TEST(SaveSheetAsText, ThirtyLinesWithoutBars)
{
    TempDataDir dir;
    const QStringList lines = Lines({QStringLiteral(" 床前明月光， "), QStringLiteral("疑是|地上霜。")});
    ASSERT_TRUE(SaveSheetAsText(kUntitled, lines, dir.path()).ok());
    QStringList expected = {kUntitled, QString(), QStringLiteral(" 床前明月光， "), QStringLiteral("疑是地上霜。")};
    expected += QStringList(26, QString());
    EXPECT_EQ(dir.read(QStringLiteral("标题未定.txt")), Gbk(CrLfLines(expected)));

    // The same title again replaces the file.
    ASSERT_TRUE(SaveSheetAsText(kUntitled, Lines({QStringLiteral("新")}), dir.path()).ok());
    EXPECT_TRUE(dir.read(QStringLiteral("标题未定.txt")).startsWith(Gbk(kUntitled + QStringLiteral("\r\n\r\n新\r\n"))));
}

TEST(BuildWindowText, TitleEmptyLineAndAllTwentyEightLines)
{
    QStringList lines = Lines({QStringLiteral("一|二")});
    lines[27] = QStringLiteral(" 末行 ");
    const QString text = BuildWindowText(QStringLiteral("题"), lines);
    QStringList expected = {QStringLiteral("题"), QString(), QStringLiteral("一|二")};
    expected += QStringList(26, QString());
    expected.append(QStringLiteral(" 末行 "));
    EXPECT_EQ(text, CrLfLines(expected));

    EXPECT_EQ(BuildWindowText(QString(), Lines({})), CrLfLines(QStringList(30, QString())));
}

TEST(SaveWindowText, TheEditedTextAndOneMoreLineEnd)
{
    TempDataDir dir;
    ASSERT_TRUE(SaveWindowText(QStringLiteral("题\r\n\r\n改过的句子\r\n"), QStringLiteral("题"), dir.path()).ok());
    EXPECT_EQ(dir.read(QStringLiteral("题.txt")), Gbk(QStringLiteral("题\r\n\r\n改过的句子\r\n\r\n")));

    ASSERT_TRUE(SaveWindowText(QStringLiteral("无题"), QString(), dir.path()).ok());
    EXPECT_EQ(dir.read(QStringLiteral(".txt")), Gbk(QStringLiteral("无题\r\n"))) << "an empty title writes .txt";
}

// A failed save says why, and leaves any old file as it was.
TEST(TextExport, RefusedAndFailedWrites)
{
    TempDataDir dir;
    dir.write(QStringLiteral("题.txt"), QByteArray("old"));
    struct Case {
        const char* name;
        QString title;
        QString line;
        QString folder;
        QString errorMentions;
    };
    const std::vector<Case> cases = {
        {"slash", QStringLiteral("../逃"), QString(), dir.path(), QStringLiteral("../逃")},
        {"backslash", QStringLiteral("a\\b"), QString(), dir.path(), QStringLiteral("a\\b")},
        {"dot", QStringLiteral("."), QString(), dir.path(), QStringLiteral("“.”")},
        {"dot dot", QStringLiteral(".."), QString(), dir.path(), QStringLiteral("“..”")},
        {"a character GBK cannot hold", QStringLiteral("题"), QStringLiteral("笑😀"), dir.path(), QStringLiteral("U+1F600")},
        {"a folder that cannot be written", QStringLiteral("题"), QString(), dir.filePath(QStringLiteral("none")),
         QStringLiteral("题.txt")},
    };
    for (const Case& c : cases) {
        const Result<void> sheetSaved = SaveSheetAsText(c.title, Lines({c.line}), c.folder);
        const Result<void> windowSaved = SaveWindowText(c.line, c.title, c.folder);
        for (const Result<void>& status : {sheetSaved, windowSaved}) {
            EXPECT_FALSE(status.ok()) << c.name;
            EXPECT_TRUE(status.error().contains(c.errorMentions)) << c.name << ": " << status.error().toStdString();
        }
    }
    EXPECT_EQ(dir.read(QStringLiteral("题.txt")), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("题.txt")});
}

TEST(PrintedLines, CutAtEveryKindOfLineEnd)
{
    EXPECT_EQ(PrintedLines(QStringLiteral("题\r\n\r\n一\n二\r三")),
              (QStringList{QStringLiteral("题"), QString(), QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")}));
    EXPECT_EQ(PrintedLines(QStringLiteral("题\r\n")), (QStringList{QStringLiteral("题"), QString()}));
    EXPECT_EQ(PrintedLines(QString()), QStringList{QString()});
}

}  // namespace
