#include "recognition/form_shape.h"

#include "check/pattern_layout.h"
#include "model/symbols.h"

#include <QStringList>

namespace yinjian {

namespace {

// None for a character that is no pattern symbol.
Tone Requirement(QChar symbol)
{
    switch (symbol.unicode()) {
    case sym::Level:
    case sym::LevelRhyme:
        return Tone::Level;
    case sym::Oblique:
    case sym::ObliqueRhyme:
        return Tone::Oblique;
    case sym::Either:
    case sym::EitherAlt:
        return Tone::Either;
    default:
        return Tone::None;
    }
}

}  // namespace

FormShape ShapeOfPattern(const QString& rhythmTable, const QString& modelText)
{
    FormShape shape;
    const QStringList rows = CutRhythmTable(rhythmTable);
    const QStringList modelRows = CutModelText(modelText);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        for (const QChar symbol : rows.at(i)) {
            if (const Tone requirement = Requirement(symbol); requirement != Tone::None)
                shape.positions.push_back(requirement);
        }
        if (shape.length() > 0 && (shape.breaks.empty() || shape.breaks.back() < shape.length())) {
            shape.breaks.push_back(shape.length());
            shape.pauses.push_back(i < modelRows.size() && modelRows.at(i).endsWith(annotation::Pause));
        }
    }
    return shape;
}

}  // namespace yinjian
