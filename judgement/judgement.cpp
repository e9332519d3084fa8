#include "judgement/judgement.h"

#include "judgement/judged_line.h"
#include "judgement/regulated_verse.h"
#include "judgement/rhyme_agreement.h"
#include "model/data_files.h"
#include "model/symbols.h"
#include "rhymebook/mandarin_sound.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace yinjian {

namespace {

// The poem's own characters: annotations in brackets ("(韵)", "(换平韵)")
// go whole, then punctuation and blanks. Unlike the marking, a 韵 or 句 of
// the poem itself stays.
QString PoemCharacters(const QString& line)
{
    static const QRegularExpression annotations(QStringLiteral("[(（][^()（）]{1,4}[)）]"));
    QString text = line;
    // Most lines hold no bracket, and the sheet's empty slots nothing at all: spare them the expression.
    if (text.contains(u'(') || text.contains(u'（'))
        text.remove(annotations);
    text.removeIf([](QChar c) { return c.isPunct() || c.isSpace() || c.isSymbol(); });
    return text;
}

QString GroupLabel(RhymeSystem system, int group)
{
    const QString name = ClassicalGroupName(system, group);
    return name.isEmpty() ? QString() : QStringLiteral("（%1韵）").arg(name);
}

// A polyphone's standing; a 异读 character's rare reading as the messages
// name it, and the word around `at` in the line that calls for it.
void AddStanding(JudgedCharacter& character, const QString& cleaned, qsizetype at, const RhymeBooks& books)
{
    if (!books.standings || !character.hasBothTones())
        return;
    character.standing = books.standings->standingOf(character.text);
    const Tone rare = character.standing.rareTone();
    if (rare == Tone::None)
        return;
    character.rareWord = character.standing.rareWordAt(cleaned, at);
    int group = 0;
    for (const Reading& reading : character.readings) {
        if (reading.tone == rare)
            group = reading.group;
    }
    const QString& gloss = character.standing.gloss;
    character.rareReading = QStringLiteral("读%1声%2%3").arg(ToneName(rare), GroupLabel(books.system, group), gloss.isEmpty() ? QStringLiteral("另为一词") : QStringLiteral("为“%1”义").arg(gloss));
}

QList<JudgedCharacter> CharactersOf(const QString& cleaned, const RhymeBooks& books)
{
    QList<JudgedCharacter> characters;
    qsizetype at = 0;
    for (const char32_t codePoint : cleaned.toUcs4()) {
        JudgedCharacter character;
        character.text = QString::fromUcs4(&codePoint, 1);
        for (const Reading& reading : books.readings.readingsOf(character.text)) {
            if (reading.tone != Tone::None)
                character.readings.append(reading);
        }
        AddStanding(character, cleaned, at, books);
        at += character.text.size();
        characters.append(std::move(character));
    }
    return characters;
}

// Lays the lines beside their rows; a line missing, in excess or of the
// wrong length is a fault of its own and is not judged position by position.
QList<JudgedLine> LayLines(const QStringList& patternRows, const QStringList& lines, const RhymeBooks& books,
                           QList<VerdictItem>& items)
{
    QList<JudgedLine> laid;
    const qsizetype count = std::max(patternRows.size(), lines.size());
    for (qsizetype i = 0; i < count; ++i) {
        JudgedLine line;
        line.number = static_cast<int>(i) + 1;
        line.pattern = i < patternRows.size() ? patternRows.at(i) : QString();
        line.raw = i < lines.size() ? lines.at(i) : QString();
        line.characters = CharactersOf(PoemCharacters(line.raw), books);
        if (line.pattern.isEmpty() && line.characters.isEmpty())
            continue;
        const int rowLength = static_cast<int>(line.pattern.toUcs4().size());
        if (line.pattern.isEmpty()) {
            line.judged = false;
            items.append(Item(line.number, 0, VerdictItem::Fault, QStringLiteral("句数"),
                              QStringLiteral("%1在格律之外").arg(LineName(line.number))));
        } else if (line.characters.isEmpty()) {
            line.judged = false;
            items.append(Item(line.number, 0, VerdictItem::Fault, QStringLiteral("句数"),
                              QStringLiteral("%1未写（格律为%2字）").arg(LineName(line.number), ChineseNumber(rowLength))));
        } else if (line.characters.size() != rowLength || rowLength != line.pattern.size()) {
            line.judged = false;
            items.append(Item(line.number, 0, VerdictItem::Fault, QStringLiteral("字数"),
                              QStringLiteral("%1应为%2字，写了%3字")
                                  .arg(LineName(line.number), ChineseNumber(rowLength),
                                       ChineseNumber(static_cast<int>(line.characters.size())))));
        }
        laid.append(std::move(line));
    }
    return laid;
}

Tone RequiredTone(QChar symbol)
{
    if (symbol == QChar(sym::Level) || symbol == QChar(sym::LevelRhyme))
        return Tone::Level;
    if (symbol == QChar(sym::Oblique) || symbol == QChar(sym::ObliqueRhyme))
        return Tone::Oblique;
    return Tone::Either;
}

bool IsRhymeSymbol(QChar symbol)
{
    return symbol == QChar(sym::LevelRhyme) || symbol == QChar(sym::ObliqueRhyme);
}

// Ci: every fixed symbol of the row is a tone to keep, with nothing excused.
void JudgeCiTones(QList<JudgedLine>& lines, QList<VerdictItem>& items)
{
    for (JudgedLine& line : lines) {
        if (!line.judged)
            continue;
        for (int p = 1; p <= line.size(); ++p) {
            JudgedCharacter& character = line.at(p);
            if (!character.listed() || character.rhymeFixed)
                continue;
            const Tone required = RequiredTone(line.symbol(p));
            character.take(required != Tone::Either && character.mayTake(required) ? required : character.usualTone());
        }
        for (int p = 1; p <= line.size(); ++p) {
            const JudgedCharacter& character = line.at(p);
            const Tone required = RequiredTone(line.symbol(p));
            if (required == Tone::Either || !character.listed() || character.tone() == required)
                continue;
            const QString place = IsRhymeSymbol(line.symbol(p))
                                      ? QStringLiteral("%1韵脚%2").arg(LineName(line.number), Quoted(character.text))
                                      : PositionName(line.number, p) + Quoted(character.text);
            const bool rare = character.barred(required);
            const QString wrong = rare ? RareReadingFault(character, required)
                                       : QStringLiteral("应%1而%2").arg(ToneName(required), ToneName(character.tone()));
            items.append(Needing(Item(line.number, p, VerdictItem::Fault, rare ? QStringLiteral("异读") : QStringLiteral("平仄"),
                                      place + wrong),
                                 required));
        }
    }
}

// The open readings of a poem judged by its rhymes only take the deciding one.
void TakeDecidingReadings(QList<JudgedLine>& lines)
{
    for (JudgedLine& line : lines) {
        for (JudgedCharacter& character : line.characters) {
            if (character.listed() && character.taken < 0)
                character.taken = static_cast<int>(character.readings.size()) - 1;
        }
    }
}

// Notes on what the literal check cannot say: characters the dictionary does
// not list, and the reading a polyphone takes where its tone matters and
// differs from the one the literal check reads.
void AddReadingNotes(const QList<JudgedLine>& lines, bool regulated, const RhymeBooks& books,
                     QList<VerdictItem>& items)
{
    QList<std::pair<int, int>> faulted;
    for (const VerdictItem& item : items) {
        if (item.kind == VerdictItem::Fault)
            faulted.append({item.line, item.pos});
    }
    for (const JudgedLine& line : lines) {
        if (line.characters.isEmpty())
            continue;
        for (int p = 1; p <= line.size(); ++p) {
            const JudgedCharacter& character = line.at(p);
            if (!character.listed()) {
                items.append(Item(line.number, p, VerdictItem::Note, QStringLiteral("未收字"),
                                  QStringLiteral("%1%2未收于%3，平仄不论")
                                      .arg(PositionName(line.number, p), Quoted(character.text),
                                           RhymeSystemTitle(books.system))));
                continue;
            }
            if (!line.judged || character.taken < 0 || !character.hasBothTones())
                continue;
            const bool matters = regulated ? IsStrictRegulatedPosition(p, static_cast<int>(line.size()))
                                           : RequiredTone(line.symbol(p)) != Tone::Either;
            const Reading& reading = character.readings.at(character.taken);
            const bool rare = reading.tone == character.standing.rareTone();
            // The literal check reads the last reading; only a different tone needs saying.
            if (!matters || (reading.tone == character.literalTone() && !rare))
                continue;
            const QString fits = faulted.contains({line.number, p}) ? QString() : QStringLiteral("，合");
            if (rare) {
                // Its word is written, or it rhymes in its group; else the
                // reader must take it in that sense.
                const bool named = !character.rareWord.isEmpty() || character.rhymeFixed;
                const QString word = character.rareWord.isEmpty() ? QString() : QStringLiteral("在%1中").arg(Quoted(character.rareWord));
                items.append(Item(line.number, p, named ? VerdictItem::Note : VerdictItem::Excused, QStringLiteral("异读"),
                                  Quoted(character.text) + word + character.rareReading
                                      + (named ? fits : QStringLiteral("，须作此义解") + fits)));
                continue;
            }
            const QString sound = MandarinSoundOf(character.text, reading, books.system, books.mandarin, books.mandarinAffinity);
            items.append(Item(line.number, p, VerdictItem::Note, QStringLiteral("多音字"),
                              QStringLiteral("%1为多音字，此处读%2声%3%4%5")
                                  .arg(Quoted(character.text), ToneName(reading.tone),
                                       sound.isEmpty() ? QString() : QStringLiteral(" ") + sound,
                                       GroupLabel(books.system, reading.group), fits)));
        }
    }
}

}  // namespace

