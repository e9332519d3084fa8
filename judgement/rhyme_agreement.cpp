#include "judgement/rhyme_agreement.h"

#include "judgement/song_rhyme_mixes.h"

#include "model/symbols.h"
#include "rhymebook/ci_rhyme_sections.h"
#include "rhymebook/pingshui_sections.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace yinjian {

namespace {

struct RhymeSlot {
    JudgedLine* line;
    int pos;
    bool eitherTone = false;  // a rhyme of the book its form leaves "⊙"
    JudgedCharacter& character() const { return line->at(pos); }
};

// The keys (groups or sections) under which a character can rhyme on a
// tone, each with the reading of the dictionary in use that it goes with.
using KeysOf = std::function<QList<std::pair<int, int>>(const JudgedCharacter&, Tone tone)>;

// The keys of the slot's character on the run's tone; at a rhyme its form
// leaves "⊙", where the form's own example is read in the other tone, a
// reading of that tone rhymes too.
QList<std::pair<int, int>> SlotKeys(const RhymeSlot& slot, Tone tone, const KeysOf& keysOf)
{
    QList<std::pair<int, int>> keys = keysOf(slot.character(), tone);
    if (slot.eitherTone)
        keys += keysOf(slot.character(), Opposite(tone));
    return keys;
}

// The key most of the characters can rhyme under; on a tie one the
// tie-breaker (a rhyming first line) can rhyme under, else the key met first,
// and keys are offered commonest reading first.
int ChooseKey(const QList<RhymeSlot>& places, Tone tone, const KeysOf& keysOf,
              const JudgedCharacter* tieBreaker = nullptr)
{
    QHash<int, int> counts;
    QList<int> order;
    for (const RhymeSlot& slot : places) {
        QList<int> seen;
        for (const auto& [key, reading] : SlotKeys(slot, tone, keysOf)) {
            if (seen.contains(key))
                continue;
            seen.append(key);
            if (!counts.contains(key))
                order.append(key);
            ++counts[key];
        }
    }
    QList<int> favoured;
    if (tieBreaker != nullptr) {
        for (const auto& [key, reading] : keysOf(*tieBreaker, tone))
            favoured.append(key);
    }
    int best = 0;
    for (const int key : order) {
        if (best == 0 || counts.value(key) > counts.value(best)
            || (counts.value(key) == counts.value(best) && favoured.contains(key) && !favoured.contains(best)))
            best = key;
    }
    return best;
}

// Takes the reading that rhymes under the key; false when there is none.
bool TakeRhyme(const RhymeSlot& slot, Tone tone, int key, const KeysOf& keysOf)
{
    for (const auto& [candidate, reading] : SlotKeys(slot, tone, keysOf)) {
        if (candidate == key) {
            JudgedCharacter& character = slot.character();
            character.taken = reading;
            character.rhymeFixed = true;
            return true;
        }
    }
    return false;
}

QList<std::pair<int, int>> GroupKeys(const JudgedCharacter& character, Tone tone)
{
    QList<std::pair<int, int>> keys;
    for (qsizetype i = character.readings.size() - 1; i >= 0; --i) {
        const Reading& reading = character.readings.at(i);
        if (reading.tone == tone && reading.group != 0)
            keys.append({reading.group, static_cast<int>(i)});
    }
    return keys;
}

int CommonestReadingOfTone(const JudgedCharacter& character, Tone tone)
{
    for (qsizetype i = character.readings.size() - 1; i >= 0; --i) {
        if (character.readings.at(i).tone == tone)
            return static_cast<int>(i);
    }
    return -1;
}

QString GroupName(RhymeSystem system, int group)
{
    const QString name = ClassicalGroupName(system, group);
    return (name.isEmpty() ? QStringLiteral("？") : name) + QStringLiteral("韵");
}

QString SectionName(int section)
{
    return QStringLiteral("第%1部").arg(ChineseNumber(section));
}

QString RhymeWords(const QList<RhymeSlot>& places, int key, Tone tone, const KeysOf& keysOf)
{
    QString words;
    for (const RhymeSlot& slot : places) {
        for (const auto& [candidate, reading] : SlotKeys(slot, tone, keysOf)) {
            if (candidate == key) {
                words += Quoted(slot.character().text);
                break;
            }
        }
    }
    return words;
}

// The Pingshui groups, on the tone, of the run's rhymes that rhyme under the
// key: 词林正韵 splits a few groups (灰, 元, 佳 …) between its sections, but
// what rhymes in the poems' own rhyme book rhymes in a ci.
QSet<int> PingshuiGroupsUnder(const QList<RhymeSlot>& run, int key, Tone tone, const KeysOf& keysOf)
{
    QSet<int> groups;
    for (const RhymeSlot& slot : run) {
        const JudgedCharacter& character = slot.character();
        const QList<std::pair<int, int>> keys = keysOf(character, tone);
        for (const auto& [candidate, reading] : keys) {
            if (candidate == key)
                groups.insert(character.readings.at(reading).group);
        }
    }
    return groups;
}

// A reading of the character on the tone in one of the groups, or -1.
int SharedPingshuiReading(const JudgedCharacter& character, Tone tone, const QSet<int>& groups)
{
    for (qsizetype i = character.readings.size() - 1; i >= 0; --i) {
        const Reading& reading = character.readings.at(i);
        if (reading.tone == tone && groups.contains(reading.group))
            return static_cast<int>(i);
    }
    return -1;
}

bool StartsNewRun(const JudgedLine& line)
{
    return line.raw.contains(QStringLiteral("(换")) || line.raw.contains(QStringLiteral("（换"));
}

struct CiRhymeRun {
    Tone tone = Tone::None;
    QList<RhymeSlot> places;
};

// The keys of the ci rhymes: 词林正韵 sections from its own data when there,
// else from the Pingshui groups; 中华新韵 rhymes by its own groups.
KeysOf CiRhymeKeys(const RhymeBooks& books)
{
    if (books.system != RhymeSystem::Pingshui)
        return GroupKeys;
    if (!books.ciSections) {
        return [](const JudgedCharacter& character, Tone tone) {
            QList<std::pair<int, int>> found;
            for (const auto& [group, reading] : GroupKeys(character, tone)) {
                for (const int section : CiSectionsOfPingshuiGroup(group))
                    found.append({section, reading});
            }
            return found;
        };
    }
    const ReadingIndex* sectionBook = &*books.ciSections;
    return [sectionBook](const JudgedCharacter& character, Tone tone) {
        QList<std::pair<int, int>> found;
        const int reading = CommonestReadingOfTone(character, tone);
        if (reading < 0)
            return found;
        for (const Reading& entry : sectionBook->readingsOf(character.text)) {
            if (entry.tone == tone && entry.group != 0)
                found.append({entry.group, reading});
        }
        return found;
    };
}

// The tone of the rhyme at the position, None for none: the table's "△" or
// "▲", else the book's tone of a rhyme its form frees.
Tone RhymeToneAt(const JudgedLine& line, int pos, const QList<FreedRhyme>& freedRhymes)
{
    const QChar symbol = line.symbol(pos);
    if (symbol == QChar(sym::LevelRhyme))
        return Tone::Level;
    if (symbol == QChar(sym::ObliqueRhyme))
        return Tone::Oblique;
    if (symbol != QChar(sym::Either))
        return Tone::None;
    for (const FreedRhyme& freed : freedRhymes) {
        if (freed.row == line.number && freed.position == pos)
            return freed.tone;
    }
    return Tone::None;
}

// The rhyme positions of the judged lines in runs: a change of rhyme tone,
// or a rhyme change of the form or marked in the line, starts a new run; a
// change where no rhyme is judged waits for the next one.
QList<CiRhymeRun> CiRhymeRuns(QList<JudgedLine>& lines, const CiFormRows& form)
{
    QList<CiRhymeRun> runs;
    bool changing = false;
    for (JudgedLine& line : lines) {
        changing = changing || StartsNewRun(line) || form.rhymeChanges.contains(line.number);
        if (!line.judged)
            continue;
        for (int pos = 1; pos <= line.size(); ++pos) {
            const Tone tone = RhymeToneAt(line, pos, form.freedRhymes);
            if (tone == Tone::None)
                continue;
            if (runs.isEmpty() || runs.last().tone != tone || changing) {
                runs.append(CiRhymeRun{tone, {}});
                changing = false;
            }
            if (line.at(pos).listed())
                runs.last().places.append(RhymeSlot{&line, pos, line.symbol(pos) == QChar(sym::Either)});
        }
    }
    return runs;
}

// The stanza of a line: how many later stanzas begin at or before it.
int StanzaOf(int lineNumber, const QList<int>& stanzaStarts)
{
    return static_cast<int>(std::count_if(stanzaStarts.cbegin(), stanzaStarts.cend(),
                                          [lineNumber](int start) { return start <= lineNumber; }));
}

// "同段韵脚“a”“b”": the run's rhymes under the key in the slot's own
// stanza; where that stanza has none (a 下片 opening on the 上片's rhyme),
// those of the stanzas before it, else after it.
QString RhymesAround(const RhymeSlot& slot, const QList<RhymeSlot>& places, int key, Tone tone, const KeysOf& keys,
                     const QList<int>& stanzaStarts)
{
    const int stanza = StanzaOf(slot.line->number, stanzaStarts);
    QList<RhymeSlot> same, before, after;
    for (const RhymeSlot& other : places) {
        const int its = StanzaOf(other.line->number, stanzaStarts);
        (its == stanza ? same : its < stanza ? before
                                             : after)
            .append(other);
    }
    if (const QString words = RhymeWords(same, key, tone, keys); !words.isEmpty())
        return QStringLiteral("同段韵脚") + words;
    if (const QString words = RhymeWords(before, key, tone, keys); !words.isEmpty())
        return QStringLiteral("前段韵脚") + words;
    return QStringLiteral("后段韵脚") + RhymeWords(after, key, tone, keys);
}

// A rhyme outside the run's section that the ci tradition allows: the
// reading it rhymes by, the name of what it belongs to, the rule, and what
// to say after "…与同段韵脚…（section）".
struct CiExcusal {
    int reading = -1;
    QString belongs;
    QString rule;
    QString why;
};

// How the rhymes of one run are told apart and named.
struct CiRunContext {
    const RhymeBooks& books;
    const KeysOf& keys;
    const CiRhymeRun& run;
    int key = 0;
};

// The character rhymes on the tone, the run's unless at a freed rhyme.
std::optional<CiExcusal> ExcuseCiRhyme(const JudgedCharacter& character, Tone tone, const CiRunContext& context,
                                       std::optional<QSet<int>>& runGroups)
{
    const QList<std::pair<int, int>> own = context.keys(character, tone);
    if (!runGroups)
        runGroups = PingshuiGroupsUnder(context.run.places, context.key, context.run.tone, context.keys);
    // 词林正韵 is the stricter book here: it parts what the Pingshui group holds together.
    if (const int shared = SharedPingshuiReading(character, tone, *runGroups); shared >= 0) {
        return CiExcusal{shared, own.isEmpty() ? QStringLiteral("别部") : SectionName(own.first().first),
                         QStringLiteral("诗韵同部"),
                         QStringLiteral("同在平水韵%1，词林正韵分部而诗韵同部，可")
                             .arg(GroupName(context.books.system, character.readings.at(shared).group))};
    }
    const auto mixed = std::find_if(own.cbegin(), own.cend(), [&](const std::pair<int, int>& k) {
        return SongPoetsMixedSections(k.first, context.key);
    });
    if (mixed == own.cend())
        return std::nullopt;
    // Entering rhymes mixed stay entering rhymes, as the poets heard them;
    // the other mixes lose a distinction a reader of today still hears.
    if (IsEnteringSection(mixed->first) && IsEnteringSection(context.key)) {
        return CiExcusal{mixed->second, SectionName(mixed->first), QStringLiteral("入声通押"),
                         QStringLiteral("同为入声韵部，宋词常通押，可")};
    }
    return CiExcusal{mixed->second, SectionName(mixed->first), QStringLiteral("宋词混押"),
                     QStringLiteral("不同部；宋词常混押，词林正韵分部，今作宜避")};
}

// One run shares the key most of its rhymes can take; the others are
// excused or faulted.
bool AgreeCiRun(const CiRhymeRun& run, const RhymeBooks& books, const KeysOf& keys, const QList<int>& stanzaStarts,
                QList<VerdictItem>& items)
{
    const bool bySections = books.system == RhymeSystem::Pingshui;
    const int key = ChooseKey(run.places, run.tone, keys);
    if (key == 0)
        return false;
    const auto keyName = [&](int k) { return bySections ? SectionName(k) : GroupName(books.system, k); };
    const CiRunContext context{books, keys, run, key};
    std::optional<QSet<int>> runGroups;  // only when a rhyme is out of the section
    for (const RhymeSlot& slot : run.places) {
        JudgedCharacter& character = slot.character();
        if (TakeRhyme(slot, run.tone, key, keys))
            continue;
        // Off a freed rhyme, a rhyme of the wrong tone is the tone rules' fault.
        const Tone tone = slot.eitherTone && !character.canBe(run.tone) ? Opposite(run.tone) : run.tone;
        if (!character.canBe(tone))
            continue;
        const QString head = QStringLiteral("%1韵脚%2属").arg(LineName(slot.line->number), Quoted(character.text));
        const QString among = RhymesAround(slot, run.places, key, run.tone, keys, stanzaStarts);
        if (bySections) {
            if (const std::optional<CiExcusal> excusal = ExcuseCiRhyme(character, tone, context, runGroups)) {
                character.taken = excusal->reading;
                character.rhymeFixed = true;
                items.append(Item(slot.line->number, slot.pos, VerdictItem::Excused, excusal->rule,
                                  head + QStringLiteral("%1，与%2（%3）%4").arg(excusal->belongs, among, keyName(key), excusal->why)));
                continue;
            }
        }
        const QList<std::pair<int, int>> own = keys(character, tone);
        character.take(tone);
        items.append(Needing(Item(slot.line->number, slot.pos, VerdictItem::Fault, QStringLiteral("押韵"),
                                  head + QStringLiteral("%1，与%2（%3）不同韵").arg(own.isEmpty() ? QStringLiteral("别部") : keyName(own.first().first), among, keyName(key))),
                             run.tone, bySections ? 0 : key, bySections ? key : 0));
    }
    return true;
}

// The rhyme a regulated poem keeps: its tone and group, named, with the
// rhyme words for the messages.
struct RegulatedRhyme {
    Tone tone = Tone::Level;
    int group = 0;
    QString groupName;
    QString words;
    KeysOf keys;
};

// The ends of the even lines laid against a level rhyme.
QList<RhymeSlot> RegulatedRhymePlaces(QList<JudgedLine>& lines)
{
    QList<RhymeSlot> places;
    for (JudgedLine& line : lines) {
        if (line.number > 1 && line.judged && line.symbol(line.size()) == QChar(sym::LevelRhyme)
            && line.at(line.size()).listed())
            places.append(RhymeSlot{&line, static_cast<int>(line.size())});
    }
    return places;
}

// Each even line's rhyme in the group; one outside it is a fault.
void AgreeEvenLineRhymes(const QList<RhymeSlot>& places, const RegulatedRhyme& rhyme, const RhymeBooks& books,
                         QList<VerdictItem>& items)
{
    for (const RhymeSlot& slot : places) {
        JudgedCharacter& character = slot.character();
        if (TakeRhyme(slot, rhyme.tone, rhyme.group, rhyme.keys) || !character.canBe(rhyme.tone))
            continue;  // a rhyme of the wrong tone is the tone rules' fault
        character.take(rhyme.tone);
        items.append(Needing(Item(slot.line->number, slot.pos, VerdictItem::Fault, QStringLiteral("押韵"),
                                  QStringLiteral("%1韵脚%2属%3，与%4所押%5不同韵")
                                      .arg(LineName(slot.line->number), Quoted(character.text),
                                           GroupName(books.system, character.readings.at(character.taken).group),
                                           rhyme.words, rhyme.groupName)),
                             rhyme.tone, rhyme.group));
    }
}

// The first line rhymes when it can, whether its row asks for it or not;
// one that can end on the other tone does not rhyme rather than borrow a
// rare reading; a neighbour group is borrowed; else a fault. Whether it rhymes.
bool AgreeFirstLineRhyme(JudgedLine& first, const RegulatedRhyme& rhyme, bool oblique, const RhymeBooks& books,
                         QList<VerdictItem>& items)
{
    const int end = static_cast<int>(first.size());
    JudgedCharacter& character = first.at(end);
    const bool rowRhymes = first.symbol(end) == QChar(sym::LevelRhyme) || first.symbol(end) == QChar(sym::ObliqueRhyme);
    if (TakeRhyme(RhymeSlot{&first, end}, rhyme.tone, rhyme.group, rhyme.keys)) {
        if (!rowRhymes) {
            items.append(Item(1, end, VerdictItem::Note, QStringLiteral("首句入韵"),
                              QStringLiteral("首句%1入韵（%2），格律作不入韵，首句入韵亦可")
                                  .arg(Quoted(character.text), rhyme.groupName)));
        }
        return true;
    }
    // A first line that can end on the other tone does not rhyme: that is
    // likelier than a borrowed rhyme on a rare reading (but not on a 异读
    // character's rare reading).
    if (character.mayTake(Opposite(rhyme.tone))) {
        character.take(Opposite(rhyme.tone));
        if (rowRhymes)
            items.append(Item(1, end, VerdictItem::Note, QStringLiteral("首句不入韵"),
                              QStringLiteral("首句末字%1为%2声，不入韵，亦可")
                                  .arg(Quoted(character.text), ToneName(Opposite(rhyme.tone)))));
        return false;
    }
    if (!oblique && books.system == RhymeSystem::Pingshui) {
        for (const auto& [candidate, reading] : rhyme.keys(character, rhyme.tone)) {
            if (!AreNeighbourGroups(candidate, rhyme.group))
                continue;
            character.taken = reading;
            character.rhymeFixed = true;
            items.append(Item(1, end, VerdictItem::Excused, QStringLiteral("首句借邻韵"),
                              QStringLiteral("首句韵脚%1属%2，全诗押%3，%2与%3为邻韵，首句借邻韵，可")
                                  .arg(Quoted(character.text), GroupName(books.system, candidate), rhyme.groupName)));
            return true;
        }
    }
    if (!rowRhymes || !character.canBe(rhyme.tone))
        return false;
    character.take(rhyme.tone);
    items.append(Needing(Item(1, end, VerdictItem::Fault, QStringLiteral("押韵"),
                              QStringLiteral("首句韵脚%1属%2，与%3所押%4不同韵")
                                  .arg(Quoted(character.text),
                                       GroupName(books.system, character.readings.at(character.taken).group), rhyme.words,
                                       rhyme.groupName)),
                         rhyme.tone, rhyme.group));
    return true;
}

}  // namespace

