// Every write path against a data folder that cannot take the write: a
// read-only folder, a file-size limit reached in the middle of the write
// (EFBIG), and a file system that fills up in the middle of the write
// (ENOSPC). Each runs in a child process, so the mount namespace and the
// limits go away with it; all of it holds for root, unlike permission bits.
// Expected every time: a failure naming the file, no success report, and
// every file of the folder exactly as it was.
#include "tests/fault/write_operations.h"
#include "tests/support/temp_data_dir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << text.toStdString();
}

namespace {

enum class Fault {
    ReadOnlyFolder,
    FileSizeLimit,
    FullFileSystem
};

const char* FaultName(Fault fault)
{
    switch (fault) {
    case Fault::ReadOnlyFolder: return "ReadOnlyFolder";
    case Fault::FileSizeLimit: return "FileSizeLimit";
    case Fault::FullFileSystem: return "FullFileSystem";
    }
    return "";
}

QString ChangedFiles(const std::vector<std::pair<QString, QByteArray>>& before,
                     const std::vector<std::pair<QString, QByteArray>>& after)
{
    QString changed;
    for (const auto& [name, bytes] : after) {
        const auto old = std::find_if(before.begin(), before.end(),
                                      [&name = name](const auto& entry) { return entry.first == name; });
        if (old == before.end() || old->second != bytes)
            changed += name + u' ';
    }
    if (after.size() != before.size())
        changed += QStringLiteral("(a file was removed)");
    return changed;
}

// What the child saw. unavailable: this machine cannot inject the fault.
struct ChildReport {
    QString unavailable;
    WriteOutcome outcome;
    bool folderUnchanged = false;
    QString changedFiles;
};

QString Errno(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1StringView(what), QString::fromLocal8Bit(strerror(errno)));
}

// A mount namespace of the child's own, so its mounts vanish with it.
QString PrivateMounts()
{
    if (unshare(CLONE_NEWNS) != 0)
        return Errno("unshare(CLONE_NEWNS)");
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return Errno("making mounts private");
    return {};
}

QString MountReadOnly(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0)
        return Errno("bind mount");
    if (mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        return Errno("read-only remount");
    return {};
}

// A small tmpfs at folder holding copies of the data files.
QString MountSmallFileSystem(const QString& folder, const QString& copiedFrom)
{
    if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=4m") != 0)
        return Errno("tmpfs mount");
    for (const auto& [name, bytes] : FolderContents(copiedFrom)) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QStringLiteral("cannot copy %1 to the tmpfs").arg(name);
    }
    return {};
}

// Leaves free only the whole pages within half the size of the file about to
// be rewritten: the write fails in its middle, or at once for a small file.
void FillFileSystem(const QString& folder, const QString& fileName)
{
    struct statvfs info {};
    statvfs(QFile::encodeName(folder).constData(), &info);
    const qint64 page = static_cast<qint64>(info.f_frsize);
    const qint64 freeBytes = static_cast<qint64>(info.f_bavail) * page;
    const qint64 keepFree = QFileInfo(QDir(folder).filePath(fileName)).size() / 2 / page * page;
    QFile ballast(QDir(folder).filePath(QStringLiteral("ballast")));
    if (ballast.open(QIODevice::WriteOnly))
        ballast.write(QByteArray(freeBytes - keepFree, 'x'));
}

void LimitFileSize(const QString& folder, const QString& fileName)
{
    signal(SIGXFSZ, SIG_IGN);
    const rlim_t limit = static_cast<rlim_t>(QFileInfo(QDir(folder).filePath(fileName)).size() / 2);
    const rlimit fileSize{limit, limit};
    setrlimit(RLIMIT_FSIZE, &fileSize);
}

