#include "model/record_file.h"

#include "model/data_files.h"
#include "model/gbk.h"
#include "model/whole_file.h"

#include <QList>
#include <QStringView>

namespace yinjian {

namespace {

// Views into the text: a large library has hundreds of thousands of lines,
// and each field is copied once, when it is made.
QList<QStringView> SplitLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

QString DropLeadingBlanks(QStringView line)
{
    qsizetype i = 0;
    while (i < line.size() && (line.at(i) == u' ' || line.at(i) == u'\t'))
        ++i;
    return line.sliced(i).toString();
}

}  // namespace

Result<std::vector<Record>> ReadRecordFile(const QString& path)
{
    const Result<std::optional<QString>> file = ReadWholeGbkFile(path, QStringLiteral("文件") + FileNameLabel(path));
    if (!file)
        return Failure(file.error());
    std::vector<Record> records;
    if (!file->has_value())
        return records;

    const QList<QStringView> lines = SplitLines(**file);
    records.reserve((lines.size() + 2) / 3);
    for (qsizetype i = 0; i < lines.size(); i += 3) {
        Record record;
        for (qsizetype field = 0; field < 3 && i + field < lines.size(); ++field)
            record[field] = DropLeadingBlanks(lines.at(i + field));
        records.push_back(std::move(record));
    }
    return records;
}

namespace {

// Why these records cannot be written, naming the first field at fault, or
// empty when every field can be.
QString FieldRefusal(const QString& path, const std::vector<Record>& records, const FieldNames& fieldNames)
{
    for (std::size_t r = 0; r < records.size(); ++r) {
        for (std::size_t f = 0; f < 3; ++f) {
            const QString& field = records[r][f];
            if (field.contains(u'\r') || field.contains(u'\n')) {
                return QStringLiteral("第%1条记录的“%2”含有换行符，无法保存到文件%3。")
                    .arg(r + 1)
                    .arg(fieldNames[f], FileNameLabel(path));
            }
            const GbkEncoded encoded = EncodeGbk(field);
            if (!encoded.badCharacter.isEmpty()) {
                return QStringLiteral("“%1”中的字符%2不能用GBK编码，无法保存到文件%3。")
                    .arg(fieldNames[f], DescribeCharacter(encoded.badCharacter), FileNameLabel(path));
            }
        }
    }
    return {};
}

}  // namespace

Result<void> WriteRecordFile(const QString& path, const std::vector<Record>& records,
                             const FieldNames& fieldNames)
{
    // One encoding of the whole text: an encoder per field would cost ten
    // times the rest of a store in a large library.
    QString text;
    bool lineBreakInField = false;
    for (const Record& record : records) {
        for (const QString& field : record) {
            lineBreakInField = lineBreakInField || field.contains(u'\r') || field.contains(u'\n');
            text += field;
            text += u"\r\n";
        }
    }
    const GbkEncoded encoded = lineBreakInField ? GbkEncoded{} : EncodeGbk(text);
    if (lineBreakInField || !encoded.badCharacter.isEmpty()) {
        const QString refusal = FieldRefusal(path, records, fieldNames);
        return Failure(refusal.isEmpty() ? QStringLiteral("无法保存到文件%1。").arg(FileNameLabel(path)) : refusal);
    }
    if (const Result<void> replaced = ReplaceWholeFile(path, encoded.bytes); !replaced)
        return Failure(QStringLiteral("无法写入文件%1：%2").arg(FileNameLabel(path), replaced.error()));
    return {};
}

}  // namespace yinjian
