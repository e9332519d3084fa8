/*
 * Drives the yinjian-check command end to end. Each test writes dictionaries and a pattern library
 * into a fresh temporary data folder, runs the checker on arguments and standard input, and
 * compares exit code, standard output and standard error. Most runs go through RunCheckerOn
 * in-process. Some start the built executable with QProcess, and a few call CheckBatch or
 * RunChecker directly with custom QIODevice objects, to watch when reports are written and what
 * happens when writing fails. Exit status is 0 on success, 1 when some batch lines failed and 2
 * when the checker cannot run.
 */
#include "cli/batch_check.h"
#include "cli/checker_command.h"
#include "tests/logic/checker_run.h"

#include "model/pattern_library.h"
#include "tests/logic/rhyme_fixture.h"
#include "tests/support/named_rows.h"

#include <functional>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

using namespace yinjian;

namespace {

// Two lines with full-width punctuation. Against the first 五绝 pattern they give ten judged
// positions and eight fits, the figures several tests look for.
const QByteArray kPoem = QStringLiteral("床前明月光，\n疑是地上霜。\n").toUtf8();

class CheckerTest : public testing::Test {
protected:
    // gtest builds a new fixture for every test, so each test starts from freshly written files
    // and may add or remove some without affecting the others.
    void SetUp() override { writeFixture(); }

    // Two dictionaries and a pattern library with two patterns of one name.
    void writeFixture()
    {
        // Dictionary rows are comma-separated: the character, two numeric fields and a last field
        // left empty here. Only the Pingshui dictionary covers every character of kPoem; the
        // new-rhyme one holds just 光 and 霜. No common-rhyme dictionary is written, which the
        // missing_common_rhymes case relies on.
        WriteDictionary(dir, RhymeSystem::Pingshui,
                        {QStringLiteral("床,23,0,"), QStringLiteral("前,17,0,"), QStringLiteral("明,8,0,"),
                         QStringLiteral("月,97,1,"), QStringLiteral("光,23,0,"), QStringLiteral("疑,4,0,"),
                         QStringLiteral("是,35,1,"), QStringLiteral("地,64,1,"), QStringLiteral("上,53,1,"),
                         QStringLiteral("霜,23,0,")});
        WriteDictionary(dir, RhymeSystem::NewRhyme, {QStringLiteral("光,10,0,"), QStringLiteral("霜,10,0,")});
        // Pattern rows are separated by '-'. Two patterns share the name 五绝, and --pattern 五绝 in
        // these tests yields the first one's rows. A failed ASSERT here is a fatal failure inside
        // SetUp, so gtest skips the test body.
        ASSERT_TRUE(WritePatternLibrary({{QStringLiteral("仄起"), QStringLiteral("○○●●△-●●○○△-"), QString()},
                                         {QStringLiteral("五绝"), QStringLiteral("⊙○⊙●●-⊙●●○△-"), QString()},
                                         {QStringLiteral("五绝"), QStringLiteral("●●●●●-"), QString()}},
                                        dir.path())
                        .ok());
    }

    CheckerRun run(const QStringList& arguments, QByteArray input = kPoem)
    {
        // The home folder also lies inside the temporary directory. An empty input means nothing
        // on standard input, as when a file is named instead.
        return RunCheckerOn(arguments, dir.path(), dir.filePath(QStringLiteral("home")), std::move(input));
    }

    TempDataDir dir;
};

TEST_F(CheckerTest, PrintsEveryLineWithItsRows)
{
    const CheckerRun outcome = run({QStringLiteral("--pattern"), QStringLiteral("五绝")});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.standardError.isEmpty());
    // Each line is text, pattern row, tones, rhyme groups and marks, tab-separated. The closing
    // punctuation stays with the text but takes no position, and the summary counts ten positions
    // and eight ★.
    EXPECT_EQ(QString::fromUtf8(outcome.standardOutput),
              QStringLiteral("床前明月光，\t⊙○⊙●●\t○○○●○\t阳先虞月阳\t★★★★¤\n"
                             "疑是地上霜。\t⊙●●○△\t○●●●○\t支纸置养阳\t★★★¤★\n"
                             "judged 10, fits 8\n"));
}