ChildReport RunFaulted(const WriteOperation& operation, Fault fault, const QString& dataDir)
{
    ChildReport report;
    QString folder = dataDir;
    if (fault != Fault::FileSizeLimit)
        report.unavailable = PrivateMounts();
    if (report.unavailable.isEmpty() && fault == Fault::FullFileSystem) {
        folder = dataDir + QStringLiteral("/small");
        QDir().mkpath(folder);
        report.unavailable = MountSmallFileSystem(folder, dataDir);
    }
    if (!report.unavailable.isEmpty())
        return report;

    std::vector<std::pair<QString, QByteArray>> before;
    report.outcome = operation.run(folder, 0, [&] {
        switch (fault) {
        case Fault::ReadOnlyFolder: report.unavailable = MountReadOnly(folder); break;
        case Fault::FileSizeLimit: LimitFileSize(folder, operation.fileName); break;
        case Fault::FullFileSystem: FillFileSystem(folder, operation.fileName); break;
        }
        before = FolderContents(folder);
    });
    report.changedFiles = ChangedFiles(before, FolderContents(folder));
    report.folderUnchanged = report.changedFiles.isEmpty();
    return report;
}

// Runs the faulted operation in a child and brings its report back whole.
ChildReport RunFaultedInChild(const WriteOperation& operation, Fault fault, const QString& dataDir)
{
    int channel[2];
    if (pipe(channel) != 0) {
        ADD_FAILURE() << "no pipe to the child process";
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const ChildReport report = RunFaulted(operation, fault, dataDir);
        QByteArray message;
        QDataStream stream(&message, QIODevice::WriteOnly);
        stream << report.unavailable << report.outcome.ok << report.outcome.message << report.folderUnchanged
               << report.changedFiles;
        for (qsizetype written = 0; written < message.size();) {
            const ssize_t n = write(channel[1], message.constData() + written, message.size() - written);
            if (n <= 0)
                break;
            written += n;
        }
        _exit(0);
    }
    close(channel[1]);
    QByteArray message;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, n);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ChildReport report;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        report.outcome.message = QStringLiteral("the child process crashed");
        return report;
    }
    QDataStream stream(message);
    stream >> report.unavailable >> report.outcome.ok >> report.outcome.message >> report.folderUnchanged
        >> report.changedFiles;
    return report;
}

struct FaultCase {
    const WriteOperation* operation;
    Fault fault;
};

std::vector<FaultCase> AllCases()
{
    std::vector<FaultCase> cases;
    for (const WriteOperation& operation : WriteOperations()) {
        for (Fault fault : {Fault::ReadOnlyFolder, Fault::FileSizeLimit, Fault::FullFileSystem})
            cases.push_back({&operation, fault});
    }
    return cases;
}

void PrintTo(const FaultCase& faultCase, std::ostream* out)
{
    *out << faultCase.operation->name << " with " << FaultName(faultCase.fault);
}

class WriteFault : public testing::TestWithParam<FaultCase> {};

TEST_P(WriteFault, FailsWithAMessageAndLeavesEveryFileAsItWas)
{
    const auto& [operation, fault] = GetParam();
    TempDataDir dir;
    PrepareFaultData(dir.path(), 40, 40);
    const auto prepared = FolderContents(dir.path());

    const ChildReport report = RunFaultedInChild(*operation, fault, dir.path());
    if (!report.unavailable.isEmpty()) {
        // In CI a case that cannot run would pass unseen: it fails there.
        if (qEnvironmentVariable("CI") == u"true")
            FAIL() << "cannot inject the fault in CI: " << report.unavailable.toStdString();
        GTEST_SKIP() << "cannot inject the fault here: " << report.unavailable.toStdString();
    }

    const std::string message = report.outcome.message.toStdString();
    RecordProperty("message", message);
    EXPECT_FALSE(report.outcome.ok) << message;
    EXPECT_NE(report.outcome.message, operation->successReport);
    EXPECT_TRUE(report.outcome.message.contains(operation->fileName)) << message;
    EXPECT_FALSE(report.outcome.message.contains(QStringLiteral("Unknown error"))) << "the cause is not named";
    EXPECT_TRUE(report.folderUnchanged) << "changed: " << report.changedFiles.toStdString();
    EXPECT_EQ(ChangedFiles(prepared, FolderContents(dir.path())), QString());
}

INSTANTIATE_TEST_SUITE_P(AllWritePaths, WriteFault, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<FaultCase>& info) {
                             return std::string(info.param.operation->name) + "_" + FaultName(info.param.fault);
                         });

}  // namespace
