// Saves again and again until it is killed: the named first operation with
// variant 0, then the second with variant 1, and over. Prints "ready" once it
// runs. Used by the kill tests: fault_saver <operation> <operation> <data folder>
#include "tests/fault/write_operations.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: fault_saver <operation> <operation> <data folder>\n");
        return 2;
    }
    const WriteOperation& first = WriteOperationNamed(args.at(1));
    const WriteOperation& second = WriteOperationNamed(args.at(2));
    const QString dataDir = args.at(3);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        for (const auto& [operation, variant] : {std::pair{&first, 0}, std::pair{&second, 1}}) {
            const WriteOutcome outcome = operation->run(dataDir, variant, [] {});
            if (!outcome.ok) {
                std::fprintf(stderr, "%s failed: %s\n", operation->name, outcome.message.toUtf8().constData());
                return 1;
            }
        }
    }
}
