#pragma once

#include "model/pattern_library.h"
#include "model/sheet.h"
#include "patterns/pattern_search.h"
#include "writing/scrolling_list.h"
#include "writing/work_questions.h"
#include "writing/works_library.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace yinjian {

inline constexpr int kWorksListSlots = 10;
inline constexpr int kPatternListSlots = 15;

// Everything the writing window holds: the sheet, its own copies of both
// libraries, and the two scrolling lists over them.
struct WritingState {
    Sheet sheet;
    WorksLibrary works;
    PatternLibrary patterns;
    ScrollingList worksList = MakeScrollingList(kWorksListSlots);
    ScrollingList patternList = MakeScrollingList(kPatternListSlots);
    // The patterns the list runs over: the whole library, or those a search
    // found, each with the alias it was found by.
    QList<FoundPattern> patternView;
    // The search over the pattern library, its keys read when first wanted.
    std::optional<PatternSearch> patternSearch;
    // The title and lines as last opened, stored or modified.
    WrittenText lastKept;
};

// A fresh sheet, sc.dat and gl.dat loaded, both lists at their start.
// Returns what went wrong with each file that could not be read; its list
// stays empty and the window goes on.
QStringList OpenWritingWindow(WritingState& state, const QString& dataDir);

// Shows the works list from its start, as after a change of the library.
void RedrawWorksList(WritingState& state);

// What a click on a slot does, through the list's first shown index; a
// pattern laid takes the lines written along its rows.
void OpenWorkInSlot(WritingState& state, int slot);
void LayPatternInSlot(WritingState& state, int slot);
// Lays the pattern at this place of the pattern list's view (0: the first found).
void LayPatternInView(WritingState& state, qsizetype shown);

// The names the pattern list runs over, a run of patterns found by an alias
// led by it ("百字令 → 念奴娇").
QStringList PatternViewNames(const WritingState& state);
// The pattern list runs over these patterns from its start.
void ShowPatternView(WritingState& state, QList<FoundPattern> found);
// Reads the pattern search's keys from the data folder unless read already
// (about a tenth of a second with the shipped data: the window waits with
// it until a search is wanted).
void PreparePatternSearch(WritingState& state, const QString& dataDir);
// The pattern list runs over what the query finds, from its start; an empty
// query finds every pattern.
void FindPatterns(WritingState& state, const QString& query, const QString& dataDir);
// The sheet's title and lines count as kept from now on.
void KeepWriting(WritingState& state);

}  // namespace yinjian
