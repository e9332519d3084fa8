#include "patterns/pattern_manager.h"

#include "model/characters.h"

#include <utility>

namespace yinjian {

namespace {

PatternCommandResult Failed(const Status& status)
{
    return {false, status.error};
}

}  // namespace

PatternManager::PatternManager(QString dataDir) : dataDir_(std::move(dataDir)) {}

Status PatternManager::Open()
{
    currentPatternIndex_ = -1;
    library_ = {};
    const Status loaded = LoadPatternLibrary(library_, dataDir_);
    RedrawNameList();
    return loaded;
}

QStringList PatternManager::SlotNames() const
{
    QStringList names;
    for (int slot = 0; slot < kSlotCount; ++slot)
        names.append(library_.at(firstShownIndex_ + slot).name);
    return names;
}

void PatternManager::RedrawNameList()
{
    firstShownIndex_ = 0;
    thumb_.MoveToTop();
}

void PatternManager::ScrollNameList()
{
    firstShownIndex_ = FirstShownIndexAt(thumb_.top(), library_.count());
}

bool PatternManager::MoveThumb(float pointerY)
{
    if (!thumb_.Move(pointerY))
        return false;
    ScrollNameList();
    return true;
}

void PatternManager::ScrollToShow(qsizetype firstShown)
{
    thumb_.MoveTo(ThumbTopShowing(firstShown, library_.count()));
    ScrollNameList();
}

PatternBoxes PatternManager::ShowPattern(int slot)
{
    return ShowPatternAt(firstShownIndex_ + slot);
}

PatternBoxes PatternManager::ShowPatternAt(qsizetype position)
{
    currentPatternIndex_ = position;
    const Pattern pattern = library_.at(currentPatternIndex_);
    return {pattern.name, BoxTextOf(pattern.rhythmTable), BoxTextOf(pattern.modelText)};
}

bool PatternManager::HoldsCurrentPattern() const
{
    return currentPatternIndex_ >= 0 && currentPatternIndex_ < library_.count();
}

PatternCommandResult PatternManager::AddPattern(const PatternBoxes& boxes)
{
    const Pattern added = PatternFromBoxes(boxes);
    PatternLibrary stored;
    if (const Status read = LoadPatternLibrary(stored, dataDir_); !read.ok())
        return Failed(read);

    // Records without a name are dropped; the current pattern keeps being
    // the same pattern at its new position, or none if it was dropped.
    std::vector<Pattern> kept;
    qsizetype currentAfter = -1;
    for (qsizetype position = 0; position < stored.count(); ++position) {
        const Pattern& pattern = stored.patterns[static_cast<std::size_t>(position)];
        const QString name = TrimSpaces(pattern.name);
        if (name.isEmpty())
            continue;
        if (position == currentPatternIndex_)
            currentAfter = static_cast<qsizetype>(kept.size());
        kept.push_back({name, TrimSpaces(pattern.rhythmTable), TrimSpaces(pattern.modelText)});
    }
    kept.push_back(added);

    if (const Status written = WritePatternLibrary(kept, dataDir_); !written.ok())
        return Failed(written);
    if (const Status reread = LoadPatternLibrary(library_, dataDir_); !reread.ok())
        return Failed(reread);
    currentPatternIndex_ = currentAfter;
    RedrawNameList();
    return {true, pattern_messages::Added};
}

PatternCommandResult PatternManager::ModifyPattern(const PatternBoxes& boxes)
{
    if (!HoldsCurrentPattern())
        return {false, pattern_messages::NothingChosen};
    std::vector<Pattern> modified = library_.patterns;
    modified[static_cast<std::size_t>(currentPatternIndex_)] = PatternFromBoxes(boxes);
    if (const Status written = WritePatternLibrary(modified, dataDir_); !written.ok())
        return Failed(written);
    library_.patterns = std::move(modified);
    RedrawNameList();
    return {true, pattern_messages::Modified};
}

PatternCommandResult PatternManager::DeletePattern(const std::function<bool(const QString& question)>& confirm)
{
    if (!HoldsCurrentPattern())
        return {false, pattern_messages::NothingChosen};
    if (!confirm(pattern_messages::ConfirmDelete))
        return {};

    PatternLibrary stored;
    if (const Status read = LoadPatternLibrary(stored, dataDir_); !read.ok())
        return Failed(read);
    if (currentPatternIndex_ >= stored.count())
        return {false, pattern_messages::NothingChosen};
    std::vector<Pattern> kept = std::move(stored.patterns);
    kept.erase(kept.begin() + currentPatternIndex_);

    if (const Status written = WritePatternLibrary(kept, dataDir_); !written.ok())
        return Failed(written);
    if (const Status reread = LoadPatternLibrary(library_, dataDir_); !reread.ok())
        return Failed(reread);
    RedrawNameList();
    currentPatternIndex_ = -1;
    return {true, pattern_messages::Deleted};
}

}  // namespace yinjian
