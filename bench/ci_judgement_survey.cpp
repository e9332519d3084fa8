// How the judgement fares on real Song ci and on the same ci with one fault
// put in: each ci is judged against every form of its tune, as a poet pastes
// it, and counts as 合律 when one form finds no fault; a fault put in counts
// as caught when no form finds the changed ci 合律. Three kinds of fault: a
// character of the other tone where both books fix the tone, 不 where they
// want a level one, and a rhyme of a section no rule lets rhyme with its
// run. Not a timing benchmark; run by tools/judgement/survey.sh.
//   ci_judgement_survey DATA_DIR SAMPLE_FILE [SEED]
// A sample line is "id<TAB>tune<TAB>form|…<TAB>line|…<TAB>position,…"
// (tools/judgement/ci_sample.js); the positions are those both books fix.
// SURVEY_FAILS prints the 出律 ci with their faults, SURVEY_MISSES the
// faults put in and not caught: read them on the tuning sample only.
// SURVEY_MIXES adds the pairs of sections the ci rhyme together.

#include "check/pattern_layout.h"
#include "check/rows_of_text.h"
#include "judgement/judgement.h"
#include "judgement/song_rhyme_mixes.h"
#include "model/pattern_library.h"
#include "survey_input.h"
#include "survey_readings.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <random>

using namespace yinjian;

namespace {

struct SampledCi {
    QString label;
    QStringList forms;
    QStringList lines;
    QList<int> fixedPositions;  // 1-based over the whole ci
};

struct Judged {
    Verdict verdict;
    QString form;
};

int Faults(const Verdict& verdict)
{
    return static_cast<int>(std::count_if(verdict.items.cbegin(), verdict.items.cend(),
                                          [](const VerdictItem& item) { return item.kind == VerdictItem::Fault; }));
}

QStringList RowsOf(const Pattern& pattern)
{
    QStringList rows = CutRhythmTable(pattern.rhythmTable);
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

// The form of the tune the ci fits best: fewest faults.
Judged JudgeBest(const QStringList& lines, const QStringList& forms, const QHash<QString, Pattern>& patterns,
                 const RhymeBooks& books)
{
    Judged best;
    int fewest = -1;
    for (const QString& name : forms) {
        const auto pattern = patterns.constFind(name);
        if (pattern == patterns.cend())
            continue;
        const QStringList rows = RowsOf(*pattern);
        Verdict verdict = JudgePoem(rows, LayAlongRows(rows, lines.join(u'\n')), books);
        const int faults = Faults(verdict);
        if (fewest < 0 || faults < fewest) {
            fewest = faults;
            best = {std::move(verdict), name};
            if (faults == 0)
                break;
        }
    }
    return best;
}

// The line and the column of the position-th character of the ci.
std::pair<int, int> Place(const QStringList& lines, int position)
{
    int counted = 0;
    for (int line = 0; line < lines.size(); ++line) {
        for (int column = 0; column < lines.at(line).size(); ++column) {
            if (!lines.at(line).at(column).isPunct() && ++counted == position)
                return {line, column};
        }
    }
    return {-1, -1};
}

// A rhyme position of the form: the row and the column of the laid line.
struct RhymePlace {
    int row = 0;
    int column = 0;
    Tone tone = Tone::None;
    int run = 0;  // rhymes of one tone in a row of the form share a run
};

QList<RhymePlace> RhymePlaces(const QStringList& rows, const QStringList& laid)
{
    QList<RhymePlace> places;
    int run = 0;
    Tone lastTone = Tone::None;
    for (int row = 0; row < rows.size() && row < laid.size(); ++row) {
        for (int position = 1; position <= rows.at(row).size(); ++position) {
            const QChar symbol = rows.at(row).at(position - 1);
            const Tone tone = symbol == QChar(u'△') ? Tone::Level : symbol == QChar(u'▲') ? Tone::Oblique
                                                                                          : Tone::None;
            if (tone == Tone::None)
                continue;
            if (tone != lastTone)
                ++run;
            lastTone = tone;
            const int column = CharacterColumn(laid.at(row), position);
            if (column < laid.at(row).size())
                places.append({row, column, tone, run});
        }
    }
    return places;
}

// What a character can rhyme under on the tone: its 词林正韵 sections and
// its Pingshui groups.
struct RhymeKeys {
    QSet<int> sections, groups;
};

RhymeKeys RhymeKeysOf(const RhymeBooks& books, const QString& character, Tone tone)
{
    RhymeKeys keys;
    for (const Reading& reading : books.readings.readingsOf(character)) {
        if (reading.tone == tone)
            keys.groups.insert(reading.group);
    }
    for (const Reading& reading : books.ciSections->readingsOf(character)) {
        if (reading.tone == tone)
            keys.sections.insert(reading.group);
    }
    return keys;
}

// Whether no rule can let the character rhyme with the run: no section of
// it equal or mixed by the Song poets with one of the run's, no Pingshui
// group shared.
bool RhymesWithNone(const RhymeKeys& character, const RhymeKeys& run)
{
    if (character.sections.isEmpty() || character.groups.intersects(run.groups))
        return false;
    for (const int section : character.sections) {
        for (const int other : run.sections) {
            if (section == other || SongPoetsMixedSections(section, other))
                return false;
        }
    }
    return true;
}

struct Figures {
    int judged = 0;
    int fits = 0;
    int injected = 0;
    int caught = 0;
    int buInjected = 0;
    int buCaught = 0;
    int injectedRhymes = 0;
    int caughtRhymes = 0;
    QMap<QString, int> faultRules, excusedRules;
    QMap<QString, int> failingByRule;  // 出律 ci with at least one fault of the rule
    QMap<QString, int> mixedSections;  // ci rhyming across a pair of sections, by rule
};

// The pair of 词林正韵 sections a ci rhyme item names: its own and its run's.
QString SectionPair(const VerdictItem& item)
{
    static const QRegularExpression pattern(QStringLiteral("属(第[^，]+部)，与.段韵脚.*（(第[^）]+部)）"));
    const QRegularExpressionMatch match = pattern.match(item.message);
    if (!match.hasMatch())
        return {};
    QStringList pair{match.captured(1), match.captured(2)};
    std::sort(pair.begin(), pair.end());
    return pair.join(u'/');
}

// Each pair of sections rhymed together, by the ci that do it (whatever rule
// excuses or faults it), beside what the two sections' shares of all such ci
// would give if the poets paired sections at random: a pair mixed several
// times that often is the poets' habit, not their slips or the texts' typos.
void PrintMixes(const QMap<QString, int>& mixes)
{
    QMap<QString, int> pairs;
    for (auto it = mixes.cbegin(); it != mixes.cend(); ++it)
        pairs[it.key().section(u' ', 0, 0)] += it.value();
    QMap<QString, int> ofSection;
    int total = 0;
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it) {
        for (const QString& section : it.key().split(u'/'))
            ofSection[section] += it.value();
        total += it.value();
    }
    QList<std::pair<double, QString>> rows;
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it) {
        const QStringList two = it.key().split(u'/');
        const double expected = double(ofSection.value(two.at(0))) * ofSection.value(two.at(1)) / (2.0 * total);
        rows.append({it.value() / expected, QStringLiteral("mix %1 %2 ci, %3 at random, ratio %4")
                                                .arg(it.key())
                                                .arg(it.value())
                                                .arg(expected, 0, 'f', 1)
                                                .arg(it.value() / expected, 0, 'f', 2)});
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& row : rows)
        Print(row.second);
}

