// yinjian-check: the prosody engine from the command line, for batch
// checking and scripts. Everything but the process plumbing lives in
// cli/checker_command.
#include "cli/checker_command.h"
#include "model/data_location.h"

#include <cstdio>

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>

using namespace yinjian;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QFile standardInput;
    if (!standardInput.open(stdin, QIODevice::ReadOnly)) {
        std::fputs("yinjian-check: cannot read standard input\n", stderr);
        return kCheckerCannotRun;
    }
    // Unbuffered: each write reaches the descriptor at once, so a batch's
    // reports stream and a failed write is seen where it happens.
    QFile standardOutput;
    if (!standardOutput.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        std::fputs("yinjian-check: cannot write standard output\n", stderr);
        return kCheckerCannotRun;
    }
    const CheckerOutcome outcome = RunChecker(QCoreApplication::arguments().mid(1), QCoreApplication::applicationDirPath(), StandardUserDataDir(),
                                              standardInput, standardOutput);
    std::fwrite(outcome.standardError.constData(), 1, static_cast<std::size_t>(outcome.standardError.size()), stderr);
    return outcome.exitCode;
}