TEST_F(CheckerTest, HelpSaysWhatEveryOptionDoes)
{
    const CheckerRun outcome = run({QStringLiteral("--help")});
    EXPECT_EQ(outcome.exitCode, 0);
    const QString help = QString::fromUtf8(outcome.standardOutput);
    EXPECT_TRUE(help.startsWith(QStringLiteral("用法：yinjian-check"))) << help.toStdString();
    // Each option must open its own help line, indented by two spaces and followed by a space, so
    // a mere mention inside another option's text does not count.
    for (const char* option :
         {"--data-dir", "--rhyme", "--pattern", "--rhythm", "--json", "--batch", "--judge", "--lookup"})
        EXPECT_TRUE(help.contains(QStringLiteral("\n  %1 ").arg(QLatin1String(option)))) << option << " has no line";
}

// The lines follow the rows whatever the text's own line breaks; a row the
// poem is too short for stays empty, the last one.
TEST_F(CheckerTest, LaysTheLinesAlongThePatternRows)
{
    // Line breaks, blank ones included, do not decide the rows: 光 and 霜 fill the first two
    // one-position rows. The third row, △, stays empty yet is still judged as ¤, giving judged 3,
    // fits 1.
    const CheckerRun outcome = run({QStringLiteral("--rhythm"), QStringLiteral("○-●-△"), QStringLiteral("--rhyme"), QStringLiteral("xinyun")},
                                   QStringLiteral("光\n\n\n\n霜\n").toUtf8());
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(outcome.standardOutput),
              QStringLiteral("光\t○\t○\t唐\t★\n"
                             "霜\t●\t○\t唐\t¤\n"
                             "\t△\t\t\t¤\n"
                             "judged 3, fits 1\n"));
}

TEST_F(CheckerTest, MarksWithTheCommonRhymesWhenAskedTo)
{
    // Written only here, so every other test runs without a common-rhyme dictionary.
    WriteDictionary(dir, RhymeSystem::CommonRhyme, {QStringLiteral("光,13,0,guang1"), QStringLiteral("霜,13,0,shuang1")});
    const CheckerRun outcome = run({QStringLiteral("--rhythm"), QStringLiteral("○-△"), QStringLiteral("--rhyme"),
                                    QStringLiteral("tongyun"), QStringLiteral("--json")},
                                   QStringLiteral("光\n霜\n").toUtf8());
    ASSERT_EQ(outcome.exitCode, 0) << outcome.standardError.toStdString();
    const QJsonObject report = QJsonDocument::fromJson(outcome.standardOutput).object();
    EXPECT_EQ(report.value(QStringLiteral("rhyme")).toString(), QStringLiteral("tongyun"));
    const QJsonArray lines = report.value(QStringLiteral("lines")).toArray();
    // The JSON report always lists 28 lines, however few rows the pattern has.
    ASSERT_EQ(lines.size(), 28);
    EXPECT_EQ(lines.at(1).toObject().value(QStringLiteral("rhymes")).toString(), QStringLiteral("昂"));
}

TEST_F(CheckerTest, JsonHoldsAllSlots)
{
    // The inline --option=value form.
    const CheckerRun outcome = run({QStringLiteral("--json"), QStringLiteral("--pattern=五绝")});
    ASSERT_EQ(outcome.exitCode, 0);
    const QJsonObject report = QJsonDocument::fromJson(outcome.standardOutput).object();
    // pingshui is the system used when --rhyme is not given.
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
    // CRLF line ends must neither show in the text nor take a position. The empty standard input
    // shows the poem comes from the named file.
    const CheckerRun outcome = run({QStringLiteral("--rhythm"), QStringLiteral("⊙○⊙●●-⊙●●○△"), dir.filePath(QStringLiteral("poem.txt"))},
                                   QByteArray());
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.standardOutput.startsWith(QStringLiteral("床前明月光\t⊙○⊙●●\t").toUtf8()));
    EXPECT_TRUE(outcome.standardOutput.endsWith("judged 10, fits 8\n"));
}

const QString kPatternOption = QStringLiteral("--pattern");
const QString kFiveLine = QStringLiteral("五绝");

// One invocation that must fail. prepare, when set, alters the data folder after the fixture is
// written and before the run.
struct CannotRunCase {
    const char* name;
    QStringList arguments;
    QByteArray input;
    QString cause;  // a part of the line on standard error
    std::function<void(const TempDataDir&)> prepare = {};
};

