#include "patterns/pattern_manager.h"

#include "model/characters.h"
#include "model/opened_record.h"

#include <algorithm>
#include <utility>

namespace yinjian {

PatternManager::PatternManager(QString dataDir, std::function<PatternKeySources()> keySources)
    : dataDir_(std::move(dataDir)), keySources_(std::move(keySources))
{
}

Result<void> PatternManager::Open()
{
    library_ = {};
    TakePattern(-1);
    Result<void> loaded = LoadPatternLibrary(library_, dataDir_);
    RedrawNameList();
    return loaded;
}

QStringList PatternManager::SlotNames() const
{
    QStringList names;
    if (searching()) {
        const QStringList found = FoundPatternNames(*matches_, [this](qsizetype position) { return library_.at(position).name; });
        for (int slot = 0; slot < kSlotCount; ++slot)
            names.append(firstMatchShown_ + slot < found.size() ? found.at(firstMatchShown_ + slot) : QString());
        return names;
    }
    for (int slot = 0; slot < kSlotCount; ++slot)
        names.append(library_.at(firstShownIndex_ + slot).name);
    return names;
}

void PatternManager::PrepareSearch()
{
    if (!search_)
        search_.emplace(PatternSearchKeysOf(library_, keySources_ ? keySources_() : PatternKeySources()));
}

void PatternManager::Search(const QString& query)
{
    query_ = query;
    if (query.trimmed().isEmpty()) {
        matches_.reset();
        RedrawNameList();
        return;
    }
    PrepareSearch();
    matches_ = search_->Find(query);
    firstMatchShown_ = 0;
}

qsizetype PatternManager::listCount() const
{
    return searching() ? matches_->size() : library_.count();
}

qsizetype PatternManager::listFirstShown() const
{
    return searching() ? firstMatchShown_ : firstShownIndex_;
}

void PatternManager::ScrollListTo(qsizetype firstShown)
{
    if (searching())
        firstMatchShown_ = std::clamp<qsizetype>(firstShown, 0, std::max<qsizetype>(0, matches_->size() - 1));
    else
        ScrollToShow(firstShown);
}

float PatternManager::thumbTop() const
{
    return searching() ? ThumbTopShowing(firstMatchShown_, matches_->size()) : thumb_.top();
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
    if (!searching())
        return ShowPatternAt(firstShownIndex_ + slot);
    const qsizetype shown = firstMatchShown_ + slot;
    return ShowPatternAt(shown < matches_->size() ? matches_->at(shown).position : -1);
}

PatternBoxes PatternManager::ShowPatternAt(qsizetype position)
{
    TakePattern(position);
    const Pattern& pattern = currentAsRead_;
    return {pattern.name, BoxTextOf(pattern.rhythmTable), BoxTextOf(pattern.modelText)};
}

void PatternManager::TakePattern(qsizetype position)
{
    currentPatternIndex_ = position;
    currentAsRead_ = library_.at(position);
}

Result<std::size_t> PatternManager::FindCurrentPattern(const std::vector<Pattern>& patterns,
                                                       const QString& notDone) const
{
    const std::optional<std::size_t> found = FindOpenedRecord(patterns, currentPatternIndex_, currentAsRead_);
    if (!found)
        return Failure(ChangedMeanwhile(QStringLiteral("格律库第%1个格律").arg(currentPatternIndex_ + 1), notDone));
    return *found;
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
    // A search in use runs again over the library as it is now.
    search_.reset();
    if (searching())
        Search(query_);
    return {};
}

Result<void> PatternManager::AddPattern(const PatternBoxes& boxes)
{
    qsizetype currentAfter = -1;
    Result<void> added = RewritePatterns([&](std::vector<Pattern>& patterns) -> Result<void> {
        // Records without a name are dropped; the current pattern keeps being
        // the same pattern at its new position, or none if it was dropped or
        // changed meanwhile.
        const std::optional<std::size_t> current = FindOpenedRecord(patterns, currentPatternIndex_, currentAsRead_);
        std::vector<Pattern> kept;
        for (std::size_t position = 0; position < patterns.size(); ++position) {
            const Pattern& pattern = patterns[position];
            const QString name = TrimSpaces(pattern.name);
            if (name.isEmpty())
                continue;
            if (current == position)
                currentAfter = static_cast<qsizetype>(kept.size());
            kept.push_back({name, TrimSpaces(pattern.rhythmTable), TrimSpaces(pattern.modelText)});
        }
        kept.push_back(PatternFromBoxes(boxes));
        patterns = std::move(kept);
        return {};
    });
    if (added)
        TakePattern(currentAfter);
    return added;
}

Result<void> PatternManager::ModifyPattern(const PatternBoxes& boxes)
{
    if (!HoldsCurrentPattern())
        return Failure(pattern_messages::NothingChosen);
    std::size_t modified = 0;
    Result<void> written = RewritePatterns([&](std::vector<Pattern>& patterns) -> Result<void> {
        const Result<std::size_t> found = FindCurrentPattern(patterns, QStringLiteral("未修改"));
        if (!found)
            return Failure(found.error());
        modified = *found;
        patterns[modified] = PatternFromBoxes(boxes);
        return {};
    });
    if (written)
        TakePattern(static_cast<qsizetype>(modified));
    return written;
}

QString PatternManager::ModifyQuestion(const PatternBoxes& boxes) const
{
    const QString& stored = currentAsRead_.name;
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
                 .arg(currentAsRead_.name);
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
        const Result<std::size_t> found = FindCurrentPattern(patterns, QStringLiteral("未删除"));
        if (!found)
            return Failure(found.error());
        patterns.erase(patterns.begin() + static_cast<std::ptrdiff_t>(*found));
        return {};
    });
    if (deleted)
        TakePattern(-1);
    return deleted;
}

}  // namespace yinjian