void PrintFigures(const Figures& figures)
{
    const auto share = [](int part, int whole) {
        return QString::number(whole == 0 ? 0.0 : 100.0 * part / whole, 'f', 1);
    };
    Print(QStringLiteral("judged 合律: %1 of %2 (%3%)").arg(figures.fits).arg(figures.judged).arg(share(figures.fits, figures.judged)));
    Print(QStringLiteral("injected faults caught: %1 of %2 (%3%)")
              .arg(figures.caught)
              .arg(figures.injected)
              .arg(share(figures.caught, figures.injected)));
    Print(QStringLiteral("不 in a level slot caught: %1 of %2 (%3%)")
              .arg(figures.buCaught)
              .arg(figures.buInjected)
              .arg(share(figures.buCaught, figures.buInjected)));
    Print(QStringLiteral("injected rhyme faults caught: %1 of %2 (%3%)")
              .arg(figures.caughtRhymes)
              .arg(figures.injectedRhymes)
              .arg(share(figures.caughtRhymes, figures.injectedRhymes)));
    const auto printRules = [](const QString& heading, const QMap<QString, int>& rules) {
        QString text = heading;
        for (auto it = rules.cbegin(); it != rules.cend(); ++it)
            text += QStringLiteral(" %1 %2;").arg(it.key()).arg(it.value());
        Print(text);
    };
    printRules(QStringLiteral("faults by rule:"), figures.faultRules);
    printRules(QStringLiteral("出律 ci by rule:"), figures.failingByRule);
    printRules(QStringLiteral("excused by rule:"), figures.excusedRules);
    if (qEnvironmentVariableIsSet("SURVEY_MIXES"))
        PrintMixes(figures.mixedSections);
}

