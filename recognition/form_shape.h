#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace yinjian {

// A pattern as recognition compares it: what each position asks for, and
// where its rows end.
struct FormShape {
    static constexpr std::uint8_t kLevel = 1;    // same bits as ToneTable
    static constexpr std::uint8_t kOblique = 2;
    static constexpr std::uint8_t kRhyme = 4;

    std::vector<std::uint8_t> positions;  // kLevel, kOblique or both (either tone), with kRhyme at a rhyme
    std::vector<int> breaks;              // row ends as position counts; the last is the length
    std::vector<bool> pauses;             // per row end: a pause (读), which editions often leave unwritten

    int length() const { return static_cast<int>(positions.size()); }
};

// Only the pattern symbols take a position; a row without any is no row.
// A row whose model text ends "(逗)" ends in a pause.
FormShape ShapeOfPattern(const QString& rhythmTable, const QString& modelText = QString());

}  // namespace yinjian