RegulatedRhymes AgreeRegulatedRhymes(QList<JudgedLine>& lines, const RhymeBooks& books, QList<VerdictItem>& items)
{
    RegulatedRhymes outcome;
    const QList<RhymeSlot> places = RegulatedRhymePlaces(lines);
    if (places.isEmpty())
        return outcome;

    // Rhymes that cannot be level in most lines make a poem on oblique rhymes.
    int obliqueOnly = 0;
    for (const RhymeSlot& slot : places)
        obliqueOnly += slot.character().canBe(Tone::Level) ? 0 : 1;
    outcome.oblique = obliqueOnly * 2 > places.size();
    RegulatedRhyme rhyme;
    rhyme.tone = outcome.oblique ? Tone::Oblique : Tone::Level;
    rhyme.keys = GroupKeys;
    const bool firstLineLaid = lines.first().number == 1 && lines.first().judged && lines.first().size() > 0
                               && lines.first().at(lines.first().size()).listed();
    rhyme.group = ChooseKey(places, rhyme.tone, rhyme.keys,
                            firstLineLaid ? &lines.first().at(lines.first().size()) : nullptr);
    rhyme.groupName = GroupName(books.system, rhyme.group);
    rhyme.words = RhymeWords(places, rhyme.group, rhyme.tone, rhyme.keys);

    if (outcome.oblique) {
        items.append(Item(0, 0, VerdictItem::Note, QStringLiteral("仄韵古绝"),
                          QStringLiteral("全诗押仄声%1，按仄韵古绝论，不拘近体平仄粘对").arg(rhyme.groupName)));
    }
    AgreeEvenLineRhymes(places, rhyme, books, items);
    if (!lines.isEmpty() && lines.first().number == 1 && lines.first().judged && lines.first().size() > 0)
        outcome.firstLineRhymes = AgreeFirstLineRhyme(lines.first(), rhyme, outcome.oblique, books, items);
    return outcome;
}

void AgreeCiRhymes(QList<JudgedLine>& lines, const RhymeBooks& books, const CiFormRows& form,
                   QList<VerdictItem>& items)
{
    const KeysOf keys = CiRhymeKeys(books);
    bool anyRhyme = false;
    for (const CiRhymeRun& run : CiRhymeRuns(lines, form))
        anyRhyme = AgreeCiRun(run, books, keys, form.stanzaStarts, items) || anyRhyme;
    if (anyRhyme && books.system == RhymeSystem::Pingshui && !books.ciSections) {
        items.append(Item(0, 0, VerdictItem::Note, QStringLiteral("词韵"),
                          QStringLiteral("未见词林正韵数据（%1），词韵按平水韵部归入词林正韵十九部判断")
                              .arg(kCiSectionsFileName)));
    }
}

}  // namespace yinjian
