// How the judgement fares on real regulated Tang poems and on the same poems
// with one fault put in: the share judged 合律, and the share of injected
// faults it catches. Not a timing benchmark; run by tools/judgement/survey.sh.
//   judgement_survey DATA_DIR SAMPLE_FILE [SEED]
// A sample line is "author<TAB>title<TAB>line|line|…" (tools/judgement/sample.js).

#include "check/pattern_layout.h"
#include "judgement/judgement.h"
#include "model/pattern_library.h"
#include "survey_input.h"
#include "survey_readings.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>

using namespace yinjian;

namespace {

struct Poem {
    QString label;
    QStringList lines;
};

struct Judged {
    Verdict verdict;
    QString pattern;
};

// Rules whose faults SURVEY_WAIVE (comma-separated) asks to count as passing:
// what the share would be were those rules not part of 合律.
bool Passes(const Verdict& verdict)
{
    static const QStringList waived = qEnvironmentVariable("SURVEY_WAIVE").split(u',', Qt::SkipEmptyParts);
    return std::all_of(verdict.items.cbegin(), verdict.items.cend(), [](const VerdictItem& item) {
        return item.kind != VerdictItem::Fault || waived.contains(item.rule);
    });
}

int Count(const Verdict& verdict, VerdictItem::Kind kind)
{
    return static_cast<int>(std::count_if(verdict.items.cbegin(), verdict.items.cend(),
                                          [kind](const VerdictItem& item) { return item.kind == kind; }));
}

// The form's pattern that the poem fits best: fewest faults, then fewest
// excused deviations, then fewest notes.
Judged JudgeBest(const QStringList& lines, const QList<Pattern>& form, const RhymeBooks& books)
{
    Judged best;
    int bestCost = -1;
    for (const Pattern& pattern : form) {
        Verdict verdict = JudgePoem(CutRhythmTable(pattern.rhythmTable), lines, books);
        const int cost = Count(verdict, VerdictItem::Fault) * 1000 + Count(verdict, VerdictItem::Excused) * 10
                         + Count(verdict, VerdictItem::Note);
        if (bestCost < 0 || cost < bestCost) {
            bestCost = cost;
            best = {verdict, pattern.name};
        }
    }
    return best;
}

// The deciding reading of the literal check: the last one with a tone.
Tone LiteralTone(const ReadingIndex& readings, const QString& character)
{
    Tone tone = Tone::None;
    for (const Reading& reading : readings.readingsOf(character)) {
        if (reading.tone != Tone::None)
            tone = reading.tone;
    }
    return tone;
}

QString At(const QString& line, int position)
{
    return line.mid(position - 1, 1);
}

// Whether some reading of each character lets the line be a 律句 by the
// tones of its rhythm points: the second, fourth (and sixth) positions
// alternate, "二四（六）分明"; 王力's special form (仄仄)平平仄平仄, the
// 子类特殊形式 that stands for (仄仄)平平平仄仄, counts too. A character the
// dictionary does not list may be either.
bool IsRegulatedLine(const ReadingIndex& readings, const QString& line)
{
    const int length = static_cast<int>(line.size());
    const auto can = [&](int position, Tone tone) {
        const Tone tones = readings.tonesOf(At(line, position));
        return tones == Tone::None || Overlaps(tones, tone);
    };
    for (const Tone first : {Tone::Level, Tone::Oblique}) {
        bool alternates = true;
        Tone tone = first;
        for (int position = 2; position < length; position += 2, tone = Opposite(tone))
            alternates = alternates && can(position, tone);
        if (alternates)
            return true;
    }
    const int core = length - 5;
    constexpr Tone L = Tone::Level;
    constexpr Tone O = Tone::Oblique;
    return can(core + 2, L) && can(core + 3, O) && can(core + 4, L) && can(core + 5, O) && (length == 5 || can(2, O));
}

// 近体: every line but at most one a 律句 (王力《汉语诗律学》 sets 律句
// against the 古风, which shuns them); the poem's even lines already rhyme on
// level tones. Nothing of the judgement's finer rules (孤平, 拗救, 粘对)
// decides it, so the sample does not grade the judgement by itself.
bool IsRecentStyle(const ReadingIndex& readings, const QStringList& lines)
{
    const auto others = std::count_if(lines.cbegin(), lines.cend(),
                                      [&](const QString& line) { return !IsRegulatedLine(readings, line); });
    return others <= 1;
}

struct Forms {
    QMap<QString, QList<Pattern>> patterns;  // 五绝, 五律, 七绝, 七律
};

// The beginner's fault: 不, whose level reading is another word (否), put at
// a strict position that a level character holds in a poem that fits, but
// not at the fourth of the core of a couplet's first line, where an oblique
// is a 拗 the next line may rescue. Null when the poem has no such position.
std::optional<QStringList> WithBuInLevelSlot(const QStringList& lines, const ReadingIndex& readings,
                                             std::mt19937& random)
{
    const int length = static_cast<int>(lines.first().size());
    QList<std::pair<int, int>> places;
    for (int line = 0; line < lines.size(); ++line) {
        for (int position = 2; position < length; position += 2) {
            const bool twistable = line % 2 == 0 && position == length - 1;
            if (!twistable && readings.tonesOf(At(lines.at(line), position)) == Tone::Level)
                places.append({line, position});
        }
    }
    if (places.isEmpty())
        return std::nullopt;
    const auto [line, position] = places.at(std::uniform_int_distribution<qsizetype>(0, places.size() - 1)(random));
    QStringList mutated = lines;
    mutated[line].replace(position - 1, 1, QStringLiteral("不"));
    return mutated;
}

// Judges the poems and the same poems with one fault put in, and prints the
// figures; with SURVEY_FAILS, SURVEY_RULE=rule or SURVEY_MISSES set, the
// poems behind them too; with SURVEY_WAIVE=rule,… the figures as if those
// rules' faults passed.
void Survey(const QList<Poem>& poems, const Forms& forms, const RhymeBooks& books, unsigned seed)
{
    const ReadingIndex& readings = books.readings;
    // Characters of one tone only, from the sample itself, to put in.
    QList<QStringList> texts;
    for (const Poem& poem : poems)
        texts.append(poem.lines);
    const OneToneCharacters oneTone = OneToneCharactersOf(readings, texts);

    // Each poem draws from its own generator, so that a poem judged
    // otherwise leaves the faults put into the others as they were.
    std::mt19937 random;
    const auto pick = [&random](qsizetype size) {
        return static_cast<qsizetype>(std::uniform_int_distribution<qsizetype>(0, size - 1)(random));
    };
    int fits = 0;
    int toneInjected = 0, toneCaught = 0, rhymeInjected = 0, rhymeCaught = 0, buInjected = 0, buCaught = 0;
    QMap<QString, int> faultRules, excusedRules, noteRules;
    QMap<QString, int> failingPoems;  // poems 出律 with at least one fault of the rule
    QStringList misses;
    for (const Poem& poem : poems) {
        std::seed_seq poemSeed{seed, static_cast<unsigned>(&poem - poems.data())};
        random.seed(poemSeed);
        const int length = static_cast<int>(poem.lines.first().size());
        const QString form = QString(length == 5 ? u'五' : u'七') + (poem.lines.size() == 4 ? u'绝' : u'律');
        const Judged judged = JudgeBest(poem.lines, forms.patterns.value(form), books);
        for (const VerdictItem& item : judged.verdict.items) {
            QMap<QString, int>& rules = item.kind == VerdictItem::Fault     ? faultRules
                                        : item.kind == VerdictItem::Excused ? excusedRules
                                                                            : noteRules;
            ++rules[item.rule];
        }
        if (const QString rule = qEnvironmentVariable("SURVEY_RULE"); !rule.isEmpty()) {
            for (const VerdictItem& item : judged.verdict.items) {
                if (item.rule == rule)
                    Print(QStringLiteral("%1 %2 [%3] %4: %5").arg(rule, poem.label, judged.pattern, poem.lines.join(u'，'), item.message));
            }
        }
        if (!Passes(judged.verdict)) {
            QSet<QString> rulesOfPoem;
            for (const VerdictItem& item : judged.verdict.items) {
                if (item.kind == VerdictItem::Fault)
                    rulesOfPoem.insert(item.rule);
            }
            for (const QString& rule : rulesOfPoem)
                ++failingPoems[rule];
            ++failingPoems[rulesOfPoem.size() == 1 ? QStringLiteral("(one rule only)") : QStringLiteral("(several rules)")];
            if (qEnvironmentVariableIsSet("SURVEY_FAILS")) {
                Print(QStringLiteral("出律 %1 [%2] %3").arg(poem.label, judged.pattern, poem.lines.join(u'，')));
                for (const VerdictItem& item : judged.verdict.items) {
                    if (item.kind == VerdictItem::Fault)
                        Print(QStringLiteral("    ") + item.message);
                }
            }
            continue;
        }
        ++fits;

        // A strict position's character of one tone, replaced by one of the other.
        QList<std::pair<int, int>> places;
        for (int line = 0; line < poem.lines.size(); ++line) {
            for (int position = 2; position < length; position += 2) {
                if (IsOneTone(readings.tonesOf(At(poem.lines.at(line), position))))
                    places.append({line, position});
            }
        }
        if (!places.isEmpty()) {
            const auto [line, position] = places.at(pick(places.size()));
            const Tone tone = readings.tonesOf(At(poem.lines.at(line), position));
            const QStringList& pool = oneTone.of(Opposite(tone));
            QStringList mutated = poem.lines;
            mutated[line].replace(position - 1, 1, pool.at(pick(pool.size())));
            ++toneInjected;
            const Judged injected = JudgeBest(mutated, forms.patterns.value(form), books);
            if (!Passes(injected.verdict))
                ++toneCaught;
            else
                misses.append(QStringLiteral("平仄 %1: %2").arg(poem.label, mutated.join(u'，')));
        }

        if (const std::optional<QStringList> mutated = WithBuInLevelSlot(poem.lines, readings, random)) {
            ++buInjected;
            if (!Passes(JudgeBest(*mutated, forms.patterns.value(form), books).verdict))
                ++buCaught;
            else
                misses.append(QStringLiteral("不 %1: %2").arg(poem.label, mutated->join(u'，')));
        }

        // A rhyme replaced by a level character that shares no group with the
        // poem's other rhymes.
        QSet<int> rhymeGroups;
        for (qsizetype i = 1; i < poem.lines.size(); i += 2)
            rhymeGroups += LevelGroupsOf(readings, poem.lines.at(i).right(1));
        QStringList pool;
        for (const QString& character : oneTone.level) {
            if (!LevelGroupsOf(readings, character).intersects(rhymeGroups))
                pool.append(character);
        }
        const int line = static_cast<int>(2 * pick(poem.lines.size() / 2) + 1);
        QStringList mutated = poem.lines;
        mutated[line].replace(length - 1, 1, pool.at(pick(pool.size())));
        ++rhymeInjected;
        const Judged injected = JudgeBest(mutated, forms.patterns.value(form), books);
        if (!Passes(injected.verdict))
            ++rhymeCaught;
        else
            misses.append(QStringLiteral("押韵 %1: %2").arg(poem.label, mutated.join(u'，')));
    }

    const auto share = [](int part, int whole) { return QString::number(whole == 0 ? 0.0 : 100.0 * part / whole, 'f', 1); };
    Print(QStringLiteral("judged 合律: %1 of %2 (%3%)").arg(fits).arg(poems.size()).arg(share(fits, static_cast<int>(poems.size()))));
    Print(QStringLiteral("tone faults caught: %1 of %2 (%3%)").arg(toneCaught).arg(toneInjected).arg(share(toneCaught, toneInjected)));
    Print(QStringLiteral("rhyme faults caught: %1 of %2 (%3%)").arg(rhymeCaught).arg(rhymeInjected).arg(share(rhymeCaught, rhymeInjected)));
    Print(QStringLiteral("不 in a level slot caught: %1 of %2 (%3%)").arg(buCaught).arg(buInjected).arg(share(buCaught, buInjected)));
    Print(QStringLiteral("all injected faults caught: %1 of %2 (%3%)")
              .arg(toneCaught + rhymeCaught)
              .arg(toneInjected + rhymeInjected)
              .arg(share(toneCaught + rhymeCaught, toneInjected + rhymeInjected)));
    const auto printRules = [](const QString& heading, const QMap<QString, int>& rules) {
        QString text = heading;
        for (auto it = rules.cbegin(); it != rules.cend(); ++it)
            text += QStringLiteral(" %1 %2;").arg(it.key()).arg(it.value());
        Print(text);
    };
    printRules(QStringLiteral("faults by rule:"), faultRules);
    printRules(QStringLiteral("出律 poems by rule:"), failingPoems);
    printRules(QStringLiteral("excused by rule:"), excusedRules);
    printRules(QStringLiteral("notes by rule:"), noteRules);
    if (qEnvironmentVariableIsSet("SURVEY_MISSES")) {
        for (const QString& miss : misses)
            Print(QStringLiteral("missed ") + miss);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    std::optional<SurveyInput> input = ReadSurveyInput(argc, argv, "usage: judgement_survey DATA_DIR SAMPLE_FILE [SEED]\n");
    if (!input)
        return 2;
    const PatternLibrary& library = input->library;
    const RhymeBooks* books = &input->books;
    const unsigned seed = input->seed;
    Forms forms;
    for (const Pattern& pattern : library.patterns) {
        const QString form = pattern.name.left(2);
        if (pattern.name.size() > 2 && pattern.name.at(2) == u'·' && (form.endsWith(u'绝') || form.endsWith(u'律')))
            forms.patterns[form].append(pattern);
    }
    const ReadingIndex& readings = books->readings;

    QFile file(input->samplePath);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fputs("cannot read the sample\n", stderr);
        return 2;
    }
    // Regulated verse rhymes on level tones: poems whose even lines do not
    // all end on a level character (as the literal check reads it) are 古体.
    QList<Poem> levelRhymed;
    QList<Poem> recentStyle;
    int shaped = 0;
    for (const QString& row : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = row.split(u'\t');
        if (fields.size() != 3)
            continue;
        ++shaped;
        Poem poem{fields.at(0) + QStringLiteral("《") + fields.at(1) + QStringLiteral("》"), fields.at(2).split(u'|')};
        bool levelRhymes = true;
        for (qsizetype i = 1; i < poem.lines.size(); i += 2)
            levelRhymes = levelRhymes && LiteralTone(readings, poem.lines.at(i).right(1)) == Tone::Level;
        if (!levelRhymes)
            continue;
        levelRhymed.append(poem);
        if (IsRecentStyle(readings, poem.lines))
            recentStyle.append(poem);
    }

    const bool recentOnly = qEnvironmentVariableIsSet("SURVEY_RECENT");
    Print(QStringLiteral("shape sample: %1 poems; rhyming on level tones (judged): %2").arg(shaped).arg(levelRhymed.size()));
    if (!recentOnly)
        Survey(levelRhymed, forms, *books, seed);
    Print(QStringLiteral("近体 sample (all lines but one 律句): %1 poems").arg(recentStyle.size()));
    Survey(recentStyle, forms, *books, seed);
    return 0;
}
