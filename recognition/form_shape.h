#pragma once

#include "rhymebook/tone.h"

#include <QString>

#include <vector>

namespace yinjian {

// A pattern as recognition compares it: what each position asks for, and
// where its rows end.
struct FormShape {
    std::vector<Tone> positions;  // the tone each asks for, Either where either will do
    std::vector<int> breaks;      // row ends as position counts; the last is the length
    std::vector<bool> pauses;     // per row end: a pause (读), which editions often leave unwritten

    int length() const { return static_cast<int>(positions.size()); }
};

// Only the pattern symbols take a position; a row without any is no row.
// A row whose model text ends "(逗)" ends in a pause.
FormShape ShapeOfPattern(const QString& rhythmTable, const QString& modelText = QString());

}  // namespace yinjian
