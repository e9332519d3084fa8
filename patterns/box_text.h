#pragma once

#include "model/pattern_library.h"

#include <QString>

namespace yinjian {

// The pattern manager's boxes show a stored rhythm table or model text one row
// per line; the file holds the rows joined by "-". Box texts here end their
// lines with CR LF, whatever the editor widget uses.

// The box text of a stored value: every row trimmed of its outer spaces and
// ended by CR LF. A value ending in "-" gets no extra empty last line, so that
// storing the box again gives the same value; an empty value is one empty line.
QString BoxTextOf(const QString& stored);

// The stored value of a box: every CR LF pair becomes "-", then the outer
// spaces of the whole go. A lone CR or LF stays as it is.
QString StoredTextOf(const QString& boxText);

// The three boxes of the pattern manager.
struct PatternBoxes {
    QString name;
    QString rhythmTable;
    QString modelText;

    bool operator==(const PatternBoxes&) const = default;
};

// The pattern that "加入" and "修改" store from the boxes.
Pattern PatternFromBoxes(const PatternBoxes& boxes);

}  // namespace yinjian
