#pragma once

#include <QString>

#include <algorithm>
#include <array>

namespace yinjian {

// The composition sheet: the whole state of the writing window. Every
// writing-window operation reads and writes only this.
inline constexpr int kSheetLines = 28;

struct SheetLine {
    QString text;       // Text1(i): the line as the user wrote it
    QString modelText;  // Label7(i)
    QString pattern;    // Label8(i)
    QString tones;      // Label9(i)
    QString result;     // Label10(i)
};

// Which text the marking commands read.
enum class TextSource {
    Lines,      // Option2 set: the line boxes
    ModelText,  // Option1 set: the model-text rows
};

inline const QString kUntitled = QStringLiteral("标题未定");
inline const QString kToneHeading = QStringLiteral("判断平仄");
inline const QString kRhymeHeading = QStringLiteral("判断韵调");
inline const QString kCheckHeading = QStringLiteral("正误（正：★，误：¤）");

struct Sheet {
    std::array<SheetLine, kSheetLines> lines;
    QString title = kUntitled;  // Text4
    QString patternHeading;     // Label1, also the caption of Option1
    QString rhythmTable;        // the laid pattern's whole table: rows past the 28th are judged too
    QString toneHeading;        // Label2
    QString resultHeading;      // Label3
    TextSource source = TextSource::Lines;
    int currentWork = -1;       // Text9: position of the work the sheet was opened from
};

// Whether any line has a pattern row: a pattern has been laid.
inline bool PatternLaid(const Sheet& sheet)
{
    return std::any_of(sheet.lines.cbegin(), sheet.lines.cend(), [](const SheetLine& line) { return !line.pattern.isEmpty(); });
}

}  // namespace yinjian
