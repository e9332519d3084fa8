#include "cli/checker_command.h"

#include "model/pattern_library.h"
#include "tests/logic/rhyme_fixture.h"

#include <functional>

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace yinjian;

namespace {

const QByteArray kPoem = QStringLiteral("床前明月光，\n疑是地上霜。\n").toUtf8();

class CheckerTest : public testing::Test {
protected:
    void SetUp() override { writeFixture(); }

    // Two dictionaries and a pattern library with two patterns of one name.
    void writeFixture()
    {
        WriteDictionary(dir, RhymeSystem::Pingshui,
                        {QStringLiteral("床,23,0,"), QStringLiteral("前,17,0,"), QStringLiteral("明,8,0,"),
                         QStringLiteral("月,97,1,"), QStringLiteral("光,23,0,"), QStringLiteral("疑,4,0,"),
                         QStringLiteral("是,35,1,"), QStringLiteral("地,64,1,"), QStringLiteral("上,53,1,"),
                         QStringLiteral("霜,23,0,")});
        WriteDictionary(dir, RhymeSystem::NewRhyme, {QStringLiteral("光,10,0,"), QStringLiteral("霜,10,0,")});
        ASSERT_TRUE(WritePatternLibrary({{QStringLiteral("仄起"), QStringLiteral("○○●●△-●●○○△-"), QString()},
                                         {QStringLiteral("五绝"), QStringLiteral("⊙○⊙●●-⊙●●○△-"), QString()},
                                         {QStringLiteral("五绝"), QStringLiteral("●●●●●-"), QString()}},
                                        dir.path())
                        .ok());
    }

    CheckerOutcome run(const QStringList& arguments, QByteArray input = kPoem)
    {
        QBuffer standardInput(&input);
        standardInput.open(QIODevice::ReadOnly);
        return RunChecker(arguments, dir.path(), standardInput);
    }

    TempDataDir dir;
};

TEST_F(CheckerTest, PrintsEveryLineWithItsRows)
{
    const CheckerOutcome outcome = run({QStringLiteral("--pattern"), QStringLiteral("五绝")});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.standardError.isEmpty());
    EXPECT_EQ(QString::fromUtf8(outcome.standardOutput),
              QStringLiteral("床前明月光，\t⊙○⊙●●\t○○○●○\t阳先虞月阳\t★★★★¤\n"
                             "疑是地上霜。\t⊙●●○△\t○●●●○\t支纸置养阳\t★★★¤★\n"
                             "judged 10, fits 8\n"));
}

TEST_F(CheckerTest, ListsPatternRowsWithoutLinesAndLinesWithoutPatternRows)
{
    const CheckerOutcome outcome =
        run({QStringLiteral("--rhythm"), QStringLiteral("○-●-△"), QStringLiteral("--rhyme"), QStringLiteral("xinyun")},
            QStringLiteral("光\n\n\n\n霜\n").toUtf8());
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(outcome.standardOutput),
              QStringLiteral("光\t○\t○\t唐\t★\n"
                             "\t●\t\t\t¤\n"
                             "\t△\t\t\t¤\n"
                             "霜\t\t○\t唐\t\n"
                             "judged 3, fits 1\n"));
}

TEST_F(CheckerTest, JsonHoldsAllSlots)
{
    const CheckerOutcome outcome = run({QStringLiteral("--json"), QStringLiteral("--pattern=五绝")});
    ASSERT_EQ(outcome.exitCode, 0);
    const QJsonObject report = QJsonDocument::fromJson(outcome.standardOutput).object();
    EXPECT_EQ(report.value(QStringLiteral("rhyme")).toString(), QStringLiteral("pingshui"));
    EXPECT_EQ(report.value(QStringLiteral("pattern")).toString(), QStringLiteral("五绝"));
    EXPECT_EQ(report.value(QStringLiteral("judged")).toInt(), 10);
    EXPECT_EQ(report.value(QStringLiteral("fits")).toInt(), 8);
    const QJsonArray lines = report.value(QStringLiteral("lines")).toArray();
    ASSERT_EQ(lines.size(), 28);
    const QJsonObject second = lines.at(1).toObject();
    EXPECT_EQ(second.value(QStringLiteral("text")).toString(), QStringLiteral("疑是地上霜。"));
    EXPECT_EQ(second.value(QStringLiteral("pattern")).toString(), QStringLiteral("⊙●●○△"));
    EXPECT_EQ(second.value(QStringLiteral("tones")).toString(), QStringLiteral("○●●●○"));
    EXPECT_EQ(second.value(QStringLiteral("rhymes")).toString(), QStringLiteral("支纸置养阳"));
    EXPECT_EQ(second.value(QStringLiteral("marks")).toString(), QStringLiteral("★★★¤★"));
    EXPECT_EQ(lines.at(27).toObject().value(QStringLiteral("text")).toString(), QString());
}

