#include "cli/check_report.h"

#include "cli/judge_option.h"

#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

namespace yinjian {

namespace {

QString MatchWord(const Recognition& recognition)
{
    return recognition.tie ? u"tie"_s : recognition.poor ? u"poor"_s : u"clear"_s;
}

// "recognised 七绝·平起首句入韵 0.970, runner-up 七绝·仄起首句入韵 0.850",
// with "(tie)" or "(poor match)" after the first when it is one.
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

QJsonObject JsonReportFields(const CheckedPoem& poem)
{
    const PoemCheck& check = poem.check;
    QJsonArray lines;
    for (std::size_t i = 0; i < check.sheet.lines.size(); ++i) {
        const SheetLine& slot = check.sheet.lines[i];
        lines.append(QJsonObject{{u"text"_s, slot.text},
                                 {u"pattern"_s, slot.pattern},
                                 {u"tones"_s, slot.tones},
                                 {u"rhymes"_s, check.rhymes[i]},
                                 {u"marks"_s, slot.result}});
    }
    QJsonArray candidates;
    if (poem.recognition) {
        for (const RecognitionCandidate& candidate : poem.recognition->candidates)
            candidates.append(QJsonObject{{u"pattern"_s, candidate.patternName}, {u"score"_s, candidate.score}});
    }
    QJsonObject fields{{u"pattern"_s, check.sheet.patternHeading},
                       {u"recognised"_s, poem.recognition.has_value()},
                       {u"candidates"_s, candidates},
                       {u"lines"_s, lines},
                       {u"judged"_s, check.judged},
                       {u"fits"_s, check.fits}};
    if (poem.recognition)
        fields.insert(u"match"_s, MatchWord(*poem.recognition));
    if (poem.verdict)
        fields.insert(u"verdict"_s, VerdictJson(*poem.verdict));
    return fields;
}

QByteArray JsonLine(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

}  // namespace yinjian
