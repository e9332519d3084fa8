#include "judgement/rows_by_rhythm_table.h"

#include "model/symbols.h"
#include "model/whole_file.h"

#include <QDir>

#include <functional>
#include <optional>

namespace yinjian {

namespace {

template <typename Field>
using FieldParser = std::function<std::optional<Field>(const QString&)>;

template <typename Field>
Result<QHash<QString, QList<Field>>> ParseByRhythmTable(const QString& text, const FieldParser<Field>& parse)
{
    QHash<QString, QList<Field>> table;
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty())
            continue;
        QStringList fields = lines.at(i).split(u',');
        const QString rhythmTable = fields.takeFirst();
        QList<Field> parsed;
        for (const QString& field : fields) {
            const std::optional<Field> one = parse(field);
            if (!one)
                return Failure(QStringLiteral("第%1行有误：“%2”").arg(i + 1).arg(field));
            parsed.append(*one);
        }
        if (rhythmTable.isEmpty() || parsed.isEmpty())
            return Failure(QStringLiteral("第%1行有误").arg(i + 1));
        table.insert(rhythmTable, parsed);
    }
    return table;
}

std::optional<int> ParseRow(const QString& field)
{
    bool ok = false;
    const int row = field.toInt(&ok);
    if (!ok || row < 1)
        return std::nullopt;
    return row;
}

std::optional<FreedRhyme> ParseFreedRhyme(const QString& field)
{
    if (field.isEmpty())
        return std::nullopt;
    const QChar symbol = field.back();
    if (symbol != QChar(sym::LevelRhyme) && symbol != QChar(sym::ObliqueRhyme))
        return std::nullopt;
    const QStringList place = field.chopped(1).split(u':');
    if (place.size() != 2)
        return std::nullopt;
    const std::optional<int> row = ParseRow(place.at(0));
    const std::optional<int> position = ParseRow(place.at(1));
    if (!row || !position)
        return std::nullopt;
    return FreedRhyme{*row, *position, symbol == QChar(sym::LevelRhyme) ? Tone::Level : Tone::Oblique};
}

template <typename Field>
Result<QHash<QString, QList<Field>>> LoadByRhythmTable(const QString& filePath, const QString& fileCalled,
                                                       const FieldParser<Field>& parse)
{
    const QString label = fileCalled + QStringLiteral("“%1”").arg(QDir::toNativeSeparators(filePath));
    const Result<std::optional<QString>> file = ReadWholeGbkFile(filePath, label);
    if (!file)
        return Failure(file.error());
    if (!file->has_value())
        return Failure(QStringLiteral("找不到%1。").arg(label));
    Result<QHash<QString, QList<Field>>> table = ParseByRhythmTable(**file, parse);
    if (!table)
        return Failure(QStringLiteral("%1%2。").arg(label, table.error()));
    return table;
}

}  // namespace

QString RhythmTableKey(const QStringList& patternRows)
{
    QStringList rows = patternRows;
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows.join(u'-');
}

Result<RowsByRhythmTable> ParseRowsByRhythmTable(const QString& text)
{
    return ParseByRhythmTable<int>(text, ParseRow);
}

Result<FreedRhymesByRhythmTable> ParseFreedRhymesByRhythmTable(const QString& text)
{
    return ParseByRhythmTable<FreedRhyme>(text, ParseFreedRhyme);
}

Result<RowsByRhythmTable> LoadRowsByRhythmTable(const QString& filePath, const QString& fileCalled)
{
    return LoadByRhythmTable<int>(filePath, fileCalled, ParseRow);
}

Result<FreedRhymesByRhythmTable> LoadFreedRhymesByRhythmTable(const QString& filePath, const QString& fileCalled)
{
    return LoadByRhythmTable<FreedRhyme>(filePath, fileCalled, ParseFreedRhyme);
}

}  // namespace yinjian
