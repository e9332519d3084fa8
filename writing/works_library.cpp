#include "writing/works_library.h"

#include "model/characters.h"
#include "model/data_files.h"
#include "model/symbols.h"

namespace yinjian {

Work WorksLibrary::at(qsizetype position) const
{
    if (!holds(position))
        return {};
    return works[static_cast<std::size_t>(position)];
}

QStringList WorksLibrary::titles() const
{
    QStringList titles;
    titles.reserve(count());
    for (const Work& work : works)
        titles.append(work.title);
    return titles;
}

Result<void> LoadWorksLibrary(WorksLibrary& library, const QString& dataDir)
{
    Result<std::vector<Record>> read = ReadRecordFile(DataFilePath(dataDir, kWorksFileName));
    if (!read)
        return Failure(read.error());
    library.works.clear();
    library.works.reserve(read->size());
    for (Record& record : *read)
        library.works.push_back({std::move(record[0]), std::move(record[1]), std::move(record[2])});
    return {};
}

Result<void> WriteWorksLibrary(const std::vector<Work>& works, const QString& dataDir)
{
    std::vector<Record> records;
    records.reserve(works.size());
    for (const Work& work : works)
        records.push_back({work.title, work.text, work.rhythmTable});
    return WriteRecordFile(DataFilePath(dataDir, kWorksFileName), records, kWorkFieldNames);
}

Work WorkFromSheet(const Sheet& sheet)
{
    Work work{sheet.title, {}, {}};
    for (const SheetLine& line : sheet.lines) {
        work.text += TrimSpaces(line.text) + sym::WorkLineSeparator;
        work.rhythmTable += TrimSpaces(line.pattern) + sym::RowSeparator;
    }
    return work;
}

QStringList CutWorkText(const QString& text)
{
    QStringList lines;
    QString rest = text;
    for (qsizetype bar = rest.indexOf(sym::WorkLineSeparator); bar >= 0 && lines.size() < kSheetLines;
         bar = rest.indexOf(sym::WorkLineSeparator)) {
        lines.append(rest.left(bar));
        rest = TrimSpaces(rest.mid(bar + 1));
    }
    return lines;
}

}  // namespace yinjian
