#include "model/pattern_library.h"

#include "model/data_files.h"

namespace yinjian {

Pattern PatternLibrary::at(qsizetype position) const
{
    if (position < 0 || position >= count())
        return {};
    return patterns[static_cast<std::size_t>(position)];
}

QStringList PatternNames(const PatternLibrary& library)
{
    QStringList names;
    names.reserve(library.count());
    for (const Pattern& pattern : library.patterns)
        names.append(pattern.name);
    return names;
}

Status LoadPatternLibrary(PatternLibrary& library, const QString& dataDir)
{
    RecordFileRead read = ReadRecordFile(DataFilePath(dataDir, kPatternFileName));
    if (!read.ok())
        return Status::Failed(read.error);
    library.patterns.clear();
    library.patterns.reserve(read.records.size());
    for (Record& record : read.records)
        library.patterns.push_back({std::move(record[0]), std::move(record[1]), std::move(record[2])});
    return Status::Ok();
}

Status WritePatternLibrary(const std::vector<Pattern>& patterns, const QString& dataDir)
{
    std::vector<Record> records;
    records.reserve(patterns.size());
    for (const Pattern& pattern : patterns)
        records.push_back({pattern.name, pattern.rhythmTable, pattern.modelText});
    return WriteRecordFile(DataFilePath(dataDir, kPatternFileName), records, kPatternFieldNames);
}

}  // namespace yinjian
