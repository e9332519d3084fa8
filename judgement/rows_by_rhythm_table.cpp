#include "judgement/rows_by_rhythm_table.h"

#include "model/whole_file.h"

#include <QDir>

namespace yinjian {

QString RhythmTableKey(const QStringList& patternRows)
{
    QStringList rows = patternRows;
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows.join(u'-');
}

Result<RowsByRhythmTable> ParseRowsByRhythmTable(const QString& text)
{
    RowsByRhythmTable table;
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty())
            continue;
        QStringList fields = lines.at(i).split(u',');
        const QString rhythmTable = fields.takeFirst();
        QList<int> rows;
        for (const QString& field : fields) {
            bool ok = false;
            const int row = field.toInt(&ok);
            if (!ok || row < 1)
                return Failure(QStringLiteral("第%1行有误：“%2”").arg(i + 1).arg(field));
            rows.append(row);
        }
        if (rhythmTable.isEmpty() || rows.isEmpty())
            return Failure(QStringLiteral("第%1行有误").arg(i + 1));
        table.insert(rhythmTable, rows);
    }
    return table;
}

Result<RowsByRhythmTable> LoadRowsByRhythmTable(const QString& filePath, const QString& fileCalled)
{
    const QString label = fileCalled + QStringLiteral("“%1”").arg(QDir::toNativeSeparators(filePath));
    const Result<std::optional<QString>> file = ReadWholeGbkFile(filePath, label);
    if (!file)
        return Failure(file.error());
    if (!file->has_value())
        return Failure(QStringLiteral("找不到%1。").arg(label));
    Result<RowsByRhythmTable> table = ParseRowsByRhythmTable(**file);
    if (!table)
        return Failure(QStringLiteral("%1%2。").arg(label, table.error()));
    return table;
}

}  // namespace yinjian
