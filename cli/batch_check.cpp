#include "cli/batch_check.h"

#include "cli/check_report.h"
#include "cli/check_session.h"
#include "cli/poem_input.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace yinjian {

namespace {

void DeclareBatchOptions(QCommandLineParser& parser)
{
    parser.addOption({u"batch"_s, QString()});
}

QString ReadBatchOptions(const QCommandLineParser& parser, CheckerOptions& options)
{
    options.batch = parser.isSet(u"batch"_s);
    return QString();
}

// The request of one input line, or why there is none.
Result<PoemRequest> RequestOf(const QJsonObject& line, const CheckerOptions& options)
{
    const QJsonValue text = line.value(u"text"_s);
    if (!text.isString())
        return Failure(u"没有 text（诗的文本）。"_s);
    const QJsonValue pattern = line.value(u"pattern"_s);
    if (!pattern.isUndefined() && !pattern.isNull() && !pattern.isString())
        return Failure(u"pattern 要是格律名的文本。"_s);
    PoemRequest request{text.toString(), pattern.toString(), QString()};
    if (request.patternName.isEmpty()) {
        request.patternName = options.patternName;
        request.rhythmTable = options.rhythmTable;
    }
    return request;
}

}  // namespace

const CheckerOptionGroup kBatchOptions = {
    DeclareBatchOptions, ReadBatchOptions, u"[--batch]",
    u"  --batch                  成批判断：每行一首，JSON（{\"text\", \"pattern\", \"id\"}），每首输出一行 JSON\n"};

CheckerOutcome CheckBatch(const CheckerOptions& options, QIODevice& standardInput)
{
    const Result<QString> input = ReadInputText(options.file, standardInput);
    if (!input)
        return CannotRun(input.error());
    const Result<CheckSession> session = CheckSession::Open(options.folders, options.system, {true, true, options.judge});
    if (!session)
        return CannotRun(session.error());

    CheckerOutcome outcome;
    qsizetype lineNumber = 0;
    for (const QStringView row : QStringView(*input).split(u'\n')) {
        ++lineNumber;
        if (row.trimmed().isEmpty())
            continue;
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(row.toUtf8(), &parseError);
        const QJsonObject line = document.object();
        const QJsonValue id = line.contains(u"id"_s) ? line.value(u"id"_s) : QJsonValue(double(lineNumber));
        const auto fail = [&](const QString& why) {
            outcome.exitCode = kCheckerSomePoemsFailed;
            outcome.standardOutput += JsonErrorLine(id, why);
        };
        if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
            fail(u"第%1行不是一个 JSON 对象。"_s.arg(lineNumber));
            continue;
        }
        const Result<PoemRequest> request = RequestOf(line, options);
        if (!request) {
            fail(request.error());
            continue;
        }
        const Result<CheckedPoem> poem = session->checkPoem(*request);
        if (!poem) {
            fail(poem.error());
            continue;
        }
        outcome.standardOutput += JsonReportLine(*poem, {id, std::nullopt});
    }
    return outcome;
}

}  // namespace yinjian
