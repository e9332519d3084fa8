#pragma once

#include "model/result.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace yinjian {

// Rows of the shipped ci forms that the rhythm table cannot mark, by rhythm
// table: where a later stanza begins (stanzas.dat), where the rhyme changes
// within a tone (huanyun.dat). A table the user changed has none.
inline const QString kStanzaFileName = QStringLiteral("stanzas.dat");
inline const QString kRhymeChangeFileName = QStringLiteral("huanyun.dat");

using RowsByRhythmTable = QHash<QString, QList<int>>;

// The rhythm table the rows come from, as gl.dat and the files write it.
QString RhythmTableKey(const QStringList& patternRows);

// GBK, CR LF, one form a line, "rhythm table,row[,row…]" with 1-based rows;
// a line that is not is an error naming it.
Result<RowsByRhythmTable> ParseRowsByRhythmTable(const QString& text);
// fileCalled names the file in messages, e.g. 分段文件.
Result<RowsByRhythmTable> LoadRowsByRhythmTable(const QString& filePath, const QString& fileCalled);

}  // namespace yinjian