// Puts one fault at a time into a ci that was judged 合律, with the
// generator of that ci.
class FaultInjector {
public:
    FaultInjector(const QList<SampledCi>& sample, const QHash<QString, Pattern>& patterns, const RhymeBooks& books)
        : patterns_(patterns), books_(books)
    {
        // Characters of one tone only, from the sample itself, to put in.
        QList<QStringList> texts;
        for (const SampledCi& ci : sample)
            texts.append(ci.lines);
        oneTone_ = OneToneCharactersOf(books.readings, texts);
    }

    // The beginner's fault: 不, whose level reading is another word (否),
    // inside a clause where both books want a level tone.
    std::optional<QStringList> BuFault(const SampledCi& ci, std::mt19937& random) const
    {
        QList<std::pair<int, int>> places;
        for (const int position : ci.fixedPositions) {
            const auto [line, column] = Place(ci.lines, position);
            if (line < 0)
                continue;
            // Not a clause's end: a rhyme in 尤 takes 不 as 否, rightly.
            const bool clauseEnd = column + 1 == ci.lines.at(line).size() || ci.lines.at(line).at(column + 1).isPunct();
            if (books_.readings.tonesOf(ci.lines.at(line).mid(column, 1)) == Tone::Level && !clauseEnd)
                places.append({line, column});
        }
        if (places.isEmpty())
            return std::nullopt;
        const auto [line, column] = places.at(Pick(random, places.size()));
        QStringList changed = ci.lines;
        changed[line].replace(column, 1, QStringLiteral("不"));
        return changed;
    }

    // A character of one tone where both books fix the tone, replaced by
    // one of the other.
    std::optional<QStringList> ToneFault(const SampledCi& ci, std::mt19937& random) const
    {
        QList<std::pair<int, int>> places;
        for (const int position : ci.fixedPositions) {
            const auto [line, column] = Place(ci.lines, position);
            if (line >= 0 && IsOneTone(books_.readings.tonesOf(ci.lines.at(line).mid(column, 1))))
                places.append({line, column});
        }
        if (places.isEmpty())
            return std::nullopt;
        const auto [line, column] = places.at(Pick(random, places.size()));
        const Tone tone = books_.readings.tonesOf(ci.lines.at(line).mid(column, 1));
        const QStringList& pool = oneTone_.of(Opposite(tone));
        QStringList changed = ci.lines;
        changed[line].replace(column, 1, pool.at(Pick(random, pool.size())));
        return changed;
    }

    // A rhyme of the form the ci fits, replaced by a character of its tone
    // that no rule lets rhyme with the rest of its run; the ci laid along
    // the form's rows.
    std::optional<QStringList> RhymeFault(const QStringList& lines, const QString& form, std::mt19937& random) const
    {
        const auto pattern = patterns_.constFind(form);
        if (pattern == patterns_.cend() || !books_.ciSections)
            return std::nullopt;
        const QStringList rows = RowsOf(*pattern);
        QStringList laid = LayAlongRows(rows, lines.join(u'\n'));
        const QList<RhymePlace> places = RhymePlaces(rows, laid);
        if (places.isEmpty())
            return std::nullopt;
        const RhymePlace place = places.at(Pick(random, places.size()));
        RhymeKeys run;
        for (const RhymePlace& other : places) {
            if (other.run != place.run)
                continue;
            const RhymeKeys keys = RhymeKeysOf(books_, laid.at(other.row).mid(other.column, 1), place.tone);
            run.sections.unite(keys.sections);
            run.groups.unite(keys.groups);
        }
        const QStringList& pool = oneTone_.of(place.tone);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString candidate = pool.at(Pick(random, pool.size()));
            if (RhymesWithNone(RhymeKeysOf(books_, candidate, place.tone), run)) {
                laid[place.row].replace(place.column, 1, candidate);
                return laid;
            }
        }
        return std::nullopt;
    }

private:
    static qsizetype Pick(std::mt19937& random, qsizetype size)
    {
        return static_cast<qsizetype>(std::uniform_int_distribution<qsizetype>(0, size - 1)(random));
    }

    const QHash<QString, Pattern>& patterns_;
    const RhymeBooks& books_;
    OneToneCharacters oneTone_;
};

