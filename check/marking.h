#pragma once

#include "model/result.h"
#include "model/sheet.h"
#include "rhymebook/rhyme_dictionary.h"

#include <QString>

namespace yinjian {

// The tone pass also drops "叠" (a repeat mark); the rhyme pass keeps it, so
// a repeated character still shows its group.
enum class MarkingPass {
    Tone,
    Rhyme
};

// The text a pass marks: spaces and ideographic spaces trimmed at both ends,
// the annotations "(逗)", "(换平韵)" and "(换仄韵)" removed whole, then punctuation and
// the annotation characters of the pass removed wherever they stand.
QString CleanLine(const QString& line, MarkingPass pass);

// Loads the system's dictionary and fills the tone rows (tone heading
// "判断平仄") and the result rows with group names (result heading
// "判断韵调") from the text source. When the dictionary cannot be read the
// sheet is left exactly as it was and the error names the file.
Result<void> MarkSheet(Sheet& sheet, RhymeSystem system, const QString& dataDir);

// The same marking with a dictionary loaded once for many sheets.
void MarkSheetWith(Sheet& sheet, const RhymeDictionary& dictionary, RhymeSystem system);

}  // namespace yinjian
