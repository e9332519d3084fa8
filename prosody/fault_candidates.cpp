#include "prosody/fault_candidates.h"

#include "model/symbols.h"
#include "prosody/marking.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace yinjian {

namespace {

// The characters of a line as the check counts its positions.
QList<QString> MarkedCharacters(const QString& line)
{
    QList<QString> characters;
    for (const char32_t codePoint : CleanLine(line, MarkingPass::Tone).toUcs4()) {
        const char32_t units[] = {codePoint};
        characters.append(QString::fromUcs4(units, 1));
    }
    return characters;
}

int DecidingGroup(const RhymeDictionary::Answer& answer, RhymeBook book)
{
    return book == RhymeBook::Pingshui ? answer.pingshuiGroup : answer.newRhymeGroup;
}

// A line written in traditional forms holds a character that folds to
// another (simplified) one.
bool WrittenInTraditional(const QList<QString>& line, const CharacterUsage& usage)
{
    return std::any_of(line.cbegin(), line.cend(), [&usage](const QString& character) {
        return usage.folded(character.front()) != character.front();
    });
}

}  // namespace

QStringList FaultCandidates(const FaultSpot& spot, const RhymeBooks& books, RhymeBook book,
                            const CharacterUsage& usage, int limit)
{
    const QList<QString> line = MarkedCharacters(spot.line);
    const qsizetype at = spot.position - 1;
    if (at < 0 || at >= line.size())
        return {};
    const QString left = at > 0 ? line.at(at - 1) : QString();
    const QString right = at + 1 < line.size() ? line.at(at + 1) : QString();
    const bool traditional = WrittenInTraditional(line, usage);

    struct Candidate {
        const QString* character;
        quint32 beside;  // uses beside the neighbours
        quint32 use;
        bool inLineScript;
    };
    std::vector<Candidate> candidates;
    const LoadedRhymeBook& loaded = books.book(book);
    for (const QString& character : loaded.characters) {
        if (character == line.at(at))
            continue;
        const quint32 use = usage.frequency(character);
        if (use == 0)
            continue;
        const RhymeDictionary::Answer answer = loaded.dictionary.answerFor(character);
        if (answer.tone != spot.tone || (spot.rhymeGroup != 0 && DecidingGroup(answer, book) != spot.rhymeGroup))
            continue;
        const quint32 beside = (left.isEmpty() ? 0 : usage.pairCount(left, character))
                               + (right.isEmpty() ? 0 : usage.pairCount(character, right));
        const bool simplified = usage.folded(character.front()) == character.front();
        candidates.push_back({&character, beside, use, simplified != traditional});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.beside != b.beside)
            return a.beside > b.beside;
        if (a.use != b.use)
            return a.use > b.use;
        return a.inLineScript && !b.inLineScript;
    });

    // One form of each character: the counts of its forms are one.
    QStringList chosen;
    QSet<QChar> foldsTaken;
    for (const Candidate& candidate : candidates) {
        if (chosen.size() >= limit)
            break;
        const QChar folded = usage.folded(candidate.character->front());
        if (foldsTaken.contains(folded))
            continue;
        foldsTaken.insert(folded);
        chosen.append(*candidate.character);
    }
    return chosen;
}

std::optional<FaultSpot> FaultSpotOnSheet(const Sheet& sheet, int line, int position,
                                          const RhymeBooks& books, RhymeBook book)
{
    if (line < 0 || line >= kSheetLines || position < 1)
        return std::nullopt;
    const QList<QString> characters = MarkedCharacters(sheet.lines[static_cast<std::size_t>(line)].text);
    if (position > characters.size())
        return std::nullopt;
    const RhymeDictionary& dictionary = books.book(book).dictionary;
    const QString& pattern = sheet.lines[static_cast<std::size_t>(line)].pattern;
    const QChar symbol = position <= pattern.size() ? pattern.at(position - 1) : QChar();

    FaultSpot spot{sheet.lines[static_cast<std::size_t>(line)].text, position, 0, 0};
    if (symbol == sym::Level || symbol == sym::LevelRhyme)
        spot.tone = 1;
    else if (symbol == sym::Oblique || symbol == sym::ObliqueRhyme)
        spot.tone = 2;
    else
        spot.tone = dictionary.answerFor(characters.at(position - 1)).tone == 1 ? 2 : 1;

    if (symbol != sym::LevelRhyme && symbol != sym::ObliqueRhyme)
        return spot;
    // The group most other rhyme positions of the same tone share; the
    // earliest of equally shared groups.
    QHash<int, int> votes;
    int best = 0;
    for (int other = 0; other < kSheetLines; ++other) {
        const SheetLine& slot = sheet.lines[static_cast<std::size_t>(other)];
        const QList<QString> written = MarkedCharacters(slot.text);
        for (qsizetype k = 0; k < slot.pattern.size() && k < written.size(); ++k) {
            if (slot.pattern.at(k) != symbol || (other == line && k == position - 1))
                continue;
            const int group = DecidingGroup(dictionary.answerFor(written.at(k)), book);
            if (group == 0)
                continue;
            const int count = ++votes[group];
            if (best == 0 || count > votes.value(best))
                best = group;
        }
    }
    spot.rhymeGroup = best;
    return spot;
}

std::optional<LineSpan> SpanOfPosition(const QString& line, int position)
{
    const QList<uint> marked = CleanLine(line, MarkingPass::Tone).toUcs4();
    if (position < 1 || position > marked.size())
        return std::nullopt;
    const QList<uint> wanted = marked.first(position);
    // The shortest beginning of the line that marks as the first `position`
    // characters ends with the character at that position.
    for (qsizetype end = 1; end <= line.size(); ++end) {
        if (line.at(end - 1).isHighSurrogate())
            continue;
        if (CleanLine(line.left(end), MarkingPass::Tone).toUcs4() == wanted) {
            const qsizetype length = line.at(end - 1).isLowSurrogate() ? 2 : 1;
            return LineSpan{end - length, length};
        }
    }
    return std::nullopt;
}

}  // namespace yinjian
