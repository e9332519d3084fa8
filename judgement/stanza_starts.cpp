#include "judgement/stanza_starts.h"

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

Result<StanzaStarts> ParseStanzaStarts(const QString& text)
{
    StanzaStarts starts;
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty())
            continue;
        QStringList fields = lines.at(i).split(u',');
        const QString table = fields.takeFirst();
        QList<int> rows;
        for (const QString& field : fields) {
            bool ok = false;
            const int row = field.toInt(&ok);
            if (!ok || row < 2)
                return Failure(QStringLiteral("第%1行有误：“%2”").arg(i + 1).arg(field));
            rows.append(row);
        }
        if (table.isEmpty() || rows.isEmpty())
            return Failure(QStringLiteral("第%1行有误").arg(i + 1));
        starts.insert(table, rows);
    }
    return starts;
}

Result<StanzaStarts> LoadStanzaStarts(const QString& filePath)
{
    const QString label = QStringLiteral("“%1”").arg(QDir::toNativeSeparators(filePath));
    const Result<std::optional<QString>> file = ReadWholeGbkFile(filePath, QStringLiteral("分段文件") + label);
    if (!file)
        return Failure(file.error());
    if (!file->has_value())
        return Failure(QStringLiteral("找不到分段文件%1。").arg(label));
    Result<StanzaStarts> starts = ParseStanzaStarts(**file);
    if (!starts)
        return Failure(QStringLiteral("分段文件%1%2。").arg(label, starts.error()));
    return starts;
}

}  // namespace yinjian
