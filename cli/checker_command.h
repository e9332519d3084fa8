#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace yinjian {

// The command-line checker yinjian-check:
//   yinjian-check [--data-dir DIR] [--rhyme pingshui|xinyun|tongyun]
//                 [--pattern NAME | --rhythm TABLE] [--json] [--batch] [--judge] [FILE]
// reads a poem (UTF-8, one line per text line, at most 28) from FILE or
// standard input and prints every line with its pattern, tone, rhyme and
// result rows, or one JSON object. Without a pattern or a rhythm table the
// pattern is recognised from the poem and named. --batch reads JSON Lines,
// one poem a line, and writes one JSON object a line (cli/batch_check.h).
// Exit 0 when the check ran, whatever its verdict; 1 when some poems of a
// batch could not be checked; 2 with one line on standard error when it
// could not run or could not write its output.
struct CheckerOutcome {
    int exitCode = 0;
    QByteArray standardError;
};

inline constexpr int kCheckerRan = 0;
inline constexpr int kCheckerSomePoemsFailed = 1;
inline constexpr int kCheckerCannotRun = 2;

// The files are read from beside the executable or from ../share/yinjian and
// the per-user folder userDataDir, as the program reads them. Everything
// meant for standard output is written to standardOutput as it is ready.
CheckerOutcome RunChecker(const QStringList& arguments, const QString& executableDir, const QString& userDataDir,
                          QIODevice& standardInput, QIODevice& standardOutput);

// Exit 2 with "yinjian-check: why" on standard error.
CheckerOutcome CannotRun(const QString& why);

// Writes the bytes whole: exit 0, or exit 2 saying the output failed (a full
// disk, a closed pipe).
CheckerOutcome WriteOutput(QIODevice& standardOutput, const QByteArray& bytes);

}  // namespace yinjian
