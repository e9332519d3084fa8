#pragma once

#include "model/record_file.h"

#include <QString>

#include <algorithm>
#include <array>

namespace yinjian {

// The composition sheet: the whole state of the writing window. Every
// writing-window operation reads and writes only this.
inline constexpr int kSheetLines = 28;

struct SheetLine {
    QString text;       // the line as the user wrote it, in its line box
    QString modelText;  // the model text's row beside it
    QString pattern;    // the pattern's row
    QString tones;      // the tones' row
    QString result;     // the check's row
};

// Which text the marking commands read.
enum class TextSource {
    Lines,      // the line boxes
    ModelText,  // the model-text rows
};

inline const QString kUntitled = QStringLiteral("标题未定");
inline const QString kToneHeading = QStringLiteral("判断平仄");
inline const QString kRhymeHeading = QStringLiteral("判断韵调");
inline const QString kCheckHeading = QStringLiteral("正误（正：★，误：¤）");

struct Sheet {
    std::array<SheetLine, kSheetLines> lines;
    QString title = kUntitled;  // the title box
    QString patternHeading;     // heads the pattern rows, also names the model-text option
    QString rhythmTable;        // the laid pattern's whole table: rows past the 28th are judged too
    QString toneHeading;        // heads the tone rows
    QString resultHeading;      // heads the result rows
    TextSource source = TextSource::Lines;
    int currentWork = -1;  // position of the work the sheet was opened from
    // That work's title, text and rhythm table as read when it was opened,
    // stored or modified: 修改 and 删除 act on this record and no other.
    Record currentWorkAsRead;
};

// Whether any line has a pattern row: a pattern has been laid.
inline bool PatternLaid(const Sheet& sheet)
{
    return std::any_of(sheet.lines.cbegin(), sheet.lines.cend(), [](const SheetLine& line) { return !line.pattern.isEmpty(); });
}

}  // namespace yinjian
