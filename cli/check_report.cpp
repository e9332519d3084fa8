#include "cli/check_report.h"

#include "cli/json_writer.h"
#include "cli/judge_option.h"

using namespace Qt::Literals::StringLiterals;

namespace yinjian {

namespace {

QString MatchWord(const Recognition& recognition)
{
    return recognition.tie ? u"tie"_s : recognition.poor ? u"poor"_s
                                                         : u"clear"_s;
}

// "recognised 七绝·平起首句入韵 0.970, runner-up 七绝·仄起首句入韵 0.850",
// with "(tie)" or "(poor match)" after the first when it is one, and the
// rule that chose the first when its score is not the highest.
QString RecognitionLine(const Recognition& recognition)
{
    const auto named = [](const RecognitionCandidate& candidate) {
        return candidate.patternName + u' ' + QString::number(candidate.score, 'f', 3);
    };
    QString line = u"recognised "_s + named(recognition.candidates.front());
    if (recognition.tie)
        line += u" (tie)"_s;
    else if (recognition.poor)
        line += u" (poor match)"_s;
    if (recognition.candidates.size() > 1)
        line += u", runner-up "_s + named(recognition.candidates.at(1));
    const QString reason = RecognitionReason(recognition);
    if (!reason.isEmpty())
        line += u", by rule: "_s + reason;
    return line + u'\n';
}

}  // namespace

QByteArray TextReport(const CheckedPoem& poem)
{
    const PoemCheck& check = poem.check;
    QString out;
    if (poem.recognition)
        out += RecognitionLine(*poem.recognition);
    for (std::size_t i = 0; i < check.sheet.lines.size(); ++i) {
        const SheetLine& slot = check.sheet.lines[i];
        if (slot.text.isEmpty() && slot.pattern.isEmpty())
            continue;
        out += QStringList{slot.text, slot.pattern, slot.tones, check.rhymes[i], slot.result}.join(u'\t') + u'\n';
    }
    out += u"judged %1, fits %2\n"_s.arg(check.judged).arg(check.fits);
    return out.toUtf8() + (poem.verdict ? VerdictText(*poem.verdict) : QByteArray());
}

QByteArray JsonReportLine(const CheckedPoem& poem, const JsonReportTags& tags)
{
    const PoemCheck& check = poem.check;
    JsonWriter json;
    json.beginObject().key("candidates"_L1).beginArray();
    if (poem.recognition) {
        for (const RecognitionCandidate& candidate : poem.recognition->candidates) {
            json.beginObject().key("pattern"_L1).string(candidate.patternName);
            json.key("score"_L1).number(candidate.score).endObject();
        }
    }
    json.endArray();
    json.key("fits"_L1).number(qint64(check.fits));
    if (tags.id)
        json.key("id"_L1).raw(*tags.id);
    json.key("judged"_L1).number(qint64(check.judged));
    json.key("lines"_L1).beginArray();
    for (std::size_t i = 0; i < check.sheet.lines.size(); ++i) {
        const SheetLine& slot = check.sheet.lines[i];
        json.beginObject().key("marks"_L1).string(slot.result).key("pattern"_L1).string(slot.pattern);
        json.key("rhymes"_L1).string(check.rhymes[i]).key("text"_L1).string(slot.text);
        json.key("tones"_L1).string(slot.tones).endObject();
    }
    json.endArray();
    if (poem.recognition)
        json.key("match"_L1).string(MatchWord(*poem.recognition));
    json.key("pattern"_L1).string(check.sheet.patternHeading);
    if (poem.recognition && !RecognitionReason(*poem.recognition).isEmpty())
        json.key("reason"_L1).string(RecognitionReason(*poem.recognition));
    json.key("recognised"_L1).boolean(poem.recognition.has_value());
    if (tags.rhyme)
        json.key("rhyme"_L1).string(*tags.rhyme);
    if (poem.verdict)
        WriteVerdictJson(json.key("verdict"_L1), *poem.verdict);
    return json.endObject().line();
}

QByteArray JsonErrorLine(QByteArrayView id, const QString& why)
{
    JsonWriter json;
    json.beginObject().key("error"_L1).string(why).key("id"_L1).raw(id);
    return json.endObject().line();
}

}  // namespace yinjian
