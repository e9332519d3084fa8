#include "cli/checker_command.h"

#include "cli/batch_check.h"
#include "cli/check_report.h"
#include "cli/check_session.h"
#include "cli/checker_options.h"
#include "cli/lookup_option.h"
#include "cli/poem_input.h"

using namespace Qt::Literals::StringLiterals;

namespace yinjian {

namespace {

CheckerOutcome CheckOnePoem(const CheckerOptions& options, QIODevice& standardInput)
{
    const Result<QString> text = ReadInputText(options.file, standardInput);
    if (!text)
        return CannotRun(text.error());
    const bool recognising = options.patternName.isEmpty() && options.rhythmTable.isEmpty();
    const Result<CheckSession> session = CheckSession::Open(
        options.folders, options.system, {!options.patternName.isEmpty(), recognising, options.judge});
    if (!session)
        return CannotRun(session.error());
    const Result<CheckedPoem> poem = session->checkPoem({*text, options.patternName, options.rhythmTable});
    if (!poem)
        return CannotRun(poem.error());
    if (!options.json)
        return {kCheckerRan, TextReport(*poem), {}};
    return {kCheckerRan, JsonReportLine(*poem, {std::nullopt, options.rhymeName}), {}};
}

}  // namespace

CheckerOutcome CannotRun(const QString& why)
{
    CheckerOutcome outcome;
    outcome.exitCode = kCheckerCannotRun;
    QString line = why;
    line.replace(u'\n', u' ');
    outcome.standardError = (u"yinjian-check: "_s + line + u'\n').toUtf8();
    return outcome;
}

CheckerOutcome RunChecker(const QStringList& arguments, const QString& executableDir, const QString& userDataDir,
                          QIODevice& standardInput)
{
    Result<CheckerOptions> options = ParseCheckerArguments(arguments);
    if (!options)
        return CannotRun(options.error() + u' ' + CheckerUsage());
    if (options->help)
        return {kCheckerRan, CheckerHelp().toUtf8(), {}};
    if (options->usualFolders) {
        const Result<DataFolders> folders = LocateDataFolders(executableDir, userDataDir);
        if (!folders)
            return CannotRun(folders.error());
        options->folders = *folders;
    }
    if (options->batch)
        return CheckBatch(*options, standardInput);
    if (!options->lookup.isEmpty())
        return RunLookup(*options);
    return CheckOnePoem(*options, standardInput);
}

}  // namespace yinjian