// Lets gtest print a failing parameter by its name instead of its raw bytes.
void PrintTo(const CannotRunCase& row, std::ostream* out)
{
    *out << row.name;
}

class CannotRun : public CheckerTest, public testing::WithParamInterface<CannotRunCase> {};

TEST_P(CannotRun, ExitsTwoWithOneLine)
{
    const CannotRunCase& c = GetParam();
    // Runs after SetUp, so a removal acts on the freshly written files.
    if (c.prepare)
        c.prepare(dir);
    const CheckerRun outcome = run(c.arguments, c.input);
    const QString error = QString::fromUtf8(outcome.standardError);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_TRUE(outcome.standardOutput.isEmpty());
    // Every failure must be exactly one line on standard error, prefixed with the program name,
    // with nothing at all on standard output.
    EXPECT_TRUE(error.startsWith(QStringLiteral("yinjian-check: ")));
    EXPECT_EQ(error.count(u'\n'), 1);
    EXPECT_TRUE(error.endsWith(u'\n'));
    EXPECT_TRUE(error.contains(c.cause)) << error.toStdString();
}

// Covers conflicting options, an unknown option, a value given to a switch, a missing value, an
// empty rhythm, unknown rhyme system or pattern, file errors, invalid UTF-8 and missing data
// files. missing_common_rhymes needs no prepare because zhty.dat is never written.
INSTANTIATE_TEST_SUITE_P(
    CheckerTest, CannotRun,
    testing::Values(
        CannotRunCase{"both_pattern_and_rhythm", {kPatternOption, kFiveLine, QStringLiteral("--rhythm"), QStringLiteral("○")}, kPoem, QStringLiteral("--rhythm")},
        CannotRunCase{"unknown_option", {kPatternOption, kFiveLine, QStringLiteral("--colour")}, kPoem, QStringLiteral("--colour")},
        CannotRunCase{"value_given_to_a_switch", {kPatternOption, kFiveLine, QStringLiteral("--json=x")}, kPoem, QStringLiteral("--json")},
        CannotRunCase{"option_without_value", {kPatternOption}, kPoem, QStringLiteral("--pattern")},
        CannotRunCase{"empty_rhythm_table", {QStringLiteral("--rhythm=")}, kPoem, QStringLiteral("--rhythm")},
        CannotRunCase{"unknown_rhyme_system", {kPatternOption, kFiveLine, QStringLiteral("--rhyme"), QStringLiteral("cilin")}, kPoem, QStringLiteral("cilin")},
        CannotRunCase{"unknown_pattern", {kPatternOption, QStringLiteral("七律")}, kPoem, QStringLiteral("七律")},
        CannotRunCase{"missing_file", {kPatternOption, kFiveLine, QStringLiteral("/no/such/poem.txt")}, QByteArray(), QStringLiteral("poem.txt")},
        CannotRunCase{"two_files", {kPatternOption, kFiveLine, QStringLiteral("a.txt"), QStringLiteral("b.txt")}, QByteArray(), QStringLiteral("b.txt")},
        CannotRunCase{"invalid_UTF_8", {kPatternOption, kFiveLine}, QByteArray("\xe6\x9c\n"), QStringLiteral("UTF-8")},
        CannotRunCase{"missing_dictionary", {kPatternOption, kFiveLine, QStringLiteral("--rhyme"), QStringLiteral("xinyun")}, kPoem, QStringLiteral("zhxy.dat"), [](const TempDataDir& d) { QFile::remove(d.filePath(QStringLiteral("zhxy.dat"))); }},
        CannotRunCase{"missing_common_rhymes", {kPatternOption, kFiveLine, QStringLiteral("--rhyme"), QStringLiteral("tongyun")}, kPoem, QStringLiteral("zhty.dat")},
        CannotRunCase{"missing_pattern_library", {kPatternOption, kFiveLine}, kPoem, QStringLiteral("gl.dat"), [](const TempDataDir& d) { QFile::remove(d.filePath(QStringLiteral("gl.dat"))); }}),
    RowName());

