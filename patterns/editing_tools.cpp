#include "patterns/editing_tools.h"

#include "model/symbols.h"

#include <utility>

namespace yinjian {

namespace {

// Replacements run one after another, each over the result of the one before.
QString ReplaceEach(QString text, std::initializer_list<std::pair<QString, QString>> replacements)
{
    for (const auto& [find, replacement] : replacements)
        text = ReplaceInRhythmTable(text, find, replacement);
    return text;
}

}  // namespace

QString AppendSymbol(const QString& text, const QString& caption)
{
    return text + caption;
}

QString NormalisePunctuation(const QString& text)
{
    const QString dash(sym::FullWidthHyphen);
    return ReplaceEach(text, {{QStringLiteral("，"), dash},
                              {QStringLiteral("。"), dash},
                              {QStringLiteral(","), dash},
                              {QStringLiteral("."), dash}});
}

QString ReplaceInRhythmTable(const QString& text, const QString& find, const QString& replacement)
{
    if (find.isEmpty())
        return text;
    QString result = text;
    return result.replace(find, replacement, Qt::CaseSensitive);
}

QString MarkModelText(const QString& text)
{
    return ReplaceEach(text, {{QStringLiteral("韵"), annotation::Rhyme},
                              {QStringLiteral("句"), annotation::Sentence},
                              {QStringLiteral("读"), annotation::Pause},
                              {QStringLiteral("叠"), annotation::Repeat}});
}

QString BreakAfterMarks(const QString& text)
{
    return ReplaceInRhythmTable(text, QStringLiteral(")"), QStringLiteral(")-"));
}

}  // namespace yinjian
