#pragma once

#include <QString>

namespace yinjian {

// Every file of the program lives in the data folder, the executable's folder.
// Logic functions take the folder as a parameter so tests can use their own.
inline const QString kPatternFileName = QStringLiteral("gl.dat");
inline const QString kWorksFileName = QStringLiteral("sc.dat");
inline const QString kPingshuiFileName = QStringLiteral("psy.dat");
inline const QString kNewRhymeFileName = QStringLiteral("zhxy.dat");
inline const QString kCommonRhymeFileName = QStringLiteral("zhty.dat");

QString DataFilePath(const QString& dataDir, const QString& fileName);

// A file as messages quote it: by its name alone, or by its whole path where
// the folder it was looked for in matters.
QString FileNameLabel(const QString& path);
QString FilePathLabel(const QString& path);

}  // namespace yinjian
