#include "recognition/form_shape.h"

#include "check/pattern_layout.h"
#include "model/symbols.h"

#include <QStringList>

namespace yinjian {

namespace {

std::uint8_t Requirement(QChar symbol)
{
    switch (symbol.unicode()) {
    case sym::Level:
        return FormShape::kLevel;
    case sym::Oblique:
        return FormShape::kOblique;
    case sym::Either:
    case sym::EitherAlt:
        return FormShape::kLevel | FormShape::kOblique;
    case sym::LevelRhyme:
        return FormShape::kLevel | FormShape::kRhyme;
    case sym::ObliqueRhyme:
        return FormShape::kOblique | FormShape::kRhyme;
    default:
        return 0;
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
            if (const std::uint8_t requirement = Requirement(symbol))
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
