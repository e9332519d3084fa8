#include "prosody/poem_shape.h"

#include <QChar>
#include <QList>
#include <QString>

namespace yinjian {

namespace {

bool IsOpeningBracket(char32_t c)
{
    return c == U'(' || c == U'（' || c == U'[' || c == U'【';
}

bool IsClosingBracket(char32_t c)
{
    return c == U')' || c == U'）' || c == U']' || c == U'】';
}

bool TakesPosition(char32_t c)
{
    return c == U'□' || QChar::isLetter(c);
}

// Quotation marks and title brackets stand inside a phrase; stops, pauses,
// dashes, the stored separators and white space end one.
bool EndsPhrase(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Punctuation_Other:
    case QChar::Punctuation_Dash:
        return true;
    default:
        return c == U'|' || QChar::isSpace(c);
    }
}

}  // namespace

PoemShape ShapeOfPoem(QStringView text)
{
    PoemShape shape;
    const auto endPhrase = [&shape] {
        const int length = shape.length();
        if (length > 0 && (shape.breaks.empty() || shape.breaks.back() < length))
            shape.breaks.push_back(length);
    };
    int bracketDepth = 0;
    for (const char32_t c : text.toUcs4()) {
        if (IsOpeningBracket(c)) {
            ++bracketDepth;
        } else if (IsClosingBracket(c)) {
            bracketDepth = bracketDepth > 0 ? bracketDepth - 1 : 0;
        } else if (bracketDepth > 0) {
            continue;
        } else if (TakesPosition(c)) {
            shape.characters.push_back(c);
        } else if (EndsPhrase(c)) {
            endPhrase();
        }
    }
    endPhrase();
    return shape;
}

}  // namespace yinjian
