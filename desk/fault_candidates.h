#pragma once

#include "rhymebook/character_usage.h"
#include "rhymebook/rhyme_book_shelf.h"
#include "rhymebook/tone.h"

#include <QString>
#include <QStringList>

namespace yinjian {

// A position of a poem that a better character could fill.
struct FaultSpot {
    QString written;  // the character there now
    QString left;     // its neighbours within the phrase, empty at either end
    QString right;
    Tone tone = Tone::Either;  // the tone wanted there
    int rhymeGroup = 0;        // the group of the book a rhyme must join, 0 none
    int ciSection = 0;         // the 词林正韵 section a ci rhyme must join, 0 none
};

// Up to `limit` characters that the book (one the literal check uses) reads
// with the wanted tone and group, as the literal check reads them, so that
// each would pass there, and that the ci sections list in the wanted
// section; never a 异读 character for its rare reading unless the
// neighbours make that reading's word. The ones the Tang and Song poems use
// most often beside the spot's neighbours first (the words the candidate
// would make), then the most used. One form of each character: the simplified
// one, unless the line is written in traditional forms.
QStringList FaultCandidates(const FaultSpot& spot, const RhymeBookShelf& books, RhymeBook book,
                            const CharacterUsage& usage, int limit = 20);

}  // namespace yinjian
