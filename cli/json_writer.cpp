#include "cli/json_writer.h"

#include <QLocale>

#include <cmath>

namespace yinjian {

namespace {

char HexDigit(unsigned digit)
{
    return char(digit < 10 ? '0' + digit : 'a' + digit - 10);
}

void AppendEscaped(QByteArray& out, char16_t unit)
{
    out += '\\';
    out += 'u';
    for (int shift = 12; shift >= 0; shift -= 4)
        out += HexDigit((unit >> shift) & 0xf);
}

// Quotes, backslashes, control characters, and a half of a surrogate pair
// standing alone, which has no UTF-8.
bool NeedsEscape(char16_t unit)
{
    return unit < 0x20 || unit == u'"' || unit == u'\\' || QChar::isSurrogate(unit);
}

void AppendEscape(QByteArray& out, char16_t unit)
{
    switch (unit) {
    case u'"':
        out += "\\\"";
        break;
    case u'\\':
        out += "\\\\";
        break;
    case u'\b':
        out += "\\b";
        break;
    case u'\f':
        out += "\\f";
        break;
    case u'\n':
        out += "\\n";
        break;
    case u'\r':
        out += "\\r";
        break;
    case u'\t':
        out += "\\t";
        break;
    default:
        AppendEscaped(out, unit);
    }
}

// Runs of characters that need no escape go through Qt's UTF-8 encoder whole.
void AppendQuoted(QByteArray& out, QStringView text)
{
    out += '"';
    qsizetype unwritten = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;  // a whole pair is written with its run
            continue;
        }
        if (!NeedsEscape(unit))
            continue;
        out += text.sliced(unwritten, i - unwritten).toUtf8();
        AppendEscape(out, unit);
        unwritten = i + 1;
    }
    out += text.sliced(unwritten).toUtf8();
    out += '"';
}

}  // namespace

void JsonWriter::separate()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_)
        bytes_ += ',';
    first_ = false;
}

JsonWriter& JsonWriter::beginObject()
{
    separate();
    bytes_ += '{';
    first_ = true;
    return *this;
}

JsonWriter& JsonWriter::endObject()
{
    bytes_ += '}';
    first_ = false;
    return *this;
}

JsonWriter& JsonWriter::beginArray()
{
    separate();
    bytes_ += '[';
    first_ = true;
    return *this;
}

JsonWriter& JsonWriter::endArray()
{
    bytes_ += ']';
    first_ = false;
    return *this;
}

JsonWriter& JsonWriter::key(QLatin1StringView name)
{
    separate();
    bytes_ += '"';
    bytes_ += QByteArrayView(name.data(), name.size());
    bytes_ += "\":";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::string(QStringView text)
{
    separate();
    AppendQuoted(bytes_, text);
    return *this;
}

JsonWriter& JsonWriter::boolean(bool value)
{
    separate();
    bytes_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::number(qint64 value)
{
    separate();
    bytes_ += QByteArray::number(value);
    return *this;
}

JsonWriter& JsonWriter::number(double value)
{
    // Whole numbers go without a point or an exponent, as QJsonDocument writes them.
    constexpr double kWholeLimit = 9007199254740992.0;  // 2^53
    if (!std::isfinite(value)) {
        separate();
        bytes_ += "null";
        return *this;
    }
    if (std::abs(value) < kWholeLimit && value == std::trunc(value))
        return number(qint64(value));
    separate();
    bytes_ += QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    return *this;
}

JsonWriter& JsonWriter::raw(QByteArrayView json)
{
    separate();
    bytes_ += json;
    return *this;
}

}  // namespace yinjian
