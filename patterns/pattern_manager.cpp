#include "patterns/pattern_manager.h"

#include "model/characters.h"

#include <utility>

namespace yinjian {

PatternManager::PatternManager(QString dataDir) : dataDir_(std::move(dataDir)) {}

Result<void> PatternManager::Open()
{
    currentPatternIndex_ = -1;
    library_ = {};
    Result<void> loaded = LoadPatternLibrary(library_, dataDir_);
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

Result<void> PatternManager::RewritePatterns(const std::function<Result<void>(std::vector<Pattern>&)>& change)
{
    // Every change starts from gl.dat as it is now, not from the copy read
    // when the window opened.
    PatternLibrary stored;
    if (Result<void> read = LoadPatternLibrary(stored, dataDir_); !read)
        return read;
    std::vector<Pattern> patterns = std::move(stored.patterns);
    if (Result<void> changed = change(patterns); !changed)
        return changed;
    if (Result<void> written = WritePatternLibrary(patterns, dataDir_); !written)
        return written;
    if (!LoadPatternLibrary(library_, dataDir_))
        library_.patterns = std::move(patterns);
    RedrawNameList();
    return {};
}

Result<void> PatternManager::AddPattern(const PatternBoxes& boxes)
{
    qsizetype currentAfter = -1;
    Result<void> added = RewritePatterns([&](std::vector<Pattern>& patterns) -> Result<void> {
        // Records without a name are dropped; the current pattern keeps being
        // the same pattern at its new position, or none if it was dropped.
        std::vector<Pattern> kept;
        for (qsizetype position = 0; position < static_cast<qsizetype>(patterns.size()); ++position) {
            const Pattern& pattern = patterns[static_cast<std::size_t>(position)];
            const QString name = TrimSpaces(pattern.name);
            if (name.isEmpty())
                continue;
            if (position == currentPatternIndex_)
                currentAfter = static_cast<qsizetype>(kept.size());
            kept.push_back({name, TrimSpaces(pattern.rhythmTable), TrimSpaces(pattern.modelText)});
        }
        kept.push_back(PatternFromBoxes(boxes));
        patterns = std::move(kept);
        return {};
    });
    if (added)
        currentPatternIndex_ = currentAfter;
    return added;
}

Result<void> PatternManager::ModifyPattern(const PatternBoxes& boxes)
{
    if (!HoldsCurrentPattern())
        return Failure(pattern_messages::NothingChosen);
    return RewritePatterns([&](std::vector<Pattern>& patterns) -> Result<void> {
        // gl.dat may have changed since the window last read it.
        if (currentPatternIndex_ >= static_cast<qsizetype>(patterns.size()))
            return Failure(pattern_messages::NothingChosen);
        patterns[static_cast<std::size_t>(currentPatternIndex_)] = PatternFromBoxes(boxes);
        return {};
    });
}

QString PatternManager::ModifyQuestion(const PatternBoxes& boxes) const
{
    const QString stored = library_.at(currentPatternIndex_).name;
    QString question = pattern_messages::ConfirmModify
                       + QStringLiteral("\n将改写格律库第%1个格律“%2”").arg(currentPatternIndex_ + 1).arg(stored);
    if (boxes.name != stored)
        question += QStringLiteral("，改名为“%1”").arg(boxes.name);
    return question + QStringLiteral("。");
}

QString PatternManager::DeleteQuestion() const
{
    return pattern_messages::ConfirmDelete
           + QStringLiteral("\n将删除格律库第%1个格律“%2”。")
                 .arg(currentPatternIndex_ + 1)
                 .arg(library_.at(currentPatternIndex_).name);
}

QString PatternManager::DeleteRefusal() const
{
    return HoldsCurrentPattern() ? QString() : pattern_messages::NothingChosen;
}

Result<void> PatternManager::DeletePattern()
{
    if (!HoldsCurrentPattern())
        return Failure(pattern_messages::NothingChosen);
    Result<void> deleted = RewritePatterns([&](std::vector<Pattern>& patterns) -> Result<void> {
        if (currentPatternIndex_ >= static_cast<qsizetype>(patterns.size()))
            return Failure(pattern_messages::NothingChosen);
        patterns.erase(patterns.begin() + currentPatternIndex_);
        return {};
    });
    if (deleted)
        currentPatternIndex_ = -1;
    return deleted;
}

}  // namespace yinjian
