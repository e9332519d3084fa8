#pragma once

#include "model/result.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace yinjian {

inline const QString kStanzaFileName = QStringLiteral("stanzas.dat");

// Where the later stanzas of the shipped ci forms begin (1-based rows), by
// rhythm table: a table the user changed has none, and its rhymes are
// listed run by run as before.
using StanzaStarts = QHash<QString, QList<int>>;

// The rhythm table the rows come from, as gl.dat and stanzas.dat write it.
QString RhythmTableKey(const QStringList& patternRows);

// stanzas.dat: GBK, CR LF, one form a line, "rhythm table,row[,row…]"; a
// line that is not is an error naming it.
Result<StanzaStarts> ParseStanzaStarts(const QString& text);
Result<StanzaStarts> LoadStanzaStarts(const QString& filePath);

}  // namespace yinjian
