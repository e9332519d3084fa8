#include "writing/writing_state.h"

#include "prosody/pattern_layout.h"
#include "writing/work_commands.h"

namespace yinjian {

QStringList OpenWritingWindow(WritingState& state, const QString& dataDir)
{
    state = WritingState{};
    QStringList problems;
    if (const Result<void> works = LoadWorksLibrary(state.works, dataDir); !works)
        problems.append(works.error());
    RedrawWorksList(state);
    if (const Result<void> patterns = LoadPatternLibrary(state.patterns, dataDir); !patterns)
        problems.append(patterns.error());
    ScrollList(state.patternList, PatternNames(state.patterns), 0);
    return problems;
}

void RedrawWorksList(WritingState& state)
{
    ScrollList(state.worksList, state.works.titles(), 0);
}

void OpenWorkInSlot(WritingState& state, int slot)
{
    OpenWork(state.sheet, state.works, state.worksList.firstShown + slot);
}

void LayPatternInSlot(WritingState& state, int slot)
{
    LayPattern(state.sheet, state.patterns.at(state.patternList.firstShown + slot));
}

}  // namespace yinjian
