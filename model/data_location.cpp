#include "model/data_location.h"

#include "model/data_files.h"
#include "model/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace yinjian {

namespace {

// Where the program found its files, for a poet or packager asking why it
// reads these and not those: QT_LOGGING_RULES="yinjian.data.info=true".
Q_LOGGING_CATEGORY(lcDataFolders, "yinjian.data", QtWarningMsg)

const QString kInstalledDataDir = QStringLiteral("../share/yinjian");

// Any of the program's files marks the folder that holds them; one that is
// missing is reported by the command that needs it, as in a build folder.
bool HoldsData(const QString& dir)
{
    for (const QString& name : {kPatternFileName, kWorksFileName, kPingshuiFileName, kNewRhymeFileName}) {
        if (QFileInfo(DataFilePath(dir, name)).isFile())
            return true;
    }
    return false;
}

Result<void> CreateIfMissing(const QString& userDir, const QString& name, const QByteArray& bytes)
{
    const QString path = DataFilePath(userDir, name);
    if (QFileInfo::exists(path))
        return {};
    if (const Result<void> replaced = ReplaceWholeFile(path, bytes); !replaced)
        return Failure(QStringLiteral("无法建立文件“%1”：%2").arg(QDir::toNativeSeparators(path), replaced.error()));
    return {};
}

Result<void> PrepareUserDir(const QString& userDir, const QString& shippedDir)
{
    if (!QDir().mkpath(userDir))
        return Failure(QStringLiteral("无法建立文件夹“%1”。").arg(QDir::toNativeSeparators(userDir)));
    const QString shippedPatterns = DataFilePath(shippedDir, kPatternFileName);
    if (!QFileInfo::exists(DataFilePath(userDir, kPatternFileName)) && QFileInfo::exists(shippedPatterns)) {
        QFile shipped(shippedPatterns);
        if (!shipped.open(QIODevice::ReadOnly)) {
            return Failure(QStringLiteral("无法读取文件“%1”：%2")
                               .arg(QDir::toNativeSeparators(shipped.fileName()), shipped.errorString()));
        }
        if (Result<void> copied = CreateIfMissing(userDir, kPatternFileName, shipped.readAll()); !copied)
            return copied;
    }
    return CreateIfMissing(userDir, kWorksFileName, QByteArray());
}

}  // namespace

QString StandardUserDataDir()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("yinjian"));
}

namespace {

// Where the files are, nothing created yet.
Result<DataFolders> FindDataFolders(const QString& executableDir, const QString& userDataDir)
{
    const QString programDir = QDir(executableDir).absolutePath();
    const bool dataBesideProgram = HoldsData(programDir);
    if (dataBesideProgram && QFileInfo(programDir).isWritable()) {
        qCInfo(lcDataFolders) << "data and the poet's files beside the program in" << programDir;
        return DataFolders{programDir, programDir};
    }

    const QString shippedDir = dataBesideProgram ? programDir : QDir::cleanPath(QDir(programDir).filePath(kInstalledDataDir));
    if (!HoldsData(shippedDir)) {
        return Failure(QStringLiteral("找不到吟笺的数据文件（%1、%2、%3）：它们既不在“%4”，也不在“%5”。")
                           .arg(kPatternFileName, kPingshuiFileName, kNewRhymeFileName,
                                QDir::toNativeSeparators(programDir), QDir::toNativeSeparators(shippedDir)));
    }
    return DataFolders{shippedDir, QDir(userDataDir).absolutePath()};
}

}  // namespace

Result<DataFolders> LocateDataFolders(const QString& executableDir, const QString& userDataDir)
{
    const Result<DataFolders> folders = FindDataFolders(executableDir, userDataDir);
    if (!folders || folders->besideProgram())
        return folders;
    if (Result<void> prepared = PrepareUserDir(folders->userDir, folders->shippedDir); !prepared)
        return Failure(prepared.error());
    qCInfo(lcDataFolders) << "shipped data in" << folders->shippedDir << "and the poet's files in" << folders->userDir;
    return folders;
}

Result<DataFolders> LocateDataFoldersToRead(const QString& executableDir, const QString& userDataDir)
{
    Result<DataFolders> folders = FindDataFolders(executableDir, userDataDir);
    if (!folders || folders->besideProgram())
        return folders;
    if (!PrepareUserDir(folders->userDir, folders->shippedDir)
        && !QFileInfo::exists(DataFilePath(folders->userDir, kPatternFileName)))
        folders->userDir = folders->shippedDir;
    qCInfo(lcDataFolders) << "shipped data in" << folders->shippedDir << "and the poet's files read from" << folders->userDir;
    return folders;
}

}  // namespace yinjian
