#include "prosody/marking.h"

#include "model/characters.h"
#include "model/symbols.h"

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
    case u'\r': case u'\n':
    case u',': case u'，': case u'。':
    case u'!': case u'！': case u'?': case u'？':
    case u'(': case u')': case u'（': case u'）':
    case u'韵': case u'读': case u'句':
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

template <typename Lookup>
QString MarkCharacters(const QString& cleaned, Lookup lookup)
{
    QString row;
    for (const QString& character : CharactersOf(cleaned))
        row += lookup(character);
    return row;
}

}  // namespace

QString CleanLine(const QString& line, MarkingPass pass)
{
    QString text = TrimEndSpaces(line);
    text.remove(annotation::Pause);
    text.remove(annotation::ChangeToLevelRhyme);
    text.removeIf([pass](QChar c) { return IsRemoved(c, pass); });
    return text;
}

Status MarkSheet(Sheet& sheet, RhymeSystem system, const QString& dataDir)
{
    const RhymeDictionaryLoad load = LoadRhymeDictionary(system, dataDir);
    if (!load.error.isEmpty())
        return Status::Failed(load.error);
    const RhymeDictionary& dictionary = load.dictionary;

    sheet.toneHeading = kToneHeading;
    for (SheetLine& slot : sheet.lines) {
        slot.tones = MarkCharacters(CleanLine(SourceText(sheet, slot), MarkingPass::Tone),
                                    [&](const QString& c) { return ToneMarkOf(dictionary, c); });
    }
    sheet.resultHeading = kRhymeHeading;
    for (SheetLine& slot : sheet.lines) {
        slot.result = MarkCharacters(CleanLine(SourceText(sheet, slot), MarkingPass::Rhyme),
                                     [&](const QString& c) { return GroupNameOf(dictionary, system, c); });
    }
    return Status::Ok();
}
