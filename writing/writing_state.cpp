#include "writing/writing_state.h"

#include "check/pattern_layout.h"
#include "writing/lines_along_pattern.h"
#include "writing/work_commands.h"

#include <numeric>
namespace yinjian {

QStringList OpenWritingWindow(WritingState& state, const QString& dataDir)
{
    state = WritingState{};
    QStringList problems;
    if (Result<void> works = LoadWorksLibrary(state.works, dataDir); !works.ok())
        problems.append(works.error());
    RedrawWorksList(state);
    if (Result<void> patterns = LoadPatternLibrary(state.patterns, dataDir); !patterns.ok())
        problems.append(patterns.error());
    QList<qsizetype> all(state.patterns.count());
    std::iota(all.begin(), all.end(), 0);
    ShowPatternView(state, std::move(all));
    KeepWriting(state);
    return problems;
}

void RedrawWorksList(WritingState& state)
{
    ScrollList(state.worksList, state.works.titles(), 0);
}

void OpenWorkInSlot(WritingState& state, int slot)
{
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
    const qsizetype position = shown < state.patternView.size() ? state.patternView.at(shown) : -1;
    LayPattern(state.sheet, state.patterns.at(position));
    LayLinesAlongPattern(state.sheet);
}

QStringList PatternViewNames(const WritingState& state)
{
    QStringList names;
    names.reserve(state.patternView.size());
    for (const qsizetype position : state.patternView)
        names.append(state.patterns.at(position).name);
    return names;
}

void ShowPatternView(WritingState& state, QList<qsizetype> positions)
{
    state.patternView = std::move(positions);
    ScrollList(state.patternList, PatternViewNames(state), 0);
}

void KeepWriting(WritingState& state)
{
    state.lastKept = yinjian::WrittenTextOf(state.sheet);
}
}  // namespace yinjian
