#pragma once

#include "model/result.h"

#include <QString>

#include <utility>

namespace yinjian {

// The two places the program's files live. A build folder or a portable copy
// keeps both in the executable's folder; an installed program reads the data
// it ships from share/yinjian and keeps the poet's own files (gl.dat, sc.dat,
// text exports) in the per-user data folder.
struct DataFolders {
    DataFolders() = default;
    // One folder for everything, as beside the program. Not explicit: a
    // window or test given one folder means exactly that.
    DataFolders(const QString& folder)
        : shippedDir(folder), userDir(folder) {}
    DataFolders(QString shipped, QString user)
        : shippedDir(std::move(shipped)), userDir(std::move(user)) {}

    bool besideProgram() const { return shippedDir == userDir; }

    QString shippedDir;  // the dictionaries and the other data read only
    QString userDir;     // the libraries the poet edits, and text exports
};

// The per-user data folder (~/.local/share/yinjian): the folder
// QStandardPaths::AppDataLocation names for the program "yinjian", the same
// for the program and for yinjian-check.
QString StandardUserDataDir();

// Where a program whose executable lies in executableDir keeps its files.
// The executable's folder, when it holds the program's files and can be written;
// otherwise the shipped data from that folder or from ../share/yinjian, and
// userDataDir for the poet's files. On first start userDataDir gets a copy of
// the shipped pattern library and an empty works library; files already
// there are never touched, whatever the shipped ones are.
Result<DataFolders> LocateDataFolders(const QString& executableDir, const QString& userDataDir);

// The same for a reader that changes nothing (yinjian-check): a per-user
// folder that cannot be made (a read-only home) is no failure; the poet's
// pattern library is read where it is, the shipped one when there is none.
Result<DataFolders> LocateDataFoldersToRead(const QString& executableDir, const QString& userDataDir);

}  // namespace yinjian
