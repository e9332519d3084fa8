#pragma once

#include "cli/checker_command.h"

#include <QBuffer>

// A run of the checker on this input, with its standard output caught.
struct CheckerRun {
    int exitCode = 0;
    QByteArray standardOutput;
    QByteArray standardError;
};

inline CheckerRun RunCheckerOn(const QStringList& arguments, const QString& executableDir,
                               const QString& userDataDir, QByteArray input = {})
{
    QBuffer standardInput(&input);
    standardInput.open(QIODevice::ReadOnly);
    QBuffer standardOutput;
    standardOutput.open(QIODevice::WriteOnly);
    const yinjian::CheckerOutcome outcome = yinjian::RunChecker(arguments, executableDir, userDataDir, standardInput, standardOutput);
    return {outcome.exitCode, standardOutput.data(), outcome.standardError};
}
