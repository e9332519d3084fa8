#include "cli/judge_option.h"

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

const CheckerOptionGroup kJudgeOptions = {
    DeclareJudgeOptions, ReadJudgeOptions, u"[--judge]",
    u"  --judge                  加上详评：合律或出律，逐条说明拗救、粘对、押韵、多音字\n"};

void WriteVerdictJson(JsonWriter& json, const Verdict& verdict)
{
    json.beginObject().key("items"_L1).beginArray();
    for (const VerdictItem& item : verdict.items) {
        json.beginObject().key("kind"_L1).string(VerdictKindName(item.kind));
        json.key("line"_L1).number(qint64(item.line)).key("message"_L1).string(item.message);
        json.key("pos"_L1).number(qint64(item.pos)).key("rule"_L1).string(item.rule).endObject();
    }
    json.endArray().key("ok"_L1).boolean(verdict.ok).key("summary"_L1).string(VerdictSummary(verdict));
    json.endObject();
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
