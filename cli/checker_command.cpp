#include "cli/checker_command.h"

#include "cli/poem_check.h"

#include <optional>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

namespace yinjian {

namespace {

const QString kUsage = QStringLiteral(
    "用法：yinjian-check [--data-dir 目录] [--rhyme pingshui|xinyun] (--pattern 格律名 | --rhythm 韵律表) "
    "[--json] [文件]");

struct CheckerOptions {
    PoemCheckRequest request;
    QString rhymeName = QStringLiteral("pingshui");
    bool json = false;
    bool help = false;
    QString file;  // empty: standard input
};

struct ParsedArguments {
    CheckerOptions options;
    QString error;
};

ParsedArguments ParseArguments(const QStringList& arguments, const QString& executableDir)
{
    ParsedArguments parsed;
    CheckerOptions& options = parsed.options;
    options.request.dataDir = executableDir;
    bool patternGiven = false;
    bool rhythmGiven = false;
    bool fileGiven = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString argument = arguments.at(i);
        std::optional<QString> inlineValue;
        if (argument.startsWith(QStringLiteral("--")) && argument.contains(u'=')) {
            inlineValue = argument.mid(argument.indexOf(u'=') + 1);
            argument = argument.left(argument.indexOf(u'='));
        }
        // Every option that takes a value needs a non-empty one.
        const auto value = [&]() -> std::optional<QString> {
            if (!inlineValue && i + 1 < arguments.size())
                inlineValue = arguments.at(++i);
            if (inlineValue && !inlineValue->isEmpty())
                return inlineValue;
            parsed.error = QStringLiteral("选项 %1 缺少取值。").arg(argument);
            return std::nullopt;
        };
        if (argument == u"--help" || argument == u"-h") {
            options.help = true;
        } else if (argument == u"--json") {
            options.json = true;
        } else if (argument == u"--data-dir") {
            const auto dir = value();
            if (!dir)
                return parsed;
            options.request.dataDir = *dir;
        } else if (argument == u"--rhyme") {
            const auto name = value();
            if (!name)
                return parsed;
            if (*name != u"pingshui" && *name != u"xinyun") {
                parsed.error = QStringLiteral("--rhyme 只能是 pingshui 或 xinyun，不能是“%1”。").arg(*name);
                return parsed;
            }
            options.rhymeName = *name;
            options.request.system = *name == u"pingshui" ? RhymeSystem::Pingshui : RhymeSystem::NewRhyme;
        } else if (argument == u"--pattern") {
            const auto name = value();
            if (!name)
                return parsed;
            options.request.patternName = *name;
            patternGiven = true;
        } else if (argument == u"--rhythm") {
            const auto table = value();
            if (!table)
                return parsed;
            options.request.rhythmTable = *table;
            rhythmGiven = true;
        } else if (argument.startsWith(u'-') && argument != u"-") {
            parsed.error = QStringLiteral("不认识的选项 %1。").arg(argument);
            return parsed;
        } else if (fileGiven) {
            parsed.error = QStringLiteral("只能检查一个文件，多出了“%1”。").arg(argument);
            return parsed;
        } else {
            fileGiven = true;
            options.file = argument == u"-" ? QString() : argument;
        }
    }
    if (!options.help && patternGiven == rhythmGiven)
        parsed.error = QStringLiteral("要给出 --pattern 或 --rhythm 中的一个。");
    return parsed;
}

struct PoemText {
    QStringList lines;
    QString error;
};

PoemText ReadPoem(const QString& file, QIODevice& standardInput)
{
    QByteArray bytes;
    const QString source = file.isEmpty() ? QStringLiteral("标准输入") : QStringLiteral("文件“%1”").arg(file);
    if (file.isEmpty()) {
        bytes = standardInput.readAll();
    } else {
        QFile input(file);
        if (!input.exists())
            return {{}, QStringLiteral("找不到文件“%1”。").arg(file)};
        if (!input.open(QIODevice::ReadOnly))
            return {{}, QStringLiteral("无法读取文件“%1”：%2").arg(file, input.errorString())};
        bytes = input.readAll();
        if (input.error() != QFileDevice::NoError)
            return {{}, QStringLiteral("无法读取文件“%1”：%2").arg(file, input.errorString())};
    }
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return {{}, QStringLiteral("%1不是有效的 UTF-8 文本。").arg(source)};

    QStringList lines = text.split(u'\n');
    if (text.endsWith(u'\n') || text.isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return {lines, QString()};
}

QByteArray TextReport(const PoemCheck& check)
{
    QString out;
    for (std::size_t i = 0; i < check.sheet.lines.size(); ++i) {
        const SheetLine& slot = check.sheet.lines[i];
        if (slot.text.isEmpty() && slot.pattern.isEmpty())
            continue;
        out += QStringList{slot.text, slot.pattern, slot.tones, check.rhymes[i], slot.result}.join(u'\t') + u'\n';
    }
    out += QStringLiteral("judged %1, fits %2\n").arg(check.judged).arg(check.fits);
    return out.toUtf8();
}

QByteArray JsonReport(const PoemCheck& check, const QString& rhymeName)
{
    QJsonArray lines;
    for (std::size_t i = 0; i < check.sheet.lines.size(); ++i) {
        const SheetLine& slot = check.sheet.lines[i];
        lines.append(QJsonObject{{QStringLiteral("text"), slot.text},
                                 {QStringLiteral("pattern"), slot.pattern},
                                 {QStringLiteral("tones"), slot.tones},
                                 {QStringLiteral("rhymes"), check.rhymes[i]},
                                 {QStringLiteral("marks"), slot.result}});
    }
    const QJsonObject report{{QStringLiteral("rhyme"), rhymeName},
                             {QStringLiteral("pattern"), check.sheet.patternHeading},
                             {QStringLiteral("lines"), lines},
                             {QStringLiteral("judged"), check.judged},
                             {QStringLiteral("fits"), check.fits}};
    return QJsonDocument(report).toJson(QJsonDocument::Compact) + '\n';
}

CheckerOutcome CannotRun(const QString& why)
{
    CheckerOutcome outcome;
    outcome.exitCode = kCheckerCannotRun;
    QString line = why;
    line.replace(u'\n', u' ');
    outcome.standardError = (QStringLiteral("yinjian-check: ") + line + u'\n').toUtf8();
    return outcome;
}

}  // namespace

CheckerOutcome RunChecker(const QStringList& arguments, const QString& executableDir, QIODevice& standardInput)
{
    const ParsedArguments parsed = ParseArguments(arguments, executableDir);
    if (!parsed.error.isEmpty())
        return CannotRun(parsed.error + QStringLiteral(" ") + kUsage);
    const CheckerOptions& options = parsed.options;
    if (options.help)
        return {kCheckerRan, (kUsage + u'\n').toUtf8(), {}};

    const PoemText poem = ReadPoem(options.file, standardInput);
    if (!poem.error.isEmpty())
        return CannotRun(poem.error);
    PoemCheckRequest request = options.request;
    request.lines = poem.lines;
    const Result<PoemCheck> check = RunPoemCheck(request);
    if (!check)
        return CannotRun(check.error());
    return {kCheckerRan, options.json ? JsonReport(*check, options.rhymeName) : TextReport(*check), {}};
}

}  // namespace yinjian
