// Damaged or strange data files are refused, named, and never read wrong.
#include "cli/check_session.h"
#include "judgement/judgement.h"
#include "model/data_files.h"
#include "model/pattern_library.h"
#include "model/tune_index.h"
#include "rhymebook/character_usage.h"
#include "rhymebook/ci_rhyme_sections.h"
#include "rhymebook/polyphone_standing.h"
#include "rhymebook/rhyme_book_file.h"
#include "rhymebook/rhyme_book_shelf.h"
#include "rhymebook/rhyme_dictionary.h"
#include "tests/logic/checker_run.h"
#include "tests/logic/rhyme_fixture.h"
#include "writing/works_library.h"

#include <QDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace yinjian;

namespace {

TEST(FirstBadRecord, NamesTheFirstRecordOutOfLine)
{
    const struct {
        const char* name;
        QString text;
        QString fault;  // empty: sound
    } cases[] = {
        {"sound", QStringLiteral("东,1,0,a\r\n冬,2,0,b\r\n"), {}},
        {"last line without its end", QStringLiteral("东,1,0,a\r\n冬,2,1,"), {}},
        {"line ends at the end", QStringLiteral("东,1,0,a\r\n\r\n\n"), {}},
        {"quoted fields", QStringLiteral("\"一\",\"95\",\"1\",x\n"), {}},
        {"tone code 2", QStringLiteral("东,1,2,a\n"), {}},
        {"empty", QString(), QStringLiteral("没有一条记录")},
        {"only line ends", QStringLiteral("\r\n\r\n"), QStringLiteral("没有一条记录")},
        {"a blank line", QStringLiteral("东,1,0,a\r\n\r\n冬,2,0,b\r\n"), QStringLiteral("第2行“”：一行应有四栏，以“,”分开")},
        {"a field too few", QStringLiteral("东,1,0,a\n冬,2,0\n夏,3,0,c\n"), QStringLiteral("第2行“冬,2,0”：一行应有四栏，以“,”分开")},
        {"a field too many", QStringLiteral("东,1,0,a,x\n冬,2,0,b\n"), QStringLiteral("第1行“东,1,0,a,x”：一行应有四栏，这一行多了")},
        {"a record cut short", QStringLiteral("东,1,0,a\n冬,2"), QStringLiteral("第2行“冬,2”：一行应有四栏，以“,”分开")},
        {"two characters", QStringLiteral("东风,1,0,a\n"), QStringLiteral("第1行“东风,1,0,a”：第一栏应是一个字")},
        {"group beyond the book", QStringLiteral("东,1,0,a\n冬,109,0,b\n"), QStringLiteral("第2行“冬,109,0,b”：第二栏应是1至108的韵部编号")},
        {"group not a plain number", QStringLiteral("东,01,0,a\n"), QStringLiteral("第1行“东,01,0,a”：第二栏应是1至108的韵部编号")},
        {"tone code 3", QStringLiteral("东,1,0,a\r\n冬,2,3,b\r\n"), QStringLiteral("第2行“冬,2,3,b”：第三栏应是声调的代码0、1或2")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstBadRecord(c.text, 108), c.fault) << c.name;
}

class DamagedDataFiles : public testing::Test {
protected:
    void SetUp() override
    {
        WriteDictionary(dir, RhymeSystem::Pingshui, {QStringLiteral("月,97,1,"), QStringLiteral("光,23,0,")});
        WriteDictionary(dir, RhymeSystem::NewRhyme, {QStringLiteral("月,3,1,"), QStringLiteral("光,10,0,")});
        ASSERT_TRUE(WritePatternLibrary({{QStringLiteral("五绝"), QStringLiteral("⊙○⊙●●-"), QString()}}, dir.path()).ok());
    }

    CheckerRun run(const QStringList& arguments)
    {
        return RunCheckerOn(arguments + QStringList{QStringLiteral("--data-dir"), dir.path()}, dir.path(),
                            dir.filePath(QStringLiteral("home")), QStringLiteral("月光\n").toUtf8());
    }

    TempDataDir dir;
};

// A blank line in psy.dat once shifted every later record: every character
// marked 空, --lookup said 未收, and the exit status was 0.
TEST_F(DamagedDataFiles, AMisalignedOrEmptyDictionaryIsRefusedByEveryReader)
{
    const struct {
        const char* name;
        QString file;
        QByteArray bytes;
        QString says;
    } cases[] = {
        {"psy.dat with a blank line", kPingshuiFileName, Gbk(QStringLiteral("月,97,1,\r\n\r\n光,23,0,\r\n")), QStringLiteral("第2行")},
        {"empty psy.dat", kPingshuiFileName, QByteArray(), QStringLiteral("没有一条记录")},
        {"zhxy.dat with a wrong group", kNewRhymeFileName, Gbk(QStringLiteral("月,15,1,\r\n")), QStringLiteral("1至14")},
        {"clzy.dat with a field too many", kCiSectionsFileName, Gbk(QStringLiteral("月,18,1,x,y\r\n")), QStringLiteral("第1行")},
        // A standing passed over in silence would let a rare reading through.
        {"polyphones.dat with a line cut short", kPolyphonesFileName,
         Gbk(QStringLiteral("不,异读,1,否,,62:7722\r\n看,两读\r\n")), QStringLiteral("第2行“看,两读”：一行应有六栏")},
        {"polyphones.dat with an unknown standing", kPolyphonesFileName, Gbk(QStringLiteral("不,多读,1,否,,62:7722\r\n")),
         QStringLiteral("第二栏应是“两读”或“异读”")},
    };
    for (const auto& c : cases) {
        SetUp();
        dir.write(c.file, c.bytes);
        const QString path = QDir::toNativeSeparators(dir.filePath(c.file));
        for (const QStringList& arguments :
             {QStringList{QStringLiteral("--lookup"), QStringLiteral("月")},
              QStringList{QStringLiteral("--judge"), QStringLiteral("--pattern"), QStringLiteral("五绝")}}) {
            if (c.file == kNewRhymeFileName && arguments.contains(QStringLiteral("--pattern")))
                continue;  // a Pingshui check reads no new rhymes without the judgement's sounds
            const CheckerRun outcome = run(arguments);
            const QString error = QString::fromUtf8(outcome.standardError);
            EXPECT_EQ(outcome.exitCode, kCheckerCannotRun) << c.name << ' ' << arguments.first().toStdString();
            EXPECT_TRUE(error.contains(path) && error.contains(c.says)) << c.name << ": " << error.toStdString();
        }
        QFile::remove(dir.filePath(c.file));  // the next case's damage alone
    }
}

TEST_F(DamagedDataFiles, ACorruptTuneIndexIsReported)
{
    dir.write(kTuneIndexFileName, Gbk(QStringLiteral("如梦令,如梦令,rumengling,rml,rumengling\r\n")));
    const CheckerRun outcome = run({});  // recognition reads the tune index
    EXPECT_EQ(outcome.exitCode, kCheckerCannotRun);
    EXPECT_TRUE(QString::fromUtf8(outcome.standardError).contains(QStringLiteral("cipai.dat")))
        << outcome.standardError.toStdString();
    dir.write(kTuneIndexFileName, QByteArray("\r\n"));
    EXPECT_TRUE(LoadTuneIndex(dir.path()).error().contains(QStringLiteral("没有一条记录")));
}

// A named pipe where a data file should be once blocked the program for
// ever in open(); a folder is no file either.
TEST_F(DamagedDataFiles, APipeOrFolderInAFilesPlaceIsRefusedAtOnce)
{
    const auto loaders = std::vector<std::pair<QString, std::function<QString()>>>{
        {kPingshuiFileName, [&] { return LoadRhymeDictionary(RhymeSystem::Pingshui, dir.path()).error(); }},
        {kNewRhymeFileName, [&] { return LoadRhymeBookShelf(dir.path()).error(); }},
        {kCiSectionsFileName, [&] { return LoadRhymeBooks(RhymeSystem::Pingshui, dir.path()).error(); }},
        {kPatternFileName, [&] { PatternLibrary library; return LoadPatternLibrary(library, dir.path()).error(); }},
        {kWorksFileName, [&] { WorksLibrary library; return LoadWorksLibrary(library, dir.path()).error(); }},
        {kTuneIndexFileName, [&] { return LoadTuneIndex(dir.path()).error(); }},
        {kCharacterPairsFileName, [&] { return LoadCharacterUsage(dir.path()).error(); }},
    };
    for (const auto& [file, load] : loaders) {
        for (const bool pipe : {true, false}) {
            SetUp();
            QFile::remove(dir.filePath(file));
            if (file == kCharacterPairsFileName)
                dir.write(kCharacterFrequencyFileName, QByteArray("YJFREQ01") + QByteArray(8, '\0'));
            if (pipe)
                ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(file)).constData(), 0600), 0) << file.toStdString();
            else
                ASSERT_TRUE(QDir(dir.path()).mkdir(file));
            const QString error = load();
            EXPECT_TRUE(error.contains(file) && error.contains(QStringLiteral("不是普通文件")))
                << file.toStdString() << ": " << error.toStdString();
            pipe ? QFile::remove(dir.filePath(file)) : QDir(dir.filePath(file)).removeRecursively();
        }
    }
}

}  // namespace