TEST_F(CheckerTest, ReadsAFileWithCrLfLines)
{
    dir.write(QStringLiteral("poem.txt"), QStringLiteral("床前明月光\r\n疑是地上霜\r\n").toUtf8());
    const CheckerOutcome outcome =
        run({QStringLiteral("--rhythm"), QStringLiteral("⊙○⊙●●-⊙●●○△"), dir.filePath(QStringLiteral("poem.txt"))},
            QByteArray());
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.standardOutput.startsWith(QStringLiteral("床前明月光\t⊙○⊙●●\t").toUtf8()));
    EXPECT_TRUE(outcome.standardOutput.endsWith("judged 10, fits 8\n"));
}

TEST_F(CheckerTest, CannotRunCasesExitTwoWithOneLine)
{
    struct Case {
        const char* name;
        QStringList arguments;
        QByteArray input;
        QString cause;  // a part of the line on standard error
        std::function<void(const TempDataDir&)> prepare = {};
    };
    const QString pattern = QStringLiteral("--pattern");
    const QString fiveLine = QStringLiteral("五绝");
    const std::vector<Case> cases = {
        {"no pattern", {}, kPoem, QStringLiteral("--pattern")},
        {"both pattern and rhythm", {pattern, fiveLine, QStringLiteral("--rhythm"), QStringLiteral("○")}, kPoem,
         QStringLiteral("--rhythm")},
        {"unknown option", {pattern, fiveLine, QStringLiteral("--colour")}, kPoem, QStringLiteral("--colour")},
        {"option without value", {pattern}, kPoem, QStringLiteral("--pattern")},
        {"empty rhythm table", {QStringLiteral("--rhythm=")}, kPoem, QStringLiteral("--rhythm")},
        {"unknown rhyme system", {pattern, fiveLine, QStringLiteral("--rhyme"), QStringLiteral("cilin")}, kPoem,
         QStringLiteral("cilin")},
        {"unknown pattern", {pattern, QStringLiteral("七律")}, kPoem, QStringLiteral("七律")},
        {"missing file", {pattern, fiveLine, QStringLiteral("/no/such/poem.txt")}, QByteArray(),
         QStringLiteral("poem.txt")},
        {"two files", {pattern, fiveLine, QStringLiteral("a.txt"), QStringLiteral("b.txt")}, QByteArray(),
         QStringLiteral("b.txt")},
        {"invalid UTF-8", {pattern, fiveLine}, QByteArray("\xe6\x9c\n"), QStringLiteral("UTF-8")},
        {"more than 28 lines", {pattern, fiveLine}, QStringLiteral("月\n").repeated(29).toUtf8(), QStringLiteral("29")},
        {"missing dictionary", {pattern, fiveLine, QStringLiteral("--rhyme"), QStringLiteral("xinyun")}, kPoem,
         QStringLiteral("zhxy.dat"), [](const TempDataDir& d) { QFile::remove(d.filePath(QStringLiteral("zhxy.dat"))); }},
        {"missing pattern library", {pattern, fiveLine}, kPoem, QStringLiteral("gl.dat"),
         [](const TempDataDir& d) { QFile::remove(d.filePath(QStringLiteral("gl.dat"))); }},
    };
    for (const Case& c : cases) {
        writeFixture();
        if (c.prepare)
            c.prepare(dir);
        const CheckerOutcome outcome = run(c.arguments, c.input);
        const QString error = QString::fromUtf8(outcome.standardError);
        EXPECT_EQ(outcome.exitCode, 2) << c.name;
        EXPECT_TRUE(outcome.standardOutput.isEmpty()) << c.name;
        EXPECT_TRUE(error.startsWith(QStringLiteral("yinjian-check: "))) << c.name;
        EXPECT_EQ(error.count(u'\n'), 1) << c.name;
        EXPECT_TRUE(error.endsWith(u'\n')) << c.name;
        EXPECT_TRUE(error.contains(c.cause)) << c.name << ": " << error.toStdString();
    }
}

// The executable itself, as a script would run it.
TEST_F(CheckerTest, ExecutableRunsBesideTheProgram)
{
    const QString program = QStringLiteral(YINJIAN_BINARY_DIR "/yinjian-check");
    QProcess checker;
    checker.start(program, {QStringLiteral("--data-dir"), dir.path(), QStringLiteral("--pattern"), QStringLiteral("五绝")});
    ASSERT_TRUE(checker.waitForStarted()) << program.toStdString();
    checker.write(kPoem);
    checker.closeWriteChannel();
    ASSERT_TRUE(checker.waitForFinished());
    EXPECT_EQ(checker.exitCode(), 0);
    EXPECT_TRUE(checker.readAllStandardOutput().endsWith("judged 10, fits 8\n"));

    checker.start(program, {QStringLiteral("--data-dir"), dir.path(), QStringLiteral("--pattern"), QStringLiteral("七律")});
    checker.closeWriteChannel();
    ASSERT_TRUE(checker.waitForFinished());
    EXPECT_EQ(checker.exitCode(), 2);
    EXPECT_EQ(checker.readAllStandardError(), QStringLiteral("yinjian-check: 格律库中没有名为“七律”的格律。\n").toUtf8());
}

}  // namespace
