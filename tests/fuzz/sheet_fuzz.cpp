// Any pattern (name, rhythm table, model text), any 28 lines and title, and
// either text source: laying, marking in both systems and checking must not
// crash, and every row they fill must hold what its heading promises.
//
// Input: UTF-16 text pieces ended by U+FFFF (see FuzzTexts): pattern name,
// rhythm table, model text, title, then the lines. The first code unit of
// the title piece also chooses the text source.
#include "tests/fuzz/fuzz_support.h"

#include "check/check.h"
#include "check/marking.h"
#include "check/pattern_layout.h"
#include "model/characters.h"
#include "model/data_files.h"
#include "model/gbk.h"
#include "model/symbols.h"
#include "rhymebook/rhyme_dictionary.h"

using namespace yinjian;

namespace {

// A small dictionary of the characters of a well-known quatrain, written
// once for each book with its groups folded into the book's own count (a
// book refuses a group it lacks); the fuzzer finds its code units through
// comparison feedback.
void WriteDictionaries()
{
    static const bool written = [] {
        struct Entry {
            const char16_t* character;
            int group;
            int tone;
        };
        static constexpr Entry kEntries[] = {
            {u"春", 11, 0},
            {u"眠", 17, 0},
            {u"不", 66, 1},
            {u"觉", 94, 1},
            {u"晓", 48, 1},
            {u"处", 67, 1},
            {u"闻", 13, 0},
            {u"啼", 9, 0},
            {u"鸟", 48, 1},
            {u"夜", 83, 1},
            {u"来", 11, 0},
            {u"风", 1, 0},
            {u"雨", 37, 1},
            {u"声", 25, 0},
            {u"花", 22, 0},
            {u"落", 101, 1},
            {u"知", 4, 0},
            {u"多", 21, 0},
            {u"少", 48, 1},
            {u"叠", 107, 1},
            {u"韵", 73, 1},
            {u"看", 14, 0},
            {u"看", 76, 1},
        };
        const auto write = [](const QString& fileName, int groups) {
            QString text;
            for (const Entry& entry : kEntries) {
                text += QStringLiteral("%1,%2,%3,x\r\n")
                            .arg(QString::fromUtf16(entry.character))
                            .arg((entry.group - 1) % groups + 1)
                            .arg(entry.tone);
            }
            // A quoted record, as some editors write them.
            text += QStringLiteral("\"一\",\"%1\",\"1\",x\r\n").arg((95 - 1) % groups + 1);
            WriteFuzzFile(fileName, EncodeGbk(text).bytes);
        };
        write(kPingshuiFileName, 108);
        write(kNewRhymeFileName, 14);
        write(kCommonRhymeFileName, 16);
        return true;
    }();
    (void)written;
}

bool OnlyMarks(const QString& row, const QString& allowed)
{
    for (const QString& character : CharactersOf(row)) {
        if (!allowed.contains(character))
            return false;
    }
    return true;
}

void CheckMarkedRows(const Sheet& sheet, RhymeSystem system)
{
    QString groupNames(sym::Unlisted);
    for (const RhymeGroup& group : RhymeGroups(system))
        groupNames += group.name;
    const QString toneMarks = QString(sym::Level) + QChar(sym::Oblique) + QChar(sym::Unlisted);
    for (const SheetLine& slot : sheet.lines) {
        const QString& source = sheet.source == TextSource::Lines ? slot.text : slot.modelText;
        if (CharactersOf(slot.tones).size() != CharactersOf(CleanLine(source, MarkingPass::Tone)).size())
            FuzzFailure("a tone row does not hold one mark per character of", source);
        if (!OnlyMarks(slot.tones, toneMarks))
            FuzzFailure("a tone row holds something other than tone marks:", slot.tones);
        if (CharactersOf(slot.result).size() != CharactersOf(CleanLine(source, MarkingPass::Rhyme)).size())
            FuzzFailure("a rhyme row does not hold one group per character of", source);
        if (!OnlyMarks(slot.result, groupNames))
            FuzzFailure("a rhyme row holds something other than group names:", slot.result);
    }
}

void CheckJudgedRows(const Sheet& sheet)
{
    const QString judgements = QString(sym::Fits) + QChar(sym::Misfits);
    for (const SheetLine& slot : sheet.lines) {
        const qsizetype expected = std::min<qsizetype>(10, CharactersOf(slot.pattern).size());
        if (CharactersOf(slot.result).size() != expected || !OnlyMarks(slot.result, judgements))
            FuzzFailure("a result row is not one judgement per pattern position:", slot.result);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WriteDictionaries();
    FuzzTexts texts(data, size);
    Pattern pattern;
    pattern.name = texts.next();
    pattern.rhythmTable = texts.next();
    pattern.modelText = texts.next();

    Sheet sheet;
    sheet.title = texts.next();
    sheet.source = !sheet.title.isEmpty() && (sheet.title.at(0).unicode() & 1) ? TextSource::ModelText
                                                                               : TextSource::Lines;
    for (SheetLine& slot : sheet.lines)
        slot.text = texts.next();

    LayPattern(sheet, pattern);
    const QStringList rows = CutRhythmTable(pattern.rhythmTable);
    for (qsizetype i = 0; i < kSheetLines; ++i) {
        if (sheet.lines[i].pattern != (i < rows.size() ? rows.at(i) : QString()))
            FuzzFailure("a pattern row is not the rhythm table's row", sheet.lines[i].pattern);
    }

    for (const RhymeSystem system : {RhymeSystem::Pingshui, RhymeSystem::NewRhyme, RhymeSystem::CommonRhyme}) {
        const Result<void> marked = MarkSheet(sheet, system, FuzzDataDir());
        if (!marked.ok())
            FuzzFailure("marking failed:", marked.error());
        CheckMarkedRows(sheet, system);
    }
    CheckSheet(sheet);
    if (!sheet.title.isEmpty() && !sheet.patternHeading.isEmpty())
        CheckJudgedRows(sheet);
    return 0;
}
