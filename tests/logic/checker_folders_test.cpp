// yinjian-check reads the places the program reads: beside the executable,
// or the shipped data in ../share/yinjian and the poet's own pattern library
// in the per-user folder; --data-dir still names one folder for everything.
#include "cli/checker_command.h"
#include "tests/logic/checker_run.h"

#include "model/data_files.h"
#include "model/pattern_library.h"
#include "tests/logic/rhyme_fixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace yinjian;

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class CheckerFolders : public testing::Test {
protected:
    void SetUp() override
    {
        // share/yinjian of an installed tree: a dictionary and the shipped library.
        WriteDictionary(shipped, RhymeSystem::Pingshui, {QStringLiteral("月,97,1,"), QStringLiteral("光,23,0,")});
        ASSERT_TRUE(WritePatternLibrary({{QStringLiteral("随附"), QStringLiteral("●○-"), QString()}}, shipped.path()).ok());
        ASSERT_TRUE(QDir().mkpath(ProgramDir()));
        ASSERT_TRUE(QDir().mkpath(UserDir()));
        ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("usr/share"))));
        ASSERT_TRUE(QFile::link(shipped.path(), root.filePath(QStringLiteral("usr/share/yinjian"))));
    }

    QString ProgramDir() const { return root.filePath(QStringLiteral("usr/bin")); }
    QString UserDir() const { return root.filePath(QStringLiteral("home/.local/share/yinjian")); }

    CheckerRun run(const QStringList& arguments, const QString& userDir = {})
    {
        return RunCheckerOn(arguments, ProgramDir(), userDir.isEmpty() ? UserDir() : userDir,
                            QStringLiteral("月光\n").toUtf8());
    }

    TempDataDir shipped;
    TempDataDir root;
};

TEST_F(CheckerFolders, InstalledTreeUsesTheShippedDictionaryAndThePoetsLibrary)
{
    const CheckerRun first = run({QStringLiteral("--pattern"), QStringLiteral("随附")});
    EXPECT_EQ(first.exitCode, kCheckerRan) << first.standardError.toStdString();
    EXPECT_TRUE(QString::fromUtf8(first.standardOutput).startsWith(QStringLiteral("月光\t●○\t●○\t")))
        << first.standardOutput.toStdString();
    EXPECT_EQ(FileBytes(DataFilePath(UserDir(), kPatternFileName)), shipped.read(kPatternFileName))
        << "the first run starts the poet's library from the shipped one";

    ASSERT_TRUE(WritePatternLibrary({{QStringLiteral("自家"), QStringLiteral("●○-"), QString()}}, UserDir()).ok());
    EXPECT_EQ(run({QStringLiteral("--pattern"), QStringLiteral("自家")}).exitCode, kCheckerRan);
    EXPECT_EQ(run({QStringLiteral("--pattern"), QStringLiteral("随附")}).exitCode, kCheckerCannotRun)
        << "the poet's library, not the shipped one";
    EXPECT_EQ(run({QStringLiteral("--data-dir"), shipped.path(), QStringLiteral("--pattern"), QStringLiteral("随附")})
                  .exitCode,
              kCheckerRan)
        << "--data-dir wins";
}

// A home that cannot be written (here a file where a folder should be, which
// stops root too) keeps nothing from a checker that only reads.
TEST_F(CheckerFolders, UnwritableHomeStillChecksAndLooksUp)
{
    root.write(QStringLiteral("home-file"), QByteArray());
    WriteDictionary(shipped, RhymeSystem::NewRhyme, {QStringLiteral("月,3,1,")});  // --lookup reads every book
    const QString unwritable = root.filePath(QStringLiteral("home-file/.local/share/yinjian"));
    const CheckerRun lookup = run({QStringLiteral("--lookup"), QStringLiteral("月")}, unwritable);
    EXPECT_EQ(lookup.exitCode, kCheckerRan) << lookup.standardError.toStdString();
    EXPECT_TRUE(lookup.standardOutput.startsWith(QStringLiteral("月").toUtf8()));
    const CheckerRun poem = run({QStringLiteral("--pattern"), QStringLiteral("随附")}, unwritable);
    EXPECT_EQ(poem.exitCode, kCheckerRan) << "the shipped library read: " << poem.standardError.toStdString();
}

TEST_F(CheckerFolders, NoDataAnywhereIsReportedWithoutCreatingTheUserFiles)
{
    QFile::remove(root.filePath(QStringLiteral("usr/share/yinjian")));
    const CheckerRun outcome = run({QStringLiteral("--pattern"), QStringLiteral("随附")});
    EXPECT_EQ(outcome.exitCode, kCheckerCannotRun);
    EXPECT_TRUE(QString::fromUtf8(outcome.standardError).contains(ProgramDir())) << outcome.standardError.toStdString();
    EXPECT_TRUE(QDir(UserDir()).isEmpty());
}

}  // namespace
