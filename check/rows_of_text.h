#pragma once

#include <QStringList>
#include <QStringView>

namespace yinjian {

// A poem laid along a pattern's rows, however it was typed: one clause a
// line, a 读 (、) inside a line, all in one line or cut elsewhere. The rows
// take the characters by count; when the poem is as long as the pattern,
// row by row exactly. When it is not, the characters more or fewer go where
// the poem's own punctuation puts them, into as few rows as can hold them,
// so that one clause of the wrong length is one line of the wrong length;
// with nothing to tell, into the last row. One line per row (empty rows
// included); every character, mark and bracketed annotation is kept, the
// line breaks of the text give way.
QStringList LayAlongRows(const QStringList& rows, QStringView text);

}  // namespace yinjian
