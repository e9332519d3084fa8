#include "cli/batch_check.h"

#include "cli/check_report.h"
#include "cli/check_session.h"
#include "cli/json_member_text.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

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

// One input line: its report, or {"id", "error"} when it cannot be checked.
struct BatchLine {
    QByteArray output;
    bool failed = false;
};

BatchLine CheckLine(const CheckSession& session, const CheckerOptions& options, const QByteArray& bytes,
                    qsizetype lineNumber)
{
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString row = decoder.decode(bytes);
    const bool validUtf8 = !decoder.hasError();
    // A line that is not valid UTF-8 still names its id when it can.
    const QByteArray json = validUtf8 ? bytes : row.toUtf8();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    const bool isObject = parseError.error == QJsonParseError::NoError && document.isObject();
    const std::optional<QByteArrayView> idText = isObject ? MemberText(json, "id"_L1) : std::nullopt;
    const QByteArray id = idText ? idText->toByteArray() : QByteArray::number(lineNumber);
    const auto fail = [&](const QString& why) { return BatchLine{JsonErrorLine(id, why), true}; };
    if (!validUtf8)
        return fail(u"第%1行不是有效的 UTF-8 文本。"_s.arg(lineNumber));
    if (!isObject)
        return fail(u"第%1行不是一个 JSON 对象。"_s.arg(lineNumber));
    const Result<PoemRequest> request = RequestOf(document.object(), options);
    if (!request)
        return fail(request.error());
    const Result<CheckedPoem> poem = session.checkPoem(*request);
    if (!poem)
        return fail(poem.error());
    return {JsonReportLine(*poem, {id, std::nullopt}), false};
}

// Reads the input line by line, from the file or standard input.
class InputLines {
public:
    InputLines(const QString& file, QIODevice& standardInput)
        : file_(file), device_(&standardInput)
    {
        if (!file.isEmpty())
            device_ = &file_;
    }

    Result<void> open()
    {
        if (file_.fileName().isEmpty())
            return {};
        if (!file_.exists())
            return Failure(u"找不到文件“%1”。"_s.arg(file_.fileName()));
        if (!file_.open(QIODevice::ReadOnly))
            return Failure(u"无法读取文件“%1”：%2"_s.arg(file_.fileName(), file_.errorString()));
        return {};
    }

    // The next line with its end, empty at the end of the input.
    QByteArray next() { return device_->readLine(); }

private:
    QFile file_;
    QIODevice* device_;
};

}  // namespace

const CheckerOptionGroup kBatchOptions = {
    DeclareBatchOptions, ReadBatchOptions, u"[--batch]",
    u"  --batch                  成批判断：每行一首，JSON（{\"text\", \"pattern\", \"id\"}），每首输出一行 JSON\n"};

CheckerOutcome CheckBatch(const CheckerOptions& options, QIODevice& standardInput, QIODevice& standardOutput)
{
    InputLines input(options.file, standardInput);
    if (const Result<void> opened = input.open(); !opened)
        return CannotRun(opened.error());
    const Result<CheckSession> session = CheckSession::Open(options.folders, options.system, {true, true, options.judge});
    if (!session)
        return CannotRun(session.error());

    CheckerOutcome outcome;
    qsizetype lineNumber = 0;
    for (QByteArray bytes = input.next(); !bytes.isEmpty(); bytes = input.next()) {
        ++lineNumber;
        if (bytes.trimmed().isEmpty())
            continue;
        const BatchLine line = CheckLine(*session, options, bytes, lineNumber);
        if (line.failed)
            outcome.exitCode = kCheckerSomePoemsFailed;
        if (const CheckerOutcome written = WriteOutput(standardOutput, line.output); written.exitCode != kCheckerRan)
            return written;
    }
    return outcome;
}

}  // namespace yinjian