// More lines than the sheet has are no obstacle: they are laid along the
// pattern's rows, what the rows cannot hold going into the last.
TEST_F(CheckerTest, MoreLinesThanTheSheetHasFollowThePatternRows)
{
    // Twenty-nine one-character lines against a two-row pattern. The first row takes as many
    // characters as it has positions, five, and the remaining 24 all go into the last row, so the
    // report's third line is empty.
    const CheckerRun outcome = run({QStringLiteral("--pattern"), QStringLiteral("五绝"), QStringLiteral("--json")},
                                   QStringLiteral("月\r\n").repeated(29).toUtf8());
    ASSERT_EQ(outcome.exitCode, 0) << outcome.standardError.toStdString();
    const QJsonArray lines = QJsonDocument::fromJson(outcome.standardOutput).object().value(QStringLiteral("lines")).toArray();
    EXPECT_EQ(lines.at(0).toObject().value(QStringLiteral("text")).toString(), QStringLiteral("月月月月月"));
    EXPECT_EQ(lines.at(1).toObject().value(QStringLiteral("text")).toString(), QStringLiteral("月").repeated(24));
    EXPECT_EQ(lines.at(2).toObject().value(QStringLiteral("text")).toString(), QString());
}

TEST_F(CheckerTest, PatternLibraryMessagesNameItsPath)
{
    const QString path = QDir::toNativeSeparators(dir.filePath(QStringLiteral("gl.dat")));
    // The path is compared with native separators. Both a library whose bytes cannot be read as
    // one and a missing library must be named by full path.
    dir.write(QStringLiteral("gl.dat"), QByteArray("\x81\x20\r\n"));
    const CheckerRun damaged = run({QStringLiteral("--pattern"), QStringLiteral("五绝")});
    EXPECT_EQ(damaged.exitCode, 2);
    EXPECT_TRUE(QString::fromUtf8(damaged.standardError).contains(path)) << damaged.standardError.toStdString();
    QFile::remove(path);
    // Even with no arguments the library is needed, for recognition.
    const CheckerRun missing = run({});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(QString::fromUtf8(missing.standardError).contains(path)) << missing.standardError.toStdString();
}

// Without a pattern the poem's own is recognised: of the fixture's three,
// the first 五绝 fits every position but one.
TEST_F(CheckerTest, RecognisesThePatternAndNamesItAndTheRunnerUp)
{
    const CheckerRun text = run({});
    ASSERT_EQ(text.exitCode, 0) << text.standardError.toStdString();
    EXPECT_TRUE(QString::fromUtf8(text.standardOutput).startsWith(QStringLiteral("recognised 五绝 ")))
        << text.standardOutput.toStdString();
    EXPECT_TRUE(QString::fromUtf8(text.standardOutput).contains(QStringLiteral(", runner-up 仄起 ")));

    // The poem is given as one line here; it is split at the recognised rows' lengths, with each
    // punctuation mark staying with the text before it.
    const CheckerRun json = run({QStringLiteral("--json")}, QStringLiteral("床前明月光，疑是地上霜。").toUtf8());
    ASSERT_EQ(json.exitCode, 0);
    const QJsonObject report = QJsonDocument::fromJson(json.standardOutput).object();
    EXPECT_EQ(report.value(QStringLiteral("pattern")).toString(), QStringLiteral("五绝"));
    EXPECT_TRUE(report.value(QStringLiteral("recognised")).toBool());
    EXPECT_EQ(report.value(QStringLiteral("match")).toString(), QStringLiteral("clear"));
    EXPECT_EQ(report.value(QStringLiteral("candidates")).toArray().at(0).toObject().value(QStringLiteral("pattern")),
              QStringLiteral("五绝"));
    // Prose is laid along the rows it was recognised by.
    const QJsonArray lines = report.value(QStringLiteral("lines")).toArray();
    EXPECT_EQ(lines.at(0).toObject().value(QStringLiteral("text")).toString(), QStringLiteral("床前明月光，"));
    EXPECT_EQ(lines.at(1).toObject().value(QStringLiteral("text")).toString(), QStringLiteral("疑是地上霜。"));
    EXPECT_EQ(report.value(QStringLiteral("fits")).toInt(), 8);
}

