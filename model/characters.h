#pragma once

#include <QString>
#include <QStringList>

namespace yinjian {

// Positions in rows are counted in characters: one Unicode code point is one
// position, also outside the Basic Multilingual Plane.
QStringList CharactersOf(const QString& text);

// Removes U+0020 spaces at both ends only (QString::trimmed takes all
// white space, which the stored formats do not).
QString TrimSpaces(const QString& text);
QStringView TrimSpaces(QStringView text);

}  // namespace yinjian
