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

CheckerOutcome CheckOnePoem(const CheckerOptions& options, QIODevice& standardInput, QIODevice& standardOutput)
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
    return WriteOutput(standardOutput,
                       options.json ? JsonReportLine(*poem, {std::nullopt, options.rhymeName}) : TextReport(*poem));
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

CheckerOutcome WriteOutput(QIODevice& standardOutput, const QByteArray& bytes)
{
    if (standardOutput.write(bytes) != bytes.size())
        return CannotRun(u"写不出结果（标准输出）：%1"_s.arg(standardOutput.errorString()));
    return {};
}

CheckerOutcome RunChecker(const QStringList& arguments, const QString& executableDir, const QString& userDataDir,
                          QIODevice& standardInput, QIODevice& standardOutput)
{
    Result<CheckerOptions> options = ParseCheckerArguments(arguments);
    if (!options)
        return CannotRun(options.error() + u' ' + CheckerUsage());
    if (options->help)
        return WriteOutput(standardOutput, CheckerHelp().toUtf8());
    if (options->usualFolders) {
        const Result<DataFolders> folders = LocateDataFoldersToRead(executableDir, userDataDir);
        if (!folders)
            return CannotRun(folders.error());
        options->folders = *folders;
    }
    if (options->batch)
        return CheckBatch(*options, standardInput, standardOutput);
    if (!options->lookup.isEmpty())
        return RunLookup(*options, standardOutput);
    return CheckOnePoem(*options, standardInput, standardOutput);
}

}  // namespace yinjian
