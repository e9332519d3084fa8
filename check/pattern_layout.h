#pragma once

#include "model/pattern_library.h"
#include "model/sheet.h"

#include <QStringList>

namespace yinjian {

// Lays a pattern onto the sheet: its name into the pattern heading, its
// rhythm table into the pattern rows, its model text into the model-text
// rows. Lines past the 28th are not laid.
void LayPattern(Sheet& sheet, const Pattern& pattern);

// The rows of the pattern laid on the sheet, all of them: those of its
// whole table while the sheet's rows are still its first 28, else the
// sheet's rows as they stand (a work's stored rows, rows cleared).
QStringList LaidPatternRows(const Sheet& sheet);

// The two cuts differ on purpose: the rhythm-table cut keeps a place for
// every line, empty ones included; the model-text cut keeps only what it
// finds and drops CR LF pairs inside a line.
QStringList CutRhythmTable(const QString& rhythmTable);
QStringList CutModelText(const QString& modelText);

}  // namespace yinjian
