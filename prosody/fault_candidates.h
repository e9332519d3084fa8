#pragma once

#include "model/sheet.h"
#include "prosody/character_usage.h"
#include "prosody/rhyme_books.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace yinjian {

// A position of a poem that a better character could fill.
struct FaultSpot {
    QString line;        // the line as marked: one position per character
    int position = 0;    // from 1
    int tone = 0;        // the tone wanted there: 1 level, 2 oblique
    int rhymeGroup = 0;  // at a rhyme position, the poem's group; 0 elsewhere
};

// Up to `limit` characters that the book reads with the wanted tone (and
// group), as the literal check reads them, so that each would pass there:
// the ones the Tang and Song poems use most often beside the spot's left
// and right neighbours first (the words the candidate would make), then the
// most used. One form of each character: the simplified one, unless the
// line is written in traditional forms.
QStringList FaultCandidates(const FaultSpot& spot, const RhymeBooks& books, RhymeBook book,
                            const CharacterUsage& usage, int limit = 20);

// The spot of a fault at line slot `line` (from 0), position `position`
// (from 1) of the sheet's written lines, judged with `book`: the tone the
// pattern symbol wants there (where the pattern leaves it free, the other
// tone than the character's own), and at a rhyme position (△ ▲) the group
// most other rhyme positions of that tone share. Nothing when the position
// holds no character.
std::optional<FaultSpot> FaultSpotOnSheet(const Sheet& sheet, int line, int position,
                                          const RhymeBooks& books, RhymeBook book);

// Where the character at a marked position stands in the line as written
// (in UTF-16 code units), so it can be replaced there.
struct LineSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};
std::optional<LineSpan> SpanOfPosition(const QString& line, int position);

}  // namespace yinjian
