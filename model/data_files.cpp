#include "model/data_files.h"

#include <QDir>

namespace yinjian {

QString DataFilePath(const QString& dataDir, const QString& fileName)
{
    return QDir(dataDir).filePath(fileName);
}

}  // namespace yinjian
