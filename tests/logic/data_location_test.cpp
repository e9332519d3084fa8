#include "model/data_location.h"

#include "model/data_files.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace {

using namespace yinjian;

const QByteArray kShippedPatterns("shipped patterns\r\n");
const QByteArray kDictionary("dictionary\r\n");

// A machine of the test's own: a program folder, an installed tree beside
// it, and a HOME that starts empty.
class DataLocation : public ::testing::Test {
protected:
    QString Path(const QString& relative) const { return QDir(root_.path()).filePath(relative); }

    void Write(const QString& relative, const QByteArray& bytes) const
    {
        const QString path = Path(relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray Read(const QString& relative) const
    {
        QFile file(Path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    void ShipDataIn(const QString& folder) const
    {
        Write(folder + u'/' + kPatternFileName, kShippedPatterns);
        Write(folder + u'/' + kPingshuiFileName, kDictionary);
        Write(folder + u'/' + kNewRhymeFileName, kDictionary);
    }

    // Every file under folder with its bytes, to show that nothing changed.
    QMap<QString, QByteArray> Contents(const QString& folder) const
    {
        QMap<QString, QByteArray> contents;
        QDirIterator it(Path(folder), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            contents.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<folder>"));
        }
        return contents;
    }

    QString UserDir() const { return Path(QStringLiteral("home/.local/share/yinjian")); }

    QTemporaryDir root_;
};

TEST_F(DataLocation, WritableProgramFolderWithDataKeepsEverythingThere)
{
    ShipDataIn(QStringLiteral("portable"));
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("home"))));

    const auto folders = LocateDataFolders(Path(QStringLiteral("portable")), UserDir());
    ASSERT_TRUE(folders.ok()) << folders.error().toStdString();
    EXPECT_EQ(folders->shippedDir, Path(QStringLiteral("portable")));
    EXPECT_EQ(folders->userDir, Path(QStringLiteral("portable")));
    EXPECT_TRUE(folders->besideProgram());
    EXPECT_FALSE(QFileInfo::exists(UserDir())) << "a portable copy leaves HOME alone";
}

TEST_F(DataLocation, InstalledTreeReadsShareAndStartsTheUserFiles)
{
    ShipDataIn(QStringLiteral("usr/share/yinjian"));
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("usr/bin"))));
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("home"))));
    const auto tree = Contents(QStringLiteral("usr"));

    const auto folders = LocateDataFolders(Path(QStringLiteral("usr/bin")), UserDir());
    ASSERT_TRUE(folders.ok()) << folders.error().toStdString();
    EXPECT_EQ(folders->shippedDir, Path(QStringLiteral("usr/share/yinjian")));
    EXPECT_EQ(folders->userDir, UserDir());
    EXPECT_FALSE(folders->besideProgram());
    EXPECT_EQ(Read(QStringLiteral("home/.local/share/yinjian/gl.dat")), kShippedPatterns);
    EXPECT_EQ(Read(QStringLiteral("home/.local/share/yinjian/sc.dat")), QByteArray());
    EXPECT_FALSE(QFileInfo::exists(UserDir() + QStringLiteral("/psy.dat"))) << "dictionaries are read where shipped";
    EXPECT_EQ(Contents(QStringLiteral("usr")), tree);
}

