#include "recognition/poem_shape.h"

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

// Calls onPosition(c) for every character that takes a position and
// onOther(c) for every other one outside brackets; the brackets and what
// they hold go to neither.
template <typename OnPosition, typename OnOther>
void ScanPoem(QStringView text, OnPosition onPosition, OnOther onOther)
{
    int bracketDepth = 0;
    for (const char32_t c : text.toUcs4()) {
        if (IsOpeningBracket(c))
            ++bracketDepth;
        else if (IsClosingBracket(c))
            bracketDepth = bracketDepth > 0 ? bracketDepth - 1 : 0;
        else if (bracketDepth > 0)
            continue;
        else if (TakesPosition(c))
            onPosition(c);
        else
            onOther(c);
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
    ScanPoem(
        text, [&shape](char32_t c) { shape.characters.push_back(c); },
        [&endPhrase](char32_t c) {
            if (EndsPhrase(c))
                endPhrase();
        });
    endPhrase();
    return shape;
}

QStringList CutAlongBreaks(QStringView text, const std::vector<int>& breaks)
{
    QStringList lines;
    QString line;
    int count = 0;
    std::size_t next = 0;
    const auto append = [&line](char32_t c) { line += QString::fromUcs4(&c, 1); };
    ScanPoem(
        text,
        [&](char32_t c) {
            if (next < breaks.size() && count == breaks[next]) {
                lines.append(line.trimmed());
                line.clear();
                ++next;
            }
            append(c);
            ++count;
        },
        [&](char32_t c) {
            if (c != U'\n' && c != U'\r')
                append(c);
        });
    lines.append(line.trimmed());
    return lines;
}

}  // namespace yinjian
