#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace yinjian {

// The command-line checker yinjian-check:
//   yinjian-check [--data-dir DIR] [--rhyme pingshui|xinyun]
//                 (--pattern NAME | --rhythm TABLE) [--json] [FILE]
// reads a poem (UTF-8, one line per text line, at most 28) from FILE or
// standard input and prints every line with its pattern, tone, rhyme and
// result rows, or one JSON object. Exit 0 when the check ran, whatever its
// verdict; 2 with one line on standard error when it could not run.
struct CheckerOutcome {
    int exitCode = 0;
    QByteArray standardOutput;
    QByteArray standardError;
};

inline constexpr int kCheckerRan = 0;
inline constexpr int kCheckerCannotRun = 2;

CheckerOutcome RunChecker(const QStringList& arguments, const QString& executableDir, QIODevice& standardInput);

}  // namespace yinjian
