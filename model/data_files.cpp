#include "model/data_files.h"

#include <QDir>
#include <QFileInfo>

namespace yinjian {

QString DataFilePath(const QString& dataDir, const QString& fileName)
{
    return QDir(dataDir).filePath(fileName);
}

QString FileNameLabel(const QString& path)
{
    return QStringLiteral("“%1”").arg(QFileInfo(path).fileName());
}

QString FilePathLabel(const QString& path)
{
    return QStringLiteral("“%1”").arg(QDir::toNativeSeparators(path));
}

}  // namespace yinjian
