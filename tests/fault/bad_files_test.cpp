// Library files the program did not write as it writes them. A file that is
// not GBK is reported and never rewritten (decoding it to replacement
// characters and saving would destroy the user's text). A file that is GBK
// but damaged (a cut-off record, a stray CR or LF, a huge file, a huge line)
// is read without a crash, and the next change keeps every line of it.
#include "check/pattern_layout.h"
#include "model/characters.h"
#include "model/data_files.h"
#include "model/gbk.h"
#include "model/record_file.h"
#include "patterns/pattern_manager.h"
#include "tests/support/temp_data_dir.h"
#include "writing/work_commands.h"
#include "writing/writing_state.h"

#include <gtest/gtest.h>

#include <functional>

using namespace yinjian;

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << text.toStdString();
}

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Bytes that are not GBK in the middle of otherwise good records.
const QByteArray kNotGbk = Gbk(QStringLiteral("静夜思\r\n床前明月光|")) + QByteArray("\x81\x20\xff") + Gbk(QStringLiteral("|\r\n⊙○-\r\n"));

Sheet TitledSheet(const QString& title)
{
    Sheet sheet;
    sheet.title = title;
    sheet.lines[0].text = QStringLiteral("春眠不觉晓");
    return sheet;
}

struct NotGbkCase {
    const char* name;
    QString fileName;
    // Runs the command as its window would, on a file that was good when
    // the window opened; returns whether it claimed success, and its message.
    std::function<std::pair<bool, QString>(const QString& dataDir)> run;
};

std::pair<bool, QString> FromResult(const Result<void>& result)
{
    return {result.ok(), result.error()};
}

const NotGbkCase kNotGbkCases[] = {
    {"StoreWork", kWorksFileName,
     [](const QString& dataDir) {
         Sheet sheet = TitledSheet(QStringLiteral("新作"));
         WorksLibrary library;
         return FromResult(StoreWork(sheet, library, dataDir));
     }},
    {"ModifyWork", kWorksFileName,
     [](const QString& dataDir) {
         Sheet sheet = TitledSheet(QStringLiteral("静夜思"));
         sheet.currentWork = 0;
         WorksLibrary library;
         library.works.push_back({sheet.title, QString(), QString()});
         return FromResult(ModifyWork(sheet, library, dataDir));
     }},
    {"DeleteWork", kWorksFileName,
     [](const QString& dataDir) {
         Sheet sheet = TitledSheet(QStringLiteral("静夜思"));
         sheet.currentWork = 0;
         WorksLibrary library;
         library.works.push_back({sheet.title, QString(), QString()});
         return FromResult(DeleteWork(sheet, library, dataDir));
     }},
    {"OpenPatternManager", kPatternFileName,
     [](const QString& dataDir) {
         PatternManager manager(dataDir);
         return FromResult(manager.Open());
     }},
    {"AddPattern", kPatternFileName,
     [](const QString& dataDir) {
         PatternManager manager(dataDir);
         (void)manager.Open();
         return FromResult(manager.AddPattern({QStringLiteral("如梦令"), QStringLiteral("○●"), QString()}));
     }},
    {"ModifyPattern", kPatternFileName,
     [](const QString& dataDir) {
         PatternManager manager(dataDir);
         (void)manager.Open();
         manager.ShowPattern(0);
         return FromResult(manager.ModifyPattern({QStringLiteral("如梦令"), QStringLiteral("○●"), QString()}));
     }},
    {"DeletePattern", kPatternFileName,
     [](const QString& dataDir) {
         PatternManager manager(dataDir);
         (void)manager.Open();
         manager.ShowPattern(0);
         return FromResult(manager.DeletePattern());
     }},
};

void PrintTo(const NotGbkCase& notGbkCase, std::ostream* out)
{
    *out << notGbkCase.name;
}

class NotGbkFile : public testing::TestWithParam<NotGbkCase> {};

TEST_P(NotGbkFile, IsReportedAndNeverRewritten)
{
    TempDataDir dir;
    dir.write(GetParam().fileName, kNotGbk);
    const auto [succeeded, message] = GetParam().run(dir.path());
    EXPECT_FALSE(succeeded) << message.toStdString();
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(dir.read(GetParam().fileName), kNotGbk);
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, NotGbkFile, testing::ValuesIn(kNotGbkCases),
                         [](const testing::TestParamInfo<NotGbkCase>& info) { return std::string(info.param.name); });

TEST(NotGbkFile, OpeningTheWritingWindowNamesTheFile)
{
    TempDataDir dir;
    dir.write(kWorksFileName, kNotGbk);
    dir.write(kPatternFileName, kNotGbk);
    WritingState state;
    const QStringList problems = OpenWritingWindow(state, dir.path());
    ASSERT_EQ(problems.size(), 2);
    EXPECT_TRUE(problems[0].contains(kWorksFileName)) << problems[0].toStdString();
    EXPECT_TRUE(problems[1].contains(kPatternFileName)) << problems[1].toStdString();
    EXPECT_EQ(state.works.count(), 0);
}