QString VerdictKindName(VerdictItem::Kind kind)
{
    switch (kind) {
    case VerdictItem::Fault:
        return QStringLiteral("fault");
    case VerdictItem::Excused:
        return QStringLiteral("excused");
    case VerdictItem::Note:
        break;
    }
    return QStringLiteral("note");
}

QString VerdictSummary(const Verdict& verdict)
{
    return verdict.ok ? QStringLiteral("合律") : QStringLiteral("出律");
}

ShelfRequest ShelfForJudgement(RhymeSystem system)
{
    if (system != RhymeSystem::Pingshui)
        return {.required = {BookOf(system)}};
    return {.required = {RhymeBook::Pingshui}, .optional = {RhymeBook::NewRhyme, RhymeBook::CiLin}, .standings = true};
}

namespace {

// The forms' stanzas, rhyme changes and freed rhymes, when the data folder has them.
Result<void> LoadFormRows(RhymeBooks& books, const QString& dataDir)
{
    const auto loadRows = [&dataDir](const QString& fileName, const QString& called, auto& rows,
                                     const auto& load) -> Result<void> {
        const QString path = DataFilePath(dataDir, fileName);
        if (!QFileInfo::exists(path))
            return {};
        auto loaded = load(path, called);
        if (!loaded)
            return Failure(loaded.error());
        rows = std::move(loaded).value();
        return {};
    };
    if (Result<void> loaded = loadRows(kStanzaFileName, QStringLiteral("分段文件"), books.stanzaStarts,
                                       LoadRowsByRhythmTable);
        !loaded)
        return loaded;
    if (Result<void> loaded = loadRows(kRhymeChangeFileName, QStringLiteral("换韵文件"), books.rhymeChanges,
                                       LoadRowsByRhythmTable);
        !loaded)
        return loaded;
    return loadRows(kFreedRhymeFileName, QStringLiteral("韵位文件"), books.freedRhymes, LoadFreedRhymesByRhythmTable);
}

}  // namespace

