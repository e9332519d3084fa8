#pragma once

#include "model/result.h"
#include "rhymebook/character_usage.h"
#include "rhymebook/rhyme_book_shelf.h"

#include <QString>

namespace yinjian {

// Everything the rhyme desk consults, loaded once when it opens.
struct RhymeDeskData {
    RhymeBookShelf books;
    CharacterUsage usage;
};

Result<RhymeDeskData> LoadRhymeDeskData(const QString& dataDir);

}  // namespace yinjian