TEST_F(CheckerTest, BatchGoesOnPastBadLinesAndSaysSoInItsExitStatus)
{
    // Seven lines: a poem with its own pattern, invalid JSON, a blank line, a record without text,
    // an unknown pattern with an array id, 29 lines no pattern fits, and a poem to recognise. The
    // blank line yields no report, so six come out. Because some lines failed the exit status is
    // 1, while standard error stays empty.
    const QByteArray input = QStringLiteral(
                                 "{\"id\": \"a\", \"text\": \"床前明月光\\n疑是地上霜\", \"pattern\": \"仄起\"}\n"
                                 "not json\n"
                                 "\n"
                                 "{\"id\": 7, \"title\": \"无文本\"}\n"
                                 "{\"id\": [1], \"text\": \"床前明月光\", \"pattern\": \"七律\"}\n"
                                 "{\"text\": \"%1\"}\n"
                                 "{\"text\": \"床前明月光，疑是地上霜。\"}\n")
                                 .arg(QStringLiteral("月\\n").repeated(29))
                                 .toUtf8();
    const CheckerRun outcome = run({QStringLiteral("--batch")}, input);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.standardError.isEmpty());
    const QList<QByteArray> rows = outcome.standardOutput.split('\n');
    ASSERT_EQ(rows.size(), 7);  // six reports and the empty rest after the last line end
    std::vector<QJsonObject> reports;
    for (qsizetype i = 0; i < 6; ++i)
        reports.push_back(QJsonDocument::fromJson(rows.at(i)).object());

    EXPECT_EQ(reports[0].value(QStringLiteral("id")).toString(), QStringLiteral("a"));
    EXPECT_EQ(reports[0].value(QStringLiteral("pattern")).toString(), QStringLiteral("仄起"));
    // A pattern named in the line means no recognition: recognised is false and candidates is
    // empty.
    EXPECT_FALSE(reports[0].value(QStringLiteral("recognised")).toBool());
    EXPECT_TRUE(reports[0].value(QStringLiteral("candidates")).toArray().isEmpty());
    EXPECT_EQ(reports[0].value(QStringLiteral("lines")).toArray().size(), 28);
    EXPECT_EQ(reports[0].value(QStringLiteral("judged")).toInt(), 10);

    const auto errorOf = [](const QJsonObject& report) { return report.value(QStringLiteral("error")).toString(); };
    EXPECT_EQ(reports[1].value(QStringLiteral("id")).toInt(), 2);  // no id: the line number
    EXPECT_TRUE(errorOf(reports[1]).contains(QStringLiteral("JSON")));
    // Ids keep their JSON type: the number 7 and the array [1] come back as written.
    EXPECT_EQ(reports[2].value(QStringLiteral("id")).toInt(), 7);
    EXPECT_TRUE(errorOf(reports[2]).contains(QStringLiteral("text")));
    EXPECT_EQ(reports[3].value(QStringLiteral("id")).toArray(), QJsonArray{1});
    EXPECT_TRUE(errorOf(reports[3]).contains(QStringLiteral("七律")));
    // A line no pattern fits reports only error and id. keys() is sorted, so this also shows that
    // no other key is present.
    EXPECT_TRUE(errorOf(reports[4]).contains(QStringLiteral("没有与这首诗相合的格律")));
    EXPECT_EQ(reports[4].keys(), QStringList({QStringLiteral("error"), QStringLiteral("id")}));

    // The last input line carries no id, so its report takes the line number, 7.
    EXPECT_EQ(reports[5].value(QStringLiteral("id")).toInt(), 7);
    EXPECT_TRUE(reports[5].value(QStringLiteral("recognised")).toBool());
    EXPECT_EQ(reports[5].value(QStringLiteral("pattern")).toString(), QStringLiteral("五绝"));

    // The first line alone succeeds: exit 0 and a single report line.
    const CheckerRun good = run({QStringLiteral("--batch")}, input.split('\n').at(0));
    EXPECT_EQ(good.exitCode, 0);
    EXPECT_EQ(good.standardOutput.count('\n'), 1);
}

