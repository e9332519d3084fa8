// SIGKILL at random moments while fault_saver saves over and over: after
// every kill the file must be exactly one of the contents a save can leave,
// never a mix, a cut-off file or an empty one.
#include "tests/fault/write_operations.h"
#include "tests/support/temp_data_dir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <unistd.h>

namespace {

constexpr int kKills = 25;
// A fast machine may finish a small save between two looks; keep going (up
// to this many) until some kill has landed inside a write.
constexpr int kMostKills = 400;

struct Scenario {
    const char* first;   // run with variant 0
    const char* second;  // run with variant 1; the pair returns to a cycle
};

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Whether the process holds the save's temporary file open, i.e. is writing
// it: QSaveFile writes into an unnamed file in the data folder (shown by
// Linux as "<folder>/#<inode> (deleted)") and links it into place at commit.
bool WritingTemporary(qint64 pid, const QString& dataDir)
{
    const QString fdDir = QStringLiteral("/proc/%1/fd").arg(pid);
    const QByteArray inFolder = QFile::encodeName(dataDir) + '/';
    for (const QString& fd : QDir(fdDir).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t n = readlink(QFile::encodeName(fdDir + u'/' + fd).constData(), target, sizeof target);
        const QByteArray link(target, n > 0 ? n : 0);
        if (link.startsWith(inFolder) && !link.mid(inFolder.size()).contains('/')
            && (link.mid(inFolder.size()).startsWith('#') || link.endsWith(" (deleted)")))
            return true;
    }
    return false;
}

bool Stopped(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype afterName = line.lastIndexOf(')');
    return afterName >= 0 && line.mid(afterName + 2, 1) == "T";
}

void PrintTo(const Scenario& scenario, std::ostream* out)
{
    *out << scenario.first << " then " << scenario.second;
}

class KillDuringSave : public testing::TestWithParam<Scenario> {};

TEST_P(KillDuringSave, FileIsAlwaysTheOldOrTheNewContent)
{
    const WriteOperation& first = WriteOperationNamed(QLatin1StringView(GetParam().first));
    const WriteOperation& second = WriteOperationNamed(QLatin1StringView(GetParam().second));
    ASSERT_EQ(first.fileName, second.fileName);
    TempDataDir dir;
    // Large enough that a save takes a while and a kill often lands inside it.
    PrepareFaultData(dir.path(), 6000, 3000);
    const QString path = dir.filePath(first.fileName);
    const QByteArray initial = ReadFile(path);

    // The contents a save can leave, found by saving without a kill.
    QElapsedTimer cycleTimer;
    cycleTimer.start();
    ASSERT_TRUE(first.run(dir.path(), 0, [] {}).ok);
    const QByteArray afterFirst = ReadFile(path);
    ASSERT_TRUE(second.run(dir.path(), 1, [] {}).ok);
    const QByteArray afterSecond = ReadFile(path);
    const qint64 cycleMs = std::max<qint64>(1, cycleTimer.elapsed());
    ASSERT_TRUE(first.run(dir.path(), 0, [] {}).ok);
    ASSERT_EQ(ReadFile(path), afterFirst) << "the two saves do not form a cycle";
    ASSERT_NE(afterFirst, initial);
    const std::set<QByteArray> possible = {initial, afterFirst, afterSecond};

    int killedInsideASave = 0;
    int kill = 0;
    for (; kill < kKills || (killedInsideASave == 0 && kill < kMostKills); ++kill) {
        WriteFile(path, initial);
        QProcess saver;
        saver.start(QStringLiteral(FAULT_SAVER), {QLatin1StringView(first.name), QLatin1StringView(second.name), dir.path()});
        ASSERT_TRUE(saver.waitForReadyRead(10000)) << "fault_saver did not start";
        // Every other kill waits for a save to begin writing and strikes at
        // once or within a few milliseconds; the rest strike at any moment.
        // The saver is stopped first, so we can see whether the kill lands
        // in a write.
        QRandomGenerator& random = *QRandomGenerator::global();
        const qint64 pid = saver.processId();
        QElapsedTimer wait;
        wait.start();
        const bool aimAtWrite = kill % 2 == 0;
        const qint64 deadline = aimAtWrite ? 2 * cycleMs : random.bounded(cycleMs * 3 / 2 + 1);
        while (wait.elapsed() < deadline) {
            if (aimAtWrite && WritingTemporary(pid, dir.path())) {
                if (kill % 4 == 2)
                    QThread::usleep(random.bounded(3000));
                break;
            }
            QThread::usleep(aimAtWrite ? 20 : 200);
        }
        ::kill(static_cast<pid_t>(pid), SIGSTOP);
        QElapsedTimer stopping;
        stopping.start();
        while (!Stopped(pid) && stopping.elapsed() < 2000)
            QThread::usleep(100);
        killedInsideASave += WritingTemporary(pid, dir.path()) ? 1 : 0;
        saver.kill();
        ASSERT_TRUE(saver.waitForFinished(10000));
        ASSERT_EQ(saver.exitStatus(), QProcess::CrashExit) << "fault_saver stopped by itself: "
                                                           << saver.readAllStandardError().toStdString();

        const QByteArray left = ReadFile(path);
        ASSERT_TRUE(possible.count(left)) << "after kill " << kill << " the file holds " << left.size()
                                          << " bytes that no save writes";
        // Killed between linking its finished temporary file under a
        // temporary name and renaming it into place, a save leaves that
        // name behind: litter, but a whole file.
        for (const QString& name : QDir(dir.path()).entryList({first.fileName + QStringLiteral(".*")}, QDir::Files)) {
            EXPECT_TRUE(possible.count(ReadFile(dir.filePath(name)))) << "a cut-off file was left behind";
            QFile::remove(dir.filePath(name));
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3) << "a save left a file behind";
    }
    EXPECT_GT(killedInsideASave, 0) << "no kill landed inside a write: the test proves nothing";
    RecordProperty("killed_inside_a_save", killedInsideASave);
    std::printf("%d of %d kills landed inside a save\n", killedInsideASave, kill);
}

INSTANTIATE_TEST_SUITE_P(AllWritePaths, KillDuringSave,
                         testing::Values(Scenario{"StoreWork", "DeleteWork"}, Scenario{"ModifyWork", "ModifyWork"},
                                         Scenario{"AddPattern", "DeletePattern"},
                                         Scenario{"ModifyPattern", "ModifyPattern"},
                                         Scenario{"SaveSheetAsText", "SaveSheetAsText"},
                                         Scenario{"SaveWindowText", "SaveWindowText"}),
                         [](const testing::TestParamInfo<Scenario>& info) {
                             return std::string(info.param.first) + "_" + info.param.second;
                         });

}  // namespace
