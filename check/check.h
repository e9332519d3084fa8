#pragma once

#include "model/sheet.h"

#include <QString>

namespace yinjian {

// "★" when tone mark t (empty when the tone row is shorter) fits pattern
// symbol p, else "¤".
QChar FitMark(const QString& p, const QString& t);

// Judges positions 1 to 10 of every pattern row against the tone row and
// writes the marks into the result rows, when the sheet has a title and a
// pattern. Without tone rows or without a pattern the result rows and the
// result heading are emptied.
void CheckSheet(Sheet& sheet);

}  // namespace yinjian
