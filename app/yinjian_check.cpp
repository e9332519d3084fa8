// yinjian-check: the prosody engine from the command line, for batch
// checking and scripts. Everything but the process plumbing lives in
// cli/checker_command.
#include "cli/checker_command.h"
#include "model/data_location.h"

#include <cstdio>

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
    const CheckerOutcome outcome =
        RunChecker(QCoreApplication::arguments().mid(1), QCoreApplication::applicationDirPath(), StandardUserDataDir(),
                   standardInput);
    std::fwrite(outcome.standardOutput.constData(), 1, static_cast<std::size_t>(outcome.standardOutput.size()), stdout);
    std::fwrite(outcome.standardError.constData(), 1, static_cast<std::size_t>(outcome.standardError.size()), stderr);
    return outcome.exitCode;
}