TEST_F(CheckerTest, JudgeAddsTheVerdictToEveryReport)
{
    const QByteArray line = "{\"text\": \"床前明月光，疑是地上霜。\", \"pattern\": \"五绝\"}\n";
    // The same line twice shows every report gets its own verdict, whose summary must agree with
    // ok.
    const CheckerRun judged = run({QStringLiteral("--batch"), QStringLiteral("--judge")}, line + line);
    ASSERT_EQ(judged.exitCode, 0) << judged.standardError.toStdString();
    for (const QByteArray& row : judged.standardOutput.trimmed().split('\n')) {
        const QJsonObject verdict = QJsonDocument::fromJson(row).object().value(QStringLiteral("verdict")).toObject();
        EXPECT_TRUE(verdict.contains(QStringLiteral("ok")));
        EXPECT_TRUE(verdict.value(QStringLiteral("items")).isArray());
        EXPECT_EQ(verdict.value(QStringLiteral("summary")).toString(),
                  verdict.value(QStringLiteral("ok")).toBool() ? QStringLiteral("合律") : QStringLiteral("出律"));
    }
    const CheckerRun plain = run({QStringLiteral("--batch")}, line);
    EXPECT_FALSE(QJsonDocument::fromJson(plain.standardOutput).object().contains(QStringLiteral("verdict")));
    // In text mode the verdict appears as a line starting with "verdict ".
    const CheckerRun text = run({QStringLiteral("--judge"), QStringLiteral("--pattern"), QStringLiteral("五绝")});
    EXPECT_TRUE(text.standardOutput.contains("\nverdict ")) << text.standardOutput.toStdString();
}

// Reports are written straight, not through QJsonDocument: every line must
// still be what it would write for the same object, keys in its order.
TEST_F(CheckerTest, BatchLinesAreWhatQJsonDocumentWrites)
{
    // The id mixes an escaped string, a float, null and a large exponent; the third line names an
    // unknown pattern, so an error report is covered too. Re-serialising each output line
    // compactly must reproduce it byte for byte, which requires QJsonObject's sorted key order and
    // its number and string formats.
    const QByteArray input = QStringLiteral("{\"id\": {\"a\":\"\\t\\\"\",\"b\":[1.5,null]}, "
                                            "\"text\": \"床前明月光，疑是地上霜。\"}\n"
                                            "{\"id\": -2e+30, \"text\": \"床前明月光\\n疑是地上霜\", \"pattern\": \"仄起\"}\n"
                                            "{\"text\": \"床前明月光，疑是地上霜。\", \"pattern\": \"无此格律\"}\n")
                                 .toUtf8();
    const CheckerRun outcome = run({QStringLiteral("--batch"), QStringLiteral("--judge")}, input);
    const QList<QByteArray> rows = outcome.standardOutput.trimmed().split('\n');
    ASSERT_EQ(rows.size(), 3);
    for (const QByteArray& row : rows) {
        const QJsonDocument parsed = QJsonDocument::fromJson(row);
        ASSERT_TRUE(parsed.isObject()) << row.toStdString();
        EXPECT_EQ(parsed.toJson(QJsonDocument::Compact), row);
    }
    // Single --json output must be one compact line ending in a newline.
    const CheckerRun single = run({QStringLiteral("--json"), QStringLiteral("--judge")});
    EXPECT_EQ(QJsonDocument::fromJson(single.standardOutput).toJson(QJsonDocument::Compact) + '\n',
              single.standardOutput);
}

// The executable itself, as a script would run it.
TEST_F(CheckerTest, ExecutableRunsBesideTheProgram)
{
    // YINJIAN_BINARY_DIR is a macro giving the build folder that holds the executable.
    const QString program = QStringLiteral(YINJIAN_BINARY_DIR "/yinjian-check");
    QProcess checker;
    checker.start(program, {QStringLiteral("--data-dir"), dir.path(), QStringLiteral("--pattern"), QStringLiteral("五绝")});
    ASSERT_TRUE(checker.waitForStarted()) << program.toStdString();
    checker.write(kPoem);
    checker.closeWriteChannel();
    ASSERT_TRUE(checker.waitForFinished());
    EXPECT_EQ(checker.exitCode(), 0);
    EXPECT_TRUE(checker.readAllStandardOutput().endsWith("judged 10, fits 8\n"));

    // The same QProcess is started again once the first run has finished. --data-dir points each
    // run at the fixture.
    checker.start(program, {QStringLiteral("--data-dir"), dir.path(), QStringLiteral("--pattern"), QStringLiteral("七律")});
    checker.closeWriteChannel();
    ASSERT_TRUE(checker.waitForFinished());
    EXPECT_EQ(checker.exitCode(), 2);
    // The file by its name, as a batch's error lines name it on every line.
    EXPECT_EQ(QString::fromUtf8(checker.readAllStandardError()),
              QStringLiteral("yinjian-check: 格律库文件“gl.dat”中没有名为“七律”的格律。\n"));
}

