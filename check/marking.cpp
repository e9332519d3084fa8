#include "check/marking.h"

#include "model/symbols.h"
#include "rhymebook/rhyme_book_shelf.h"

namespace yinjian {

namespace {

bool IsEndSpace(QChar c)
{
    return c == u' ' || c == u'\u3000';
}

QString TrimEndSpaces(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsEndSpace(text.at(begin)))
        ++begin;
    while (end > begin && IsEndSpace(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

bool IsRemoved(QChar c, MarkingPass pass)
{
    switch (c.unicode()) {
    case u'\r':
    case u'\n':
    case u',':
    case u'，':
    case u'。':
    case u'!':
    case u'！':
    case u'?':
    case u'？':
    case u'(':
    case u')':
    case u'（':
    case u'）':
    case u'韵':
    case u'读':
    case u'句':
        return true;
    case u'叠':
        return pass == MarkingPass::Tone;
    default:
        return false;
    }
}

const QString& SourceText(const Sheet& sheet, const SheetLine& slot)
{
    return sheet.source == TextSource::Lines ? slot.text : slot.modelText;
}

// One mark per character of the cleaned text (a character outside the basic
// plane is one), each character looked up in place.
template <typename Lookup>
QString MarkCharacters(const QString& cleaned, Lookup lookup)
{
    QString row;
    row.reserve(cleaned.size());
    for (const char32_t character : cleaned.toUcs4())
        row += lookup(QChar::fromUcs4(character));
    return row;
}

}  // namespace

QString CleanLine(const QString& line, MarkingPass pass)
{
    QString text = TrimEndSpaces(line);
    text.remove(annotation::Pause);
    text.remove(annotation::ChangeToLevelRhyme);
    text.remove(annotation::ChangeToObliqueRhyme);
    text.removeIf([pass](QChar c) { return IsRemoved(c, pass); });
    return text;
}

namespace {

struct CleanTexts {
    std::array<QString, kSheetLines> tone;
    QStringList rhyme;
};

CleanTexts CleanTextsOf(const Sheet& sheet)
{
    CleanTexts texts;
    for (std::size_t i = 0; i < sheet.lines.size(); ++i) {
        const QString& text = SourceText(sheet, sheet.lines[i]);
        texts.tone[i] = CleanLine(text, MarkingPass::Tone);
        texts.rhyme.append(CleanLine(text, MarkingPass::Rhyme));
    }
    return texts;
}

void MarkCleanTexts(Sheet& sheet, const CleanTexts& texts, const RhymeDictionary& dictionary, RhymeSystem system)
{
    sheet.toneHeading = kToneHeading;
    for (std::size_t i = 0; i < sheet.lines.size(); ++i) {
        sheet.lines[i].tones = MarkCharacters(texts.tone[i],
                                              [&](QStringView c) { return ToneMarkOf(dictionary, c); });
    }
    sheet.resultHeading = kRhymeHeading;
    for (std::size_t i = 0; i < sheet.lines.size(); ++i) {
        sheet.lines[i].result = MarkCharacters(texts.rhyme.at(static_cast<qsizetype>(i)),
                                               [&](QStringView c) { return GroupNameOf(dictionary, system, c); });
    }
}

}  // namespace

Result<void> MarkSheet(Sheet& sheet, RhymeSystem system, const QString& dataDir)
{
    const CleanTexts texts = CleanTextsOf(sheet);
    // The rhyme pass sees every character the tone pass sees.
    const Result<RhymeDictionary> load = LoadRhymeDictionary(system, dataDir, &texts.rhyme);
    if (!load)
        return Failure(load.error());
    MarkCleanTexts(sheet, texts, *load, system);
    return {};
}

void MarkSheetWith(Sheet& sheet, const RhymeDictionary& dictionary, RhymeSystem system)
{
    MarkCleanTexts(sheet, CleanTextsOf(sheet), dictionary, system);
}

}  // namespace yinjian
