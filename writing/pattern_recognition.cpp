#include "writing/pattern_recognition.h"

#include "check/pattern_layout.h"
#include "model/tune_index.h"
#include "recognition/poem_shape.h"
#include "recognition/recognition.h"
#include "rhymebook/rhyme_book_shelf.h"
#include "rhymebook/tone_table.h"
#include "writing/lines_along_pattern.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace yinjian {

namespace {

QString Score(double score)
{
    return QString::number(score, 'f', 2);
}

QString Verdict(const Recognition& recognition)
{
    const RecognitionCandidate& best = recognition.candidates.front();
    const RecognitionCandidate* second = recognition.candidates.size() > 1 ? &recognition.candidates.at(1) : nullptr;
    if (recognition.tie && best.score == second->score) {
        return u"“%1”与“%2”相合的程度一样（%3），认不准是哪一个，先排出了“%1”。"_s.arg(
            best.patternName, second->patternName, Score(best.score));
    }
    if (recognition.tie) {
        return u"“%1”（%2）与“%3”（%4）相合的程度相近，认不准是哪一个，先排出了“%1”。"_s.arg(
            best.patternName, Score(best.score), second->patternName, Score(second->score));
    }
    if (recognition.poor)
        return u"格律库里没有与这首诗相合的格律；最接近的是“%1”（%2），先排出了它，请核对。"_s.arg(best.patternName, Score(best.score));
    QString words = u"这首诗是“%1”（%2）"_s.arg(best.patternName, Score(best.score));
    if (second)
        words += u"，其次是“%1”（%2）"_s.arg(second->patternName, Score(second->score));
    const QString reason = RecognitionReason(recognition);
    return words + (reason.isEmpty() ? QString() : u"：%1"_s.arg(reason)) + u"。"_s;
}

}  // namespace

Result<QString> LayRecognisedPattern(WritingState& state, const QString& dataDir)
{
    QStringList lines;
    for (const SheetLine& slot : state.sheet.lines)
        lines.append(slot.text);
    const QString text = lines.join(u'\n');

    const Result<RhymeBookShelf> shelf = LoadRhymeBookShelf(dataDir, {.required = {RhymeBook::Pingshui}});
    if (!shelf)
        return Failure(shelf.error());
    Result<TuneIndex> tunes = LoadTuneIndex(dataDir);
    if (!tunes)
        return Failure(tunes.error());
    const PatternRecogniser recogniser(state.patterns.patterns, std::move(*tunes));
    const PoemShape poem = ShapeOfPoem(text);
    if (poem.length() == 0)
        return u"写作栏里还没有字，无从识别格律。"_s;
    const Recognition recognition = recogniser.recognise(poem, ToneTable::FromDictionary(shelf->book(RhymeBook::Pingshui).dictionary));
    if (recognition.noChineseText)
        return u"写作栏里没有汉字，无从识别格律。"_s;
    if (recognition.candidates.isEmpty())
        return u"格律库里没有与这首诗相合的格律。"_s;

    const RecognitionCandidate& best = recognition.candidates.front();
    Pattern laid{best.patternName, best.rhythmTable, QString()};
    for (const Pattern& pattern : state.patterns.patterns) {
        if (pattern.name == best.patternName && pattern.rhythmTable == best.rhythmTable) {
            laid = pattern;
            break;
        }
    }
    LayPattern(state.sheet, laid);
    LayLinesAlongPattern(state.sheet);
    return Verdict(recognition);
}

}  // namespace yinjian
