#pragma once

#include "rhymebook/character_usage.h"
#include "rhymebook/rhyme_book_shelf.h"
#include "rhymebook/tone.h"

#include <QList>
#include <QStringList>

namespace yinjian {

// The characters one group of a book lists with the given tone (or Either),
// as a rhyme book lays them out for a poet: the most used first (by how often
// the Tang and Song poems use them), each with its other forms of the same
// group beside it, the simplified one first (东 東). A character listed in
// several groups stands in each. Equally used characters keep the book's
// order.
QList<QStringList> ListRhymeGroup(const RhymeBookShelf& books, const CharacterUsage& usage, RhymeBook book, int group,
                                  Tone tone);

}  // namespace yinjian
