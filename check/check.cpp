#include "check/check.h"

#include "model/characters.h"
#include "model/symbols.h"

namespace yinjian {

namespace {

constexpr qsizetype kJudgedPositions = 10;

QString JudgeLine(const SheetLine& slot)
{
    const QStringList pattern = CharactersOf(slot.pattern);
    const QStringList tones = CharactersOf(slot.tones);
    QString marks;
    for (qsizetype k = 0; k < pattern.size() && k < kJudgedPositions; ++k)
        marks += FitMark(pattern.at(k), k < tones.size() ? tones.at(k) : QString());
    return marks;
}

}  // namespace

QChar FitMark(const QString& p, const QString& t)
{
    const bool fits = p == t
                      || p == QChar(sym::Either) || p == QChar(sym::EitherAlt)
                      || (p == QChar(sym::LevelRhyme) && t == QChar(sym::Level))
                      || (p == QChar(sym::ObliqueRhyme) && t == QChar(sym::Oblique));
    return fits ? QChar(sym::Fits) : QChar(sym::Misfits);
}

void CheckSheet(Sheet& sheet)
{
    if (!sheet.title.isEmpty() && !sheet.patternHeading.isEmpty()) {
        sheet.resultHeading = kCheckHeading;
        for (SheetLine& slot : sheet.lines)
            slot.result = JudgeLine(slot);
    }
    if (sheet.toneHeading.isEmpty() || sheet.patternHeading.isEmpty()) {
        sheet.resultHeading.clear();
        for (SheetLine& slot : sheet.lines)
            slot.result.clear();
    }
}

}  // namespace yinjian
