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
    std::array<QStringList, kSheetLines> toneCharacters;
    std::array<QStringList, kSheetLines> rhymeCharacters;
    QStringList wanted;
    for (std::size_t i = 0; i < sheet.lines.size(); ++i) {
        const QString& text = SourceText(sheet, sheet.lines[i]);
        toneCharacters[i] = CharactersOf(CleanLine(text, MarkingPass::Tone));
        rhymeCharacters[i] = CharactersOf(CleanLine(text, MarkingPass::Rhyme));
        wanted += rhymeCharacters[i];  // the rhyme pass sees every character the tone pass sees
    }
    const RhymeDictionaryLoad load = LoadRhymeDictionary(system, dataDir, &wanted);
    if (!load.error.isEmpty())
        return Status::Failed(load.error);
    const RhymeDictionary& dictionary = load.dictionary;

    sheet.toneHeading = kToneHeading;
    for (std::size_t i = 0; i < sheet.lines.size(); ++i) {
        QString& row = sheet.lines[i].tones;
        row.clear();
        for (const QString& character : toneCharacters[i])
            row += ToneMarkOf(dictionary, character);
    }
    sheet.resultHeading = kRhymeHeading;
    for (std::size_t i = 0; i < sheet.lines.size(); ++i) {
        QString& row = sheet.lines[i].result;
        row.clear();
        for (const QString& character : rhymeCharacters[i])
            row += GroupNameOf(dictionary, system, character);
    }
    return Status::Ok();
}
