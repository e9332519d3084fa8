// How the judgement fares on real Song ci and on the same ci with one fault
// put in: each ci is judged against every form of its tune, as a poet pastes
// it, and counts as 合律 when one form finds no fault; a fault put in counts
// as caught when no form finds the changed ci 合律. Not a timing benchmark;
// run by tools/judgement/survey.sh.
//   ci_judgement_survey DATA_DIR SAMPLE_FILE [SEED]
// A sample line is "id<TAB>tune<TAB>form|…<TAB>line|…<TAB>position,…"
// (tools/judgement/ci_sample.js); the positions are those both books fix.
// SURVEY_FAILS prints the 出律 ci with their faults, SURVEY_MISSES the
// faults put in and not caught: read them on the tuning sample only.

#include "survey_input.h"
#include "survey_readings.h"
#include "model/pattern_library.h"
#include "judgement/judgement.h"
#include "check/pattern_layout.h"
#include "check/rows_of_text.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <cstdio>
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

struct Figures {
    int judged = 0;
    int fits = 0;
    int injected = 0;
    int caught = 0;
    int buInjected = 0;
    int buCaught = 0;
    QMap<QString, int> faultRules, excusedRules;
    QMap<QString, int> failingByRule;  // 出律 ci with at least one fault of the rule
};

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
    const auto printRules = [](const QString& heading, const QMap<QString, int>& rules) {
        QString text = heading;
        for (auto it = rules.cbegin(); it != rules.cend(); ++it)
            text += QStringLiteral(" %1 %2;").arg(it.key()).arg(it.value());
        Print(text);
    };
    printRules(QStringLiteral("faults by rule:"), figures.faultRules);
    printRules(QStringLiteral("出律 ci by rule:"), figures.failingByRule);
    printRules(QStringLiteral("excused by rule:"), figures.excusedRules);
}

void Survey(const QList<SampledCi>& sample, const QHash<QString, Pattern>& patterns, const RhymeBooks& books,
            unsigned seed)
{
    const ReadingIndex& readings = books.readings;
    // Characters of one tone only, from the sample itself, to put in.
    QList<QStringList> texts;
    for (const SampledCi& ci : sample)
        texts.append(ci.lines);
    const OneToneCharacters oneTone = OneToneCharactersOf(readings, texts);
    // Each ci draws from its own generator, so that a ci judged otherwise
    // leaves the faults put into the others as they were.
    std::mt19937 random;
    const auto pick = [&random](qsizetype size) {
        return static_cast<qsizetype>(std::uniform_int_distribution<qsizetype>(0, size - 1)(random));
    };

    Figures figures;
    const bool showFails = qEnvironmentVariableIsSet("SURVEY_FAILS");
    const bool showMisses = qEnvironmentVariableIsSet("SURVEY_MISSES");
    for (const SampledCi& ci : sample) {
        std::seed_seq ciSeed{seed, static_cast<unsigned>(figures.judged)};
        random.seed(ciSeed);
        ++figures.judged;
        const Judged judged = JudgeBest(ci.lines, ci.forms, patterns, books);
        QSet<QString> rulesOfCi;
        for (const VerdictItem& item : judged.verdict.items) {
            if (item.kind == VerdictItem::Fault) {
                ++figures.faultRules[item.rule];
                rulesOfCi.insert(item.rule);
            } else if (item.kind == VerdictItem::Excused) {
                ++figures.excusedRules[item.rule];
            }
        }
        if (!judged.verdict.ok) {
            for (const QString& rule : rulesOfCi)
                ++figures.failingByRule[rule];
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

        // A character of one tone where both books fix the tone, replaced by one of the other.
        QList<std::pair<int, int>> places;
        QList<std::pair<int, int>> levelPlaces;
        for (const int position : ci.fixedPositions) {
            const auto [line, column] = Place(ci.lines, position);
            const Tone tones = line >= 0 ? readings.tonesOf(ci.lines.at(line).mid(column, 1)) : Tone::None;
            if (IsOneTone(tones))
                places.append({line, column});
            // Not a clause's end: a rhyme in 尤 takes 不 as 否, rightly.
            const bool clauseEnd = line >= 0
                                   && (column + 1 == ci.lines.at(line).size() || ci.lines.at(line).at(column + 1).isPunct());
            if (tones == Tone::Level && !clauseEnd)
                levelPlaces.append({line, column});
        }
        // The beginner's fault: 不, whose level reading is another word (否),
        // inside a clause where both books want a level tone.
        if (!levelPlaces.isEmpty()) {
            const auto [line, column] = levelPlaces.at(pick(levelPlaces.size()));
            QStringList changed = ci.lines;
            changed[line].replace(column, 1, QStringLiteral("不"));
            ++figures.buInjected;
            if (!JudgeBest(changed, ci.forms, patterns, books).verdict.ok)
                ++figures.buCaught;
            else if (showMisses)
                Print(QStringLiteral("missed 不 %1 %2").arg(ci.label, changed.join(QString())));
        }
        if (places.isEmpty())
            continue;
        const auto [line, column] = places.at(pick(places.size()));
        const Tone tone = readings.tonesOf(ci.lines.at(line).mid(column, 1));
        const QStringList& pool = oneTone.of(Opposite(tone));
        QStringList changed = ci.lines;
        changed[line].replace(column, 1, pool.at(pick(pool.size())));
        ++figures.injected;
        const Judged injected = JudgeBest(changed, ci.forms, patterns, books);
        if (!injected.verdict.ok)
            ++figures.caught;
        else if (showMisses)
            Print(QStringLiteral("missed %1 [%2] %3").arg(ci.label, injected.form, changed.join(QString())));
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
