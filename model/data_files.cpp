#include "model/data_files.h"

#include <QDir>

QString DataFilePath(const QString& dataDir, const QString& fileName)
{
    return QDir(dataDir).filePath(fileName);
}