// The non-empty lines of a record file's text, whatever ends them, with the
// blanks the reader drops at their start dropped.
QStringList ContentLines(const QByteArray& bytes)
{
    const Result<QString> decoded = DecodeGbk(bytes);
    EXPECT_TRUE(decoded.error().isEmpty()) << decoded.error().toStdString();
    QStringList lines;
    const QString& text = *decoded;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\r' && text[i] != u'\n')
            continue;
        qsizetype first = start;
        while (first < i && (text[first] == u' ' || text[first] == u'\t'))
            ++first;
        if (first < i)
            lines.append(text.sliced(first, i - first));
        start = i + 1;
    }
    return lines;
}

QByteArray GoodWorks(int count)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QStringLiteral("旧作%1").arg(i) + kCrLf + QStringLiteral("床前明月光|疑是地上霜|").repeated(14) + kCrLf
                + QStringLiteral("⊙○⊙●△-").repeated(28) + kCrLf;
    }
    return Gbk(text);
}

struct DamagedCase {
    const char* name;
    std::function<QByteArray()> worksFile;
};

const DamagedCase kDamagedCases[] = {
    {"RecordCutAfterItsText", [] { return GoodWorks(3) + Gbk(QStringLiteral("残篇\r\n床前明月光|")); }},
    {"RecordCutInsideItsTitle", [] { return GoodWorks(3) + Gbk(QStringLiteral("残")); }},
    {"StrayCrInsideAText",
     [] { return GoodWorks(1) + Gbk(QStringLiteral("静夜思\r\n床前明月光|\r疑是地上霜|\r\n⊙○-\r\n")) + GoodWorks(2); }},
    {"StrayLfInsideAText",
     [] { return GoodWorks(1) + Gbk(QStringLiteral("静夜思\r\n床前明月光|\n疑是地上霜|\r\n⊙○-\r\n")) + GoodWorks(2); }},
    {"LfLineEndsThroughout", [] { return GoodWorks(3).replace("\r\n", "\n"); }},
    {"OneLineOfOneMegabyte",
     [] { return GoodWorks(2) + Gbk(QStringLiteral("长诗\r\n") + QStringLiteral("春|").repeated(512 * 1024) + QStringLiteral("\r\n-\r\n")); }},
    {"FiftyMegabytes", [] { return GoodWorks(1).repeated(50 * 1024 * 1024 / GoodWorks(1).size() + 1); }},
};

void PrintTo(const DamagedCase& damagedCase, std::ostream* out)
{
    *out << damagedCase.name;
}

class DamagedWorksFile : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedWorksFile, OpensAndTheNextStoreKeepsEveryLine)
{
    TempDataDir dir;
    const QByteArray old = GetParam().worksFile();
    dir.write(kWorksFileName, old);

    WritingState state;
    ASSERT_TRUE(OpenWritingWindow(state, dir.path()).isEmpty());
    OpenWorkInSlot(state, 0);
    state.sheet.title = QStringLiteral("新作");
    ASSERT_TRUE(StoreWork(state.sheet, state.works, dir.path()).ok());

    const QStringList before = ContentLines(old);
    const std::optional<QByteArray> stored = dir.read(kWorksFileName);
    ASSERT_TRUE(stored);
    const QStringList after = ContentLines(*stored);
    ASSERT_EQ(after.size(), before.size() + 3);
    EXPECT_TRUE(after.mid(0, before.size()) == before) << "a line of the old file was lost or changed";
    EXPECT_EQ(after[before.size()], QStringLiteral("新作"));
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedWorksFile, testing::ValuesIn(kDamagedCases),
                         [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

// A pattern whose rhythm table and model text are one line of two megabytes,
// full of row separators: shown, laid and stored again without a crash or a
// wait (cutting it in quadratic time took minutes, past the suite's time
// limit), and nothing of the file lost.
TEST(DamagedPatternFile, OneLineOfTwoMegabytesIsShownLaidAndKept)
{
    TempDataDir dir;
    const QString longRows = QStringLiteral("○ - ").repeated(512 * 1024);
    const QByteArray old = Gbk(QStringLiteral("长调") + kCrLf + longRows + kCrLf + longRows + kCrLf);
    dir.write(kPatternFileName, old);

    WritingState state;
    ASSERT_TRUE(OpenWritingWindow(state, dir.path()).isEmpty());
    LayPatternInSlot(state, 0);
    EXPECT_EQ(state.sheet.lines[27].pattern, QStringLiteral("○ "));

    PatternManager manager(dir.path());
    ASSERT_TRUE(manager.Open().ok());
    const PatternBoxes shown = manager.ShowPattern(0);
    EXPECT_EQ(shown.rhythmTable.count(kCrLf), 512 * 1024);
    ASSERT_TRUE(manager.AddPattern({QStringLiteral("新调"), QStringLiteral("○●"), QString()}).ok());
    const std::optional<QByteArray> stored = dir.read(kPatternFileName);
    ASSERT_TRUE(stored);
    const QStringList after = ContentLines(*stored);
    ASSERT_EQ(after.size(), 5);
    EXPECT_EQ(after[1], TrimSpaces(longRows));
}

}  // namespace