// Tallies the items of one ci's verdict into the figures.
void Tally(const Verdict& verdict, Figures& figures)
{
    QSet<QString> rulesOfCi, mixesOfCi;
    for (const VerdictItem& item : verdict.items) {
        if (const QString pair = SectionPair(item); !pair.isEmpty() && item.rule != QStringLiteral("诗韵同部"))
            mixesOfCi.insert(pair + u' ' + item.rule);
        if (item.kind == VerdictItem::Fault) {
            ++figures.faultRules[item.rule];
            rulesOfCi.insert(item.rule);
        } else if (item.kind == VerdictItem::Excused) {
            ++figures.excusedRules[item.rule];
        }
    }
    for (const QString& mix : mixesOfCi)
        ++figures.mixedSections[mix];
    if (!verdict.ok) {
        for (const QString& rule : rulesOfCi)
            ++figures.failingByRule[rule];
    }
}

void Survey(const QList<SampledCi>& sample, const QHash<QString, Pattern>& patterns, const RhymeBooks& books,
            unsigned seed)
{
    const FaultInjector injector(sample, patterns, books);
    // Each ci draws from its own generator, so that a ci judged otherwise
    // leaves the faults put into the others as they were.
    std::mt19937 random;
    Figures figures;
    const bool showFails = qEnvironmentVariableIsSet("SURVEY_FAILS");
    const bool showMisses = qEnvironmentVariableIsSet("SURVEY_MISSES");
    const auto tryFault = [&](const std::optional<QStringList>& changed, const SampledCi& ci, const QString& kind,
                              int& injected, int& caught) {
        if (!changed)
            return;
        ++injected;
        const Judged judged = JudgeBest(*changed, ci.forms, patterns, books);
        if (!judged.verdict.ok)
            ++caught;
        else if (showMisses)
            Print(QStringLiteral("missed %1%2 [%3] %4").arg(kind, ci.label, judged.form, changed->join(QString())));
    };
    for (const SampledCi& ci : sample) {
        std::seed_seq ciSeed{seed, static_cast<unsigned>(figures.judged)};
        random.seed(ciSeed);
        ++figures.judged;
        const Judged judged = JudgeBest(ci.lines, ci.forms, patterns, books);
        Tally(judged.verdict, figures);
        if (!judged.verdict.ok) {
            if (showFails) {
                Print(QStringLiteral("出律 %1 [%2] %3").arg(ci.label, judged.form, ci.lines.join(QString())));
                for (const VerdictItem& item : judged.verdict.items) {
                    if (item.kind == VerdictItem::Fault)
                        Print(QStringLiteral("    ") + item.message);
                }
            }
            continue;
        }
        ++figures.fits;
        tryFault(injector.BuFault(ci, random), ci, QStringLiteral("不 "), figures.buInjected, figures.buCaught);
        tryFault(injector.ToneFault(ci, random), ci, QString(), figures.injected, figures.caught);
        tryFault(injector.RhymeFault(ci.lines, judged.form, random), ci, QStringLiteral("rhyme "),
                 figures.injectedRhymes, figures.caughtRhymes);
    }
    PrintFigures(figures);
}

QList<SampledCi> ReadSample(const QString& path)
{
    QList<SampledCi> sample;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return sample;
    for (const QString& row : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = row.split(u'\t');
        if (fields.size() != 5)
            continue;
        SampledCi ci{fields.at(0) + u' ' + fields.at(1), fields.at(2).split(u'|'), fields.at(3).split(u'|'), {}};
        for (const QString& position : fields.at(4).split(u',', Qt::SkipEmptyParts))
            ci.fixedPositions.append(position.toInt());
        sample.append(ci);
    }
    return sample;
}

}  // namespace

int main(int argc, char** argv)
{
    std::optional<SurveyInput> input = ReadSurveyInput(argc, argv, "usage: ci_judgement_survey DATA_DIR SAMPLE_FILE [SEED]\n");
    if (!input)
        return 2;
    const PatternLibrary& library = input->library;
    const RhymeBooks* books = &input->books;
    const unsigned seed = input->seed;
    // The first pattern of a name, as the command line takes it.
    QHash<QString, Pattern> patterns;
    for (const Pattern& pattern : library.patterns) {
        if (!patterns.contains(pattern.name))
            patterns.insert(pattern.name, pattern);
    }
    const QList<SampledCi> sample = ReadSample(input->samplePath);
    if (sample.isEmpty()) {
        std::fputs("cannot read the sample\n", stderr);
        return 2;
    }
    Survey(sample, patterns, *books, seed);
    return 0;
}
