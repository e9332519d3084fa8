#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

// The program's eight write paths, each run the way its window runs it,
// against a data folder prepared by PrepareFaultData. A fault is injected by
// the caller's callback, after the operation has read what it needs and
// right before its command writes.

struct WriteOutcome {
    bool ok = false;
    QString message;  // the report the window shows: the success report or the error
};

using InjectFault = std::function<void()>;

struct WriteOperation {
    const char* name;
    QString fileName;       // the file this operation rewrites
    QString successReport;  // what the window reports when it worked ("" for none)
    // variant (0 or 1) chooses between two different new contents.
    std::function<WriteOutcome(const QString& dataDir, int variant, const InjectFault& inject)> run;
};

const std::vector<WriteOperation>& WriteOperations();
const WriteOperation& WriteOperationNamed(const QString& name);

// Writes sc.dat (works works), gl.dat (patterns patterns) and the text file
// the text exports replace, all valid and made by the program's own writers.
void PrepareFaultData(const QString& dataDir, int works, int patterns);

// Every file of the folder, by name, with its bytes.
std::vector<std::pair<QString, QByteArray>> FolderContents(const QString& dataDir);