TEST_F(DataLocation, ExistingUserLibrariesAreNeverReplacedByNewerShippedOnes)
{
    ShipDataIn(QStringLiteral("usr/share/yinjian"));
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("usr/bin"))));
    const QByteArray ownPatterns("the poet's patterns\r\n");
    const QByteArray ownWorks("the poet's works\r\n");
    Write(QStringLiteral("home/.local/share/yinjian/gl.dat"), ownPatterns);
    Write(QStringLiteral("home/.local/share/yinjian/sc.dat"), ownWorks);
    // An upgrade brings a newer pattern library.
    Write(QStringLiteral("usr/share/yinjian/gl.dat"), QByteArray("upgraded shipped patterns\r\n"));
    QFile(Path(QStringLiteral("usr/share/yinjian/gl.dat")))
        .setFileTime(QDateTime::currentDateTime().addDays(30), QFileDevice::FileModificationTime);

    for (int start = 0; start < 2; ++start) {
        const auto folders = LocateDataFolders(Path(QStringLiteral("usr/bin")), UserDir());
        ASSERT_TRUE(folders.ok()) << folders.error().toStdString();
        EXPECT_EQ(Read(QStringLiteral("home/.local/share/yinjian/gl.dat")), ownPatterns);
        EXPECT_EQ(Read(QStringLiteral("home/.local/share/yinjian/sc.dat")), ownWorks);
    }
}

TEST_F(DataLocation, MissingShippedDataNamesBothPlacesLookedIn)
{
    Write(QStringLiteral("usr/bin/yinjian"), QByteArray("a program alone"));
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("usr/share/yinjian"))));

    const auto folders = LocateDataFolders(Path(QStringLiteral("usr/bin")), UserDir());
    ASSERT_FALSE(folders.ok());
    EXPECT_TRUE(folders.error().contains(Path(QStringLiteral("usr/bin")))) << folders.error().toStdString();
    EXPECT_TRUE(folders.error().contains(Path(QStringLiteral("usr/share/yinjian")))) << folders.error().toStdString();
    EXPECT_FALSE(QFileInfo::exists(UserDir()));
}

TEST_F(DataLocation, UserFolderThatCannotBeMadeIsNamed)
{
    ShipDataIn(QStringLiteral("usr/share/yinjian"));
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("usr/bin"))));
    Write(QStringLiteral("home/.local/share"), QByteArray("a file where the folder should be"));

    const auto folders = LocateDataFolders(Path(QStringLiteral("usr/bin")), UserDir());
    ASSERT_FALSE(folders.ok());
    EXPECT_TRUE(folders.error().contains(UserDir())) << folders.error().toStdString();
}

enum class ChildOutcome {
    Passed,
    Failed,
    Unavailable
};

// Runs check in a child process in which folder is read-only, even for root:
// a read-only bind mount in a mount namespace of the child's own.
ChildOutcome WithReadOnlyFolder(const QString& folder, const std::function<bool()>& check)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const QByteArray path = QFile::encodeName(folder);
        const bool mounted = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                             && mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0
                             && mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        if (!mounted)
            chmod(path.constData(), 0555);  // enough for a user other than root
        if (QFileInfo(folder).isWritable())
            _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 1)
        return ChildOutcome::Failed;
    return WEXITSTATUS(status) == 0 ? ChildOutcome::Passed : ChildOutcome::Unavailable;
}

TEST_F(DataLocation, ReadOnlyProgramFolderWithEmptyHomeKeepsTheUserFilesInHome)
{
    ShipDataIn(QStringLiteral("opt/yinjian"));
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("home"))));
    const QString programDir = Path(QStringLiteral("opt/yinjian"));
    const auto program = Contents(QStringLiteral("opt"));

    const ChildOutcome outcome = WithReadOnlyFolder(programDir, [&] {
        const auto folders = LocateDataFolders(programDir, UserDir());
        if (!folders.ok()) {
            std::fprintf(stderr, "failed: %s\n", qPrintable(folders.error()));
            return false;
        }
        return folders->shippedDir == programDir && folders->userDir == UserDir()
               && Read(QStringLiteral("home/.local/share/yinjian/gl.dat")) == kShippedPatterns
               && Read(QStringLiteral("home/.local/share/yinjian/sc.dat")).isEmpty();
    });
    if (outcome == ChildOutcome::Unavailable)
        GTEST_SKIP() << "cannot make a folder read-only here";
    EXPECT_EQ(outcome, ChildOutcome::Passed);
    EXPECT_EQ(Contents(QStringLiteral("opt")), program);
}

}  // namespace
