#include "desk/fault_candidates.h"

#include <QSet>

#include <algorithm>

namespace yinjian {

namespace {

// A spot written in traditional forms holds a character that folds to
// another (simplified) one.
bool WrittenInTraditional(const FaultSpot& spot, const CharacterUsage& usage)
{
    for (const QString* character : {&spot.written, &spot.left, &spot.right}) {
        if (!character->isEmpty() && usage.folded(character->front()) != character->front())
            return true;
    }
    return false;
}

// Some reading of the character in the section, of the wanted tone.
bool InCiSection(const RhymeBookShelf& books, const QString& character, int section, Tone tone)
{
    if (!books.has(RhymeBook::CiLin))
        return true;
    const QList<Reading> readings = books.book(RhymeBook::CiLin).readings.readingsOf(character);
    return std::any_of(readings.cbegin(), readings.cend(), [&](const Reading& reading) {
        return reading.group == section && (tone == Tone::Either || reading.tone == tone);
    });
}

// A 异读 character whose wanted tone is its rare reading, and whose word
// for that reading the spot's neighbours do not make.
bool IsRareReading(const RhymeBookShelf& books, const QString& character, const FaultSpot& spot)
{
    const PolyphoneStanding standing = books.standings().standingOf(character);
    if (spot.tone == Tone::Either || standing.rareTone() != spot.tone)
        return false;
    return standing.rareWordAt(spot.left + character + spot.right, spot.left.size()).isEmpty();
}

}  // namespace

QStringList FaultCandidates(const FaultSpot& spot, const RhymeBookShelf& books, RhymeBook book,
                            const CharacterUsage& usage, int limit)
{
    const bool traditional = WrittenInTraditional(spot, usage);
    const QChar writtenFolded = spot.written.isEmpty() ? QChar() : usage.folded(spot.written.front());

    struct Candidate {
        const QString* character;
        quint32 beside;  // uses beside the neighbours
        quint32 use;
        bool inLineScript;
    };
    std::vector<Candidate> candidates;
    const LoadedRhymeBook& loaded = books.book(book);
    for (const QString& character : loaded.characters) {
        if (character == spot.written || usage.folded(character.front()) == writtenFolded)
            continue;
        const quint32 use = usage.frequency(character);
        if (use == 0)
            continue;
        // The standings are of the Pingshui readings; the Mandarin books have their own tones.
        if (book == RhymeBook::Pingshui && IsRareReading(books, character, spot))
            continue;
        const RhymeDictionary::Answer answer = loaded.dictionary.answerFor(character);
        if ((spot.tone != Tone::Either && answer.tone != spot.tone)
            || (spot.rhymeGroup != 0 && answer.groupIn(SystemOf(book)) != spot.rhymeGroup)
            || (spot.ciSection != 0 && !InCiSection(books, character, spot.ciSection, spot.tone))) {
            continue;
        }
        const quint32 beside = (spot.left.isEmpty() ? 0 : usage.pairCount(spot.left, character))
                               + (spot.right.isEmpty() ? 0 : usage.pairCount(character, spot.right));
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

}  // namespace yinjian
