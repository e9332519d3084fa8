#include "cli/json_member_text.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace yinjian {

namespace {

bool IsJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

qsizetype SkipSpace(QByteArrayView json, qsizetype i)
{
    while (i < json.size() && IsJsonSpace(json[i]))
        ++i;
    return i;
}

// Where the value starting at i ends: after a string's closing quote or a
// container's closing bracket, at the end of a number or a literal.
qsizetype EndOfValue(QByteArrayView json, qsizetype i)
{
    int depth = 0;
    bool inString = false;
    for (; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
                if (depth == 0)
                    return i + 1;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0)
                return i;
            if (--depth == 0)
                return i + 1;
        } else if (depth == 0 && (c == ',' || IsJsonSpace(c))) {
            return i;
        }
    }
    return i;
}

bool KeyIs(QByteArrayView keyText, QLatin1StringView key)
{
    if (!keyText.contains('\\'))
        return keyText.sliced(1, keyText.size() - 2) == QByteArrayView(key.data(), key.size());
    // An escaped key ("\u0069d") means what it decodes to.
    const QJsonDocument decoded = QJsonDocument::fromJson('[' + keyText.toByteArray() + ']');
    return decoded.array().at(0).toString() == key;
}

}  // namespace

std::optional<QByteArrayView> MemberText(QByteArrayView object, QLatin1StringView key)
{
    std::optional<QByteArrayView> found;
    qsizetype i = SkipSpace(object, 0) + 1;  // past the opening brace
    for (;;) {
        i = SkipSpace(object, i);
        if (i >= object.size() || object[i] == '}')
            return found;
        if (object[i] == ',') {
            ++i;
            continue;
        }
        const qsizetype keyEnd = EndOfValue(object, i);
        const QByteArrayView keyText = object.sliced(i, keyEnd - i);
        const qsizetype valueStart = SkipSpace(object, SkipSpace(object, keyEnd) + 1);  // past the colon
        const qsizetype valueEnd = EndOfValue(object, valueStart);
        if (keyText.size() >= 2 && KeyIs(keyText, key))
            found = object.sliced(valueStart, valueEnd - valueStart);
        i = valueEnd;
    }
}

}  // namespace yinjian
