#include "prosody/form_shape.h"

#include "model/symbols.h"
#include "prosody/pattern_layout.h"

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

FormShape ShapeOfRhythmTable(const QString& rhythmTable)
{
    FormShape shape;
    for (const QString& row : CutRhythmTable(rhythmTable)) {
        for (const QChar symbol : row) {
            if (const std::uint8_t requirement = Requirement(symbol))
                shape.positions.push_back(requirement);
        }
        if (shape.length() > 0 && (shape.breaks.empty() || shape.breaks.back() < shape.length()))
            shape.breaks.push_back(shape.length());
    }
    return shape;
}

}  // namespace yinjian
