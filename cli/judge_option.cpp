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
    return {{u"ok"_s, verdict.ok}, {u"summary"_s, VerdictSummary(verdict)}, {u"items"_s, items}};
}

QByteArray VerdictText(const Verdict& verdict)
{
    QString out = u"verdict "_s + VerdictSummary(verdict) + u'\n';
    for (const VerdictItem& item : verdict.items) {
        out += u"line %1 pos %2 %3 %4: %5\n"_s.arg(item.line).arg(item.pos).arg(VerdictKindName(item.kind), item.rule,
                                                                                 item.message);
    }
    return out.toUtf8();
}

}  // namespace yinjian
