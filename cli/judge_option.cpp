#include "cli/judge_option.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace yinjian {

namespace {

void DeclareJudgeOptions(QCommandLineParser& parser)
{
    parser.addOption({u"judge"_s, QString()});
}

QString ReadJudgeOptions(const QCommandLineParser& parser, CheckerOptions& options)
{
    options.judge = parser.isSet(u"judge"_s);
    return QString();
}

}  // namespace

const CheckerOptionGroup kJudgeOptions = {DeclareJudgeOptions, ReadJudgeOptions, u"[--judge]"};

Result<Verdict> JudgeCheckedPoem(const CheckerOptions& options, const CheckedPoem& poem)
{
    const Result<RhymeBooks> books = LoadRhymeBooks(options.system, options.dataDir);
    if (!books)
        return Failure(books.error());
    QStringList rows;
    QStringList lines;
    for (const SheetLine& slot : poem.check.sheet.lines) {
        rows.append(slot.pattern);
        lines.append(slot.text);
    }
    return JudgePoem(rows, lines, *books);
}

QJsonObject VerdictJson(const Verdict& verdict)
{
    QJsonArray items;
    for (const VerdictItem& item : verdict.items) {
        items.append(QJsonObject{{u"line"_s, item.line},
                                 {u"pos"_s, item.pos},
                                 {u"kind"_s, VerdictKindName(item.kind)},
                                 {u"rule"_s, item.rule},
                                 {u"message"_s, item.message}});
    }
    return {{u"ok"_s, verdict.ok}, {u"items"_s, items}};
}

}  // namespace yinjian
