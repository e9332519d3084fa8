#pragma once

#include "model/sheet.h"

#include <QString>
#include <QStringList>

namespace yinjian {

// A poem pasted into a line box goes one sentence to a line, as the rhythm
// tables cut it: at line breaks and after each of ，。？！； (and their
// narrow forms). Blank pieces are dropped.
QStringList PastedLines(const QString& text);

// Pastes text into line box `line` at the cursor, replacing the selection
// [selectionStart, selectionEnd), in pieces: a row's worth each when a
// pattern is laid, as its rows divide the text from this line on, else a
// sentence each. The first piece joins the text before the
// cursor, each further piece fills the next line box in place of what it held,
// and the text after the cursor follows the last piece. Pieces beyond the last
// line box are joined onto it, so nothing pasted is lost.
struct PastedPlace {
    int line;    // the line box that holds the end of the pasted text
    int cursor;  // just after it, before the text that followed the cursor
};
PastedPlace PasteIntoLines(Sheet& sheet, int line, int selectionStart, int selectionEnd, const QString& text);

}  // namespace yinjian
