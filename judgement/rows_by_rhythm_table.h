#pragma once

#include "model/result.h"
#include "rhymebook/tone.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace yinjian {

// Rows of the shipped ci forms that the rhythm table cannot mark, by rhythm
// table: where a later stanza begins (stanzas.dat), where the rhyme changes
// within a tone (huanyun.dat), the rhyme positions the table leaves "⊙"
// (yunwei.dat). A table the user changed has none.
inline const QString kStanzaFileName = QStringLiteral("stanzas.dat");
inline const QString kRhymeChangeFileName = QStringLiteral("huanyun.dat");
inline const QString kFreedRhymeFileName = QStringLiteral("yunwei.dat");

using RowsByRhythmTable = QHash<QString, QList<int>>;

// A rhyme of the book where the form's own example is read in the other
// tone, so its table says "⊙": row and position 1-based, the book's tone.
struct FreedRhyme {
    int row = 0;
    int position = 0;
    Tone tone = Tone::Level;
    bool operator==(const FreedRhyme&) const = default;
};
using FreedRhymesByRhythmTable = QHash<QString, QList<FreedRhyme>>;

// The rhythm table the rows come from, as gl.dat and the files write it.
QString RhythmTableKey(const QStringList& patternRows);

// GBK, CR LF, one form a line, "rhythm table,field[,field…]"; a row is
// 1-based, a freed rhyme "row:position" and "△" or "▲" (8:3△). A line that
// is not is an error naming it.
Result<RowsByRhythmTable> ParseRowsByRhythmTable(const QString& text);
Result<FreedRhymesByRhythmTable> ParseFreedRhymesByRhythmTable(const QString& text);
// fileCalled names the file in messages, e.g. 分段文件.
Result<RowsByRhythmTable> LoadRowsByRhythmTable(const QString& filePath, const QString& fileCalled);
Result<FreedRhymesByRhythmTable> LoadFreedRhymesByRhythmTable(const QString& filePath, const QString& fileCalled);

}  // namespace yinjian
