#pragma once

#include <QString>

namespace yinjian {

// A regulated poem longer than eight lines (排律) opens as the 律 of its
// opening and goes on repeating that pattern's second half, couplet by
// couplet: rows 5 to 8 again and again.
inline constexpr int kRegulatedLines = 8;

// The rows of a 排律 of this many lines from the rhythm table of the 律
// form it extends.
QString LongRegulatedRhythmTable(const QString& regulatedRhythmTable, int lines);

// "五律·平起首句入韵" → "五言排律·平起首句入韵"; empty for a name of another form.
QString LongRegulatedName(const QString& regulatedName);

}  // namespace yinjian
