#include "desk/rhyme_desk_data.h"

namespace yinjian {

Result<RhymeDeskData> LoadRhymeDeskData(const QString& dataDir)
{
    Result<RhymeBookShelf> books = LoadRhymeBookShelf(dataDir);
    if (!books)
        return Failure(books.error());
    Result<CharacterUsage> usage = LoadCharacterUsage(dataDir);
    if (!usage)
        return Failure(usage.error());
    return RhymeDeskData{std::move(books).value(), std::move(usage).value()};
}

}  // namespace yinjian