// Each id comes back as it was written, digits a double cannot hold included.
TEST_F(CheckerTest, BatchEchoesEveryIdAsWritten)
{
    // 9007199254740993 is 2^53+1 and would change in a double; "1.50" would lose its zero and the
    // string its escape if re-formatted, and "[1, 2]" its space. Each id must appear exactly as
    // written, between the keys before it and "judged".
    const char* ids[] = {"9007199254740993", "-2e30", "1.50", "\"a\\u0062\"", "[1, 2]", "{\"x\": [true]}", "null"};
    QByteArray input;
    for (const char* id : ids)
        input += QByteArray("{\"text\": \"床前明月光\", \"id\": ") + id + "}\n";
    input += "{\"\\u0069d\": 12345678901234567890123, \"text\": \"\\u0022id\\u0022: 1\", \"id \": 2}\n";
    const CheckerRun outcome = run({QStringLiteral("--batch"), QStringLiteral("--pattern"), kFiveLine}, input);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.standardOutput.toStdString();
    const QList<QByteArray> rows = outcome.standardOutput.trimmed().split('\n');
    ASSERT_EQ(rows.size(), std::size(ids) + 1);
    for (std::size_t i = 0; i < std::size(ids); ++i)
        EXPECT_TRUE(rows.at(i).contains(QByteArray(",\"id\":") + ids[i] + ",\"judged\"")) << rows.at(i).toStdString();
    EXPECT_TRUE(rows.last().contains(",\"id\":12345678901234567890123,")) << rows.last().toStdString();
}

TEST_F(CheckerTest, BatchAnswersAnInvalidUtf8LineAndGoesOn)
{
    const QByteArray input = "{\"id\": 1, \"text\": \"床前明月光\"}\n"
                             "{\"id\": \"bad\", \"text\": \"\xe6\x9c\"}\n"
                             "{\"text\": \"\xff\"}\n"
                             "{\"id\": 3, \"text\": \"床前明月光\"}\n";
    const CheckerRun outcome = run({QStringLiteral("--batch"), QStringLiteral("--pattern"), kFiveLine}, input);
    EXPECT_EQ(outcome.exitCode, 1);
    const QList<QByteArray> rows = outcome.standardOutput.trimmed().split('\n');
    ASSERT_EQ(rows.size(), 4);
    const QJsonObject bad = QJsonDocument::fromJson(rows.at(1)).object();
    EXPECT_EQ(bad.keys(), QStringList({QStringLiteral("error"), QStringLiteral("id")}));
    EXPECT_EQ(bad.value(QStringLiteral("id")).toString(), QStringLiteral("bad"));
    // The message names the input line by its number.
    EXPECT_EQ(bad.value(QStringLiteral("error")).toString(), QStringLiteral("第2行不是有效的 UTF-8 文本。"));
    EXPECT_EQ(QJsonDocument::fromJson(rows.at(2)).object().value(QStringLiteral("id")).toInt(), 3);  // the line number
    EXPECT_TRUE(QJsonDocument::fromJson(rows.at(3)).object().contains(QStringLiteral("judged")));
}

// Standard input that hands out one line at a time and notes how many
// reports were out by the time each line was asked for.
class LineByLineInput : public QIODevice {
public:
    LineByLineInput(QList<QByteArray> lines, const QBuffer& output)
        : lines_(std::move(lines)), output_(output) {}
    // Sequential like a pipe, so readers cannot seek on it or ask its size.
    bool isSequential() const override { return true; }
    // One entry per request for a new line, including requests after the last one; each entry
    // counts the newline-ended reports in the output at that moment.
    QList<qsizetype> reportsOutWhenAsked;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Only a request that finds the current line used up counts as asking for the next one. A
        // line longer than maxSize is handed out over several calls.
        if (pending_.isEmpty()) {
            reportsOutWhenAsked.append(output_.data().count('\n'));
            // Returning 0 once the lines run out ends the input.
            if (lines_.isEmpty())
                return 0;
            pending_ = lines_.takeFirst();
        }
        const qint64 size = std::min<qint64>(maxSize, pending_.size());
        std::copy_n(pending_.cbegin(), size, data);
        pending_.remove(0, size);
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QList<QByteArray> lines_;
    QByteArray pending_;
    // Only read, to count reports; the QBuffer must outlive this device.
    const QBuffer& output_;
};

