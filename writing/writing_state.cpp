/*
 * Sets up and drives the writing window's state: it loads both libraries, scrolls the works and
 * pattern lists, opens works and lays patterns on the sheet, and searches patterns. A click on a
 * slot is turned into a library or view index through that list's firstShown. The pattern search
 * is built once, on first use, and kept in state.patternSearch. KeepWriting records the sheet's
 * text as lastKept.
 */
#include "writing/writing_state.h"

#include "check/pattern_layout.h"
#include "writing/lines_along_pattern.h"
#include "writing/pattern_key_sources.h"
#include "writing/work_commands.h"

namespace yinjian {

QStringList OpenWritingWindow(WritingState& state, const QString& dataDir)
{
    // Resetting also drops any built patternSearch, so a reopened window reads its search keys
    // again.
    state = WritingState{};
    QStringList problems;
    if (Result<void> works = LoadWorksLibrary(state.works, dataDir); !works.ok())
        problems.append(works.error());
    RedrawWorksList(state);
    if (Result<void> patterns = LoadPatternLibrary(state.patterns, dataDir); !patterns.ok())
        problems.append(patterns.error());
    QList<FoundPattern> all;
    // Each library position gets an empty alias, so the view starts as the whole library in its
    // own order.
    for (qsizetype position = 0; position < state.patterns.count(); ++position)
        all.append({position, QString()});
    ShowPatternView(state, std::move(all));
    // The freshly reset sheet counts as kept.
    KeepWriting(state);
    return problems;
}

void RedrawWorksList(WritingState& state)
{
    ScrollList(state.worksList, state.works.titles(), 0);
}

void OpenWorkInSlot(WritingState& state, int slot)
{
    // The list's first shown index plus the slot gives the library index: with firstShown 20, slot
    // 3 opens work 23.
    OpenWork(state.sheet, state.works, state.worksList.firstShown + slot);
    KeepWriting(state);
}

void LayPatternInSlot(WritingState& state, int slot)
{
    LayPatternInView(state, state.patternList.firstShown + slot);
}

void LayPatternInView(WritingState& state, qsizetype shown)
{
    // A place past the view lays the empty pattern, as a slot past the library does.
    const qsizetype position = shown < state.patternView.size() ? state.patternView.at(shown).position : -1;
    LayPattern(state.sheet, state.patterns.at(position));
    LayLinesAlongPattern(state.sheet);
}

QStringList PatternViewNames(const WritingState& state)
{
    return FoundPatternNames(state.patternView,
                             [&state](qsizetype position) { return state.patterns.at(position).name; });
}

void ShowPatternView(WritingState& state, QList<FoundPattern> found)
{
    state.patternView = std::move(found);
    ScrollList(state.patternList, PatternViewNames(state), 0);
}

void PreparePatternSearch(WritingState& state, const QString& dataDir)
{
    // Keys are read only on the first call; later calls reuse them even if dataDir differs.
    if (!state.patternSearch)
        state.patternSearch.emplace(PatternSearchKeysOf(state.patterns, PatternKeySourcesIn(dataDir)));
}

void FindPatterns(WritingState& state, const QString& query, const QString& dataDir)
{
    PreparePatternSearch(state, dataDir);
    ShowPatternView(state, state.patternSearch->Find(query));
}

void KeepWriting(WritingState& state)
{
    state.lastKept = yinjian::WrittenTextOf(state.sheet);
}
}  // namespace yinjian
