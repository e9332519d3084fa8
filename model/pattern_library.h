#pragma once

#include "model/record_file.h"
#include "model/result.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace yinjian {

// One record of gl.dat. Rhythm table and model text hold their rows joined by "-".
struct Pattern {
    QString name;
    QString rhythmTable;
    QString modelText;

    bool operator==(const Pattern&) const = default;
};

inline const FieldNames kPatternFieldNames = {
    QStringLiteral("词牌名"), QStringLiteral("韵律表"), QStringLiteral("范文")};

// The patterns of gl.dat in file order, empty records included. The table
// grows with the file; a position that holds no record reads as an empty
// pattern.
struct PatternLibrary {
    std::vector<Pattern> patterns;

    qsizetype count() const { return static_cast<qsizetype>(patterns.size()); }
    Pattern at(qsizetype position) const;
};

// The names in file order, as the pattern lists show them.
QStringList PatternNames(const PatternLibrary& library);

// Reads gl.dat from the data folder. A missing file is an empty library; on
// an error the library is left as it was.
Result<void> LoadPatternLibrary(PatternLibrary& library, const QString& dataDir);

// Rewrites gl.dat whole with these patterns, or leaves it as it was.
Result<void> WritePatternLibrary(const std::vector<Pattern>& patterns, const QString& dataDir);

}  // namespace yinjian
