#include "model/tune_index.h"

#include "model/data_files.h"
#include "model/whole_file.h"

namespace yinjian {

namespace {

constexpr int kFieldCount = 6;

QStringList ListField(const QString& field)
{
    return field.isEmpty() ? QStringList() : field.split(u'|');
}

}  // namespace

Result<TuneIndex> TuneIndex::FromText(const QString& text)
{
    TuneIndex index;
    QHash<QString, qsizetype> byAlias;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(u',');
        if (fields.size() != kFieldCount || fields.at(0).isEmpty())
            return Failure(QStringLiteral("词牌索引第 %1 行应有 %2 栏，以“,”分开。").arg(i + 1).arg(kFieldCount));
        Tune tune{fields.at(0), ListField(fields.at(1)), fields.at(2), fields.at(3),
                  ListField(fields.at(4)), ListField(fields.at(5))};
        const qsizetype position = static_cast<qsizetype>(index.tunes_.size());
        index.byName_.insert(tune.name, position);
        for (const QString& pattern : tune.patterns)
            index.byName_.insert(pattern, position);
        for (const QString& alias : tune.aliases)
            byAlias.insert(alias, position);
        index.tunes_.push_back(std::move(tune));
    }
    // A tune's own name wins over another tune's alias of the same spelling.
    for (auto it = byAlias.cbegin(); it != byAlias.cend(); ++it)
        index.byName_.insert(it.key(), index.byName_.value(it.key(), it.value()));
    return index;
}

const TuneIndex::Tune* TuneIndex::find(const QString& name) const
{
    const auto it = byName_.constFind(name);
    return it == byName_.cend() ? nullptr : &tunes_[static_cast<std::size_t>(*it)];
}

QString TuneIndex::tuneOf(const QString& name) const
{
    const Tune* tune = find(name);
    return tune ? tune->name : QString();
}

QStringList TuneIndex::aliasesOf(const QString& patternName) const
{
    const Tune* tune = find(patternName);
    return tune ? tune->aliases : QStringList();
}

QString TuneIndex::pinyinOf(const QString& name) const
{
    const Tune* tune = find(name);
    return tune ? tune->pinyin : QString();
}

QString TuneIndex::initialsOf(const QString& name) const
{
    const Tune* tune = find(name);
    return tune ? tune->initials : QString();
}

QStringList TuneIndex::pinyinKeysOf(const QString& name) const
{
    const Tune* tune = find(name);
    return tune ? tune->pinyinKeys : QStringList();
}

QStringList TuneIndex::patternsForName(const QString& nameOrAlias) const
{
    const Tune* tune = find(nameOrAlias);
    return tune ? tune->patterns : QStringList();
}

Result<TuneIndex> LoadTuneIndex(const QString& dataDir)
{
    const QString path = DataFilePath(dataDir, kTuneIndexFileName);
    const QString called = QStringLiteral("词牌索引文件") + FilePathLabel(path);
    const Result<std::optional<QString>> read = ReadWholeGbkFile(path, called);
    if (!read)
        return Failure(read.error());
    if (!read->has_value())
        return TuneIndex();
    Result<TuneIndex> index = TuneIndex::FromText(**read);
    if (!index)
        return Failure(QStringLiteral("%1已损坏，%2").arg(called, index.error()));
    if (index->isEmpty())
        return Failure(QStringLiteral("%1已损坏，没有一条记录。").arg(called));
    return index;
}

}  // namespace yinjian