TEST_F(CheckerTest, BatchWritesEachReportBeforeReadingTheNextLine)
{
    const QByteArray line = "{\"text\": \"床前明月光，疑是地上霜。\"}\n";
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    LineByLineInput input({line, "not json\n", line}, output);
    // Unbuffered stops QIODevice from reading ahead, so each readData call reflects the checker
    // actually asking for more.
    input.open(QIODevice::ReadOnly | QIODevice::Unbuffered);  // no reading ahead
    CheckerOptions options;
    options.folders = DataFolders(dir.path());
    options.batch = true;
    // CheckBatch is called directly on in-memory devices. The invalid middle line makes the run
    // end with some poems failed.
    EXPECT_EQ(CheckBatch(options, input, output).exitCode, kCheckerSomePoemsFailed);
    // Before line one there are no reports, before line two one, before line three two, and at the
    // end three: each report is written before the next line is read. Only the first four entries
    // are compared, since reads at end of input may add more.
    EXPECT_EQ(input.reportsOutWhenAsked.mid(0, 4), QList<qsizetype>({0, 1, 2, 3}));
}

// Output that takes nothing, as a full disk does.
class FullDevice : public QIODevice {
protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override
    {
        // Every write fails with this error text, which the checker must pass on in its message.
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
};

TEST_F(CheckerTest, AFailedWriteIsExitTwoWithAMessage)
{
    const QByteArray batchLine = "{\"text\": \"床前明月光\"}\n";
    // Each output mode, lookup and help included, must report the failed write instead of exiting
    // 0.
    const struct {
        const char* name;
        QStringList arguments;
        QByteArray input;
    } cases[] = {{"poem", {kPatternOption, kFiveLine}, kPoem},
                 {"json", {QStringLiteral("--json")}, kPoem},
                 {"batch", {QStringLiteral("--batch")}, batchLine + batchLine},
                 {"lookup", {QStringLiteral("--lookup"), QStringLiteral("月")}, {}},
                 {"help", {QStringLiteral("--help")}, {}}};
    const QString program = QStringLiteral(YINJIAN_BINARY_DIR "/yinjian-check");
    for (const auto& c : cases) {
        QByteArray input = c.input;
        QBuffer standardInput(&input);
        standardInput.open(QIODevice::ReadOnly);
        FullDevice full;
        full.open(QIODevice::WriteOnly);
        // In-process run with the full device as standard output. The whole error line is
        // compared, naming standard output and the device's error string.
        const CheckerOutcome outcome = RunChecker(c.arguments, dir.path(), dir.filePath(QStringLiteral("home")),
                                                  standardInput, full);
        EXPECT_EQ(outcome.exitCode, kCheckerCannotRun) << c.name;
        EXPECT_EQ(QString::fromUtf8(outcome.standardError),
                  QStringLiteral("yinjian-check: 写不出结果（标准输出）：No space left on device\n"))
            << c.name;

        // The executable, its output sent to /dev/full.
        QProcess checker;
        // On Linux /dev/full opens fine but fails every write with no space left, the same failure
        // in a real process.
        checker.setStandardOutputFile(QStringLiteral("/dev/full"));
        checker.start(program, QStringList{QStringLiteral("--data-dir"), dir.path()} + c.arguments);
        ASSERT_TRUE(checker.waitForStarted()) << program.toStdString();
        // Written even for modes that read no input. Closing the channel ends the input.
        checker.write(c.input);
        checker.closeWriteChannel();
        ASSERT_TRUE(checker.waitForFinished());
        EXPECT_EQ(checker.exitCode(), kCheckerCannotRun) << c.name;
        EXPECT_TRUE(checker.readAllStandardError().contains("No space left on device")) << c.name;
    }
}

}  // namespace
