#include "patterns/pattern_search.h"

#include "model/characters.h"
#include "model/symbols.h"

#include <QRegularExpression>

#include <array>
#include <optional>

namespace yinjian {

namespace {

enum Rank {
    kExact,
    kPrefix,
    kInner,
    kRanks
};

bool IsToneSymbol(QChar c)
{
    for (const char16_t symbol :
         {sym::Level, sym::Oblique, sym::Either, sym::EitherAlt, sym::LevelRhyme, sym::ObliqueRhyme}) {
        if (c == symbol)
            return true;
    }
    return false;
}

std::optional<Rank> TextRank(const QString& text, const QString& query)
{
    if (text == query)
        return kExact;
    if (text.startsWith(query))
        return kPrefix;
    if (text.contains(query))
        return kInner;
    return std::nullopt;
}

std::optional<Rank> Better(std::optional<Rank> a, std::optional<Rank> b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    return std::min(*a, *b);
}

// Whether query spells the name from character `from` on, each character in
// full or by its first letter, the last one possibly only begun. Characters
// without a reading (the "·" of "七绝·平起") are passed over.
bool SpellsFrom(const QList<QStringList>& syllables, qsizetype from, QStringView query)
{
    if (query.isEmpty())
        return true;
    if (from >= syllables.size())
        return false;
    const QStringList& readings = syllables.at(from);
    if (readings.isEmpty())
        return SpellsFrom(syllables, from + 1, query);
    for (const QString& syllable : readings) {
        if (syllable.startsWith(query))
            return true;
        if (query.startsWith(syllable) && SpellsFrom(syllables, from + 1, query.mid(syllable.size())))
            return true;
        if (query.front() == syllable.front() && SpellsFrom(syllables, from + 1, query.mid(1)))
            return true;
    }
    return false;
}

std::optional<Rank> PinyinRank(const PatternSearchKeys& keys, const QString& query)
{
    std::optional<Rank> rank;
    for (const QString& spelling : keys.spellings)
        rank = Better(rank, TextRank(spelling, query));
    if (rank && *rank <= kPrefix)
        return rank;
    for (qsizetype from = 0; from < keys.syllables.size(); ++from) {
        if (!keys.syllables.at(from).isEmpty() && SpellsFrom(keys.syllables, from, query))
            return Better(rank, from == 0 ? kPrefix : kInner);
    }
    return rank;
}

// The best rank of the name or an alias; the alias only when it ranks
// better than the name.
std::optional<Rank> NameRank(const PatternSearchKeys& keys, const QString& query, QString& alias)
{
    std::optional<Rank> rank = TextRank(keys.name, query);
    for (const QString& other : keys.aliases) {
        const std::optional<Rank> aliasRank = TextRank(other, query);
        if (aliasRank && (!rank || *aliasRank < *rank)) {
            rank = aliasRank;
            alias = other;
        }
    }
    return rank;
}

}  // namespace

int CharacterCount(const QString& rhythmTable)
{
    return static_cast<int>(std::count_if(rhythmTable.begin(), rhythmTable.end(), IsToneSymbol));
}

QStringList Syllables(const QString& readings)
{
    QStringList syllables;
    QString syllable;
    const auto finish = [&] {
        if (!syllable.isEmpty() && !syllables.contains(syllable))
            syllables.append(syllable);
        syllable.clear();
    };
    for (const QChar c : readings) {
        const QChar lower = c.toLower();
        if (lower == u' ')
            finish();
        else if (lower >= u'a' && lower <= u'z')
            syllable.append(lower);
        else if (lower == u'ü')
            syllable.append(u'v');
    }
    finish();
    return syllables;
}

QList<PatternSearchKeys> PatternSearchKeysOf(const PatternLibrary& library, const PatternKeySources& sources)
{
    QList<PatternSearchKeys> keys;
    keys.reserve(library.count());
    for (const Pattern& pattern : library.patterns) {
        PatternSearchKeys key;
        key.name = pattern.name;
        if (sources.aliasesOf)
            key.aliases = sources.aliasesOf(pattern.name);
        if (sources.spellingsOf) {
            for (const QString& spelling : sources.spellingsOf(pattern.name))
                key.spellings.append(Syllables(spelling).join(QString()));
        }
        for (const QString& character : CharactersOf(pattern.name))
            key.syllables.append(sources.syllablesOf && character.size() == 1 ? sources.syllablesOf(character.front())
                                                                              : QStringList());
        key.characters = CharacterCount(pattern.rhythmTable);
        keys.append(std::move(key));
    }
    return keys;
}

QString FoundPatternName(const QString& patternName, const QString& alias)
{
    return alias.isEmpty() ? patternName : alias + QStringLiteral(" → ") + patternName;
}

QStringList FoundPatternNames(const QList<FoundPattern>& found,
                              const std::function<QString(qsizetype position)>& nameAt)
{
    QStringList names;
    names.reserve(found.size());
    QString previousAlias;
    for (const FoundPattern& pattern : found) {
        names.append(FoundPatternName(nameAt(pattern.position), pattern.alias == previousAlias ? QString() : pattern.alias));
        previousAlias = pattern.alias;
    }
    return names;
}

PatternSearch::PatternSearch(QList<PatternSearchKeys> keys)
    : keys_(std::move(keys)) {}

QList<FoundPattern> PatternSearch::Find(const QString& typed) const
{
    const QString query = typed.trimmed().toLower();
    static const QRegularExpression kCount(QStringLiteral("^(\\d+)\\s*字?$"));
    static const QRegularExpression kLatin(QStringLiteral("^[a-z' ]+$"));
    const QRegularExpressionMatch count = kCount.match(query);
    const bool latin = kLatin.match(query).hasMatch();
    const QString spelled = QString(query).remove(u' ').remove(u'\'');

    std::array<QList<FoundPattern>, kRanks> found;
    for (qsizetype position = 0; position < keys_.size(); ++position) {
        const PatternSearchKeys& keys = keys_.at(position);
        std::optional<Rank> rank;
        QString alias;
        if (query.isEmpty())
            rank = kInner;
        else if (count.hasMatch())
            rank = keys.characters == count.captured(1).toInt() ? std::optional(kExact) : std::nullopt;
        else if (latin)
            rank = PinyinRank(keys, spelled);
        else
            rank = NameRank(keys, query, alias);
        if (rank)
            found[*rank].append({position, alias});
    }
    return found[kExact] + found[kPrefix] + found[kInner];
}

}  // namespace yinjian
