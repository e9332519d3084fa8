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

Result<void> LoadPatternLibrary(PatternLibrary& library, const QString& dataDir)
{
    Result<std::vector<Record>> read = ReadRecordFile(DataFilePath(dataDir, kPatternFileName));
    if (!read)
        return Failure(read.error());
    library.patterns.clear();
    library.patterns.reserve(read->size());
    for (Record& record : *read)
        library.patterns.push_back({std::move(record[0]), std::move(record[1]), std::move(record[2])});
    return {};
}

Result<void> WritePatternLibrary(const std::vector<Pattern>& patterns, const QString& dataDir)
{
    std::vector<Record> records;
    records.reserve(patterns.size());
    for (const Pattern& pattern : patterns)
        records.push_back({pattern.name, pattern.rhythmTable, pattern.modelText});
    return WriteRecordFile(DataFilePath(dataDir, kPatternFileName), records, kPatternFieldNames);
}

}  // namespace yinjian