Result<RhymeBooks> RhymeBooksOn(const RhymeBookShelf& shelf, RhymeSystem system, const QString& dataDir)
{
    RhymeBooks books;
    books.system = system;
    books.readings = shelf.book(BookOf(system)).readings;
    if (system == RhymeSystem::Pingshui) {
        if (shelf.has(RhymeBook::NewRhyme)) {
            books.mandarin = shelf.book(RhymeBook::NewRhyme).readings;
            books.mandarinAffinity = MandarinRhymeAffinity(books.readings, *books.mandarin);
        }
        books.standings = shelf.standings();
        if (shelf.has(RhymeBook::CiLin))
            books.ciSections = shelf.book(RhymeBook::CiLin).readings;
    }
    if (Result<void> loaded = LoadFormRows(books, dataDir); !loaded)
        return Failure(loaded.error());
    return books;
}

Result<RhymeBooks> LoadRhymeBooks(RhymeSystem system, const QString& dataDir)
{
    const Result<RhymeBookShelf> shelf = LoadRhymeBookShelf(dataDir, ShelfForJudgement(system));
    if (!shelf)
        return Failure(shelf.error());
    return RhymeBooksOn(*shelf, system, dataDir);
}

int CharacterColumn(const QString& line, int position)
{
    // The counted characters, matched in order against the line as written.
    const QList<uint> wanted = PoemCharacters(line).toUcs4();
    const QList<uint> written = line.toUcs4();
    int column = 0;
    int counted = 0;
    qsizetype next = 0;
    for (const uint codePoint : written) {
        if (counted + 1 == position && next < wanted.size() && codePoint == wanted.at(next))
            return column;
        if (next < wanted.size() && codePoint == wanted.at(next)) {
            ++next;
            ++counted;
        }
        column += QChar::requiresSurrogates(codePoint) ? 2 : 1;
    }
    return static_cast<int>(line.size());
}

Verdict JudgePoem(const QStringList& patternRows, const QStringList& lines, const RhymeBooks& books)
{
    Verdict verdict;
    QList<VerdictItem>& items = verdict.items;
    QList<JudgedLine> laid = LayLines(patternRows, lines, books, items);
    const bool regulated = IsRegulatedPattern(laid);
    if (regulated) {
        const RegulatedRhymes rhymes = AgreeRegulatedRhymes(laid, books, items);
        if (!rhymes.oblique)
            JudgeRegulatedTones(laid, rhymes, items);
        TakeDecidingReadings(laid);
    } else {
        const QString table = RhythmTableKey(patternRows);
        AgreeCiRhymes(laid, books,
                      {books.stanzaStarts.value(table), books.rhymeChanges.value(table), books.freedRhymes.value(table)},
                      items);
        JudgeCiTones(laid, items);
    }
    AddReadingNotes(laid, regulated, books, items);
    std::stable_sort(items.begin(), items.end(), [](const VerdictItem& a, const VerdictItem& b) {
        return std::pair(a.line, a.pos) < std::pair(b.line, b.pos);
    });
    verdict.ok = std::none_of(items.cbegin(), items.cend(),
                              [](const VerdictItem& item) { return item.kind == VerdictItem::Fault; });
    return verdict;
}

}  // namespace yinjian
