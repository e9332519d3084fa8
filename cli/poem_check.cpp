#include "cli/poem_check.h"

#include "model/data_files.h"
#include "model/pattern_library.h"
#include "model/symbols.h"
#include "prosody/check.h"
#include "prosody/marking.h"
#include "prosody/pattern_layout.h"

#include <QDir>
#include <QFileInfo>

namespace yinjian {

namespace {

Result<Pattern> ChoosePattern(const PoemCheckRequest& request)
{
    if (request.patternName.isEmpty())
        return Pattern{request.rhythmTable, request.rhythmTable, QString()};
    const QString path = DataFilePath(request.dataDir, kPatternFileName);
    if (!QFileInfo::exists(path))
        return Failure(QStringLiteral("找不到格律库文件“%1”。").arg(QDir::toNativeSeparators(path)));
    PatternLibrary library;
    if (const Result<void> loaded = LoadPatternLibrary(library, request.dataDir); !loaded)
        return Failure(loaded.error());
    for (const Pattern& pattern : library.patterns) {
        if (pattern.name == request.patternName)
            return pattern;
    }
    return Failure(QStringLiteral("格律库中没有名为“%1”的格律。").arg(request.patternName));
}

}  // namespace

Result<PoemCheck> RunPoemCheck(const PoemCheckRequest& request)
{
    if (request.lines.size() > kSheetLines)
        return Failure(QStringLiteral("诗有%1行，写作栏只有%2行。").arg(request.lines.size()).arg(kSheetLines));
    const Result<Pattern> pattern = ChoosePattern(request);
    if (!pattern)
        return Failure(pattern.error());

    PoemCheck check;
    Sheet& sheet = check.sheet;
    LayPattern(sheet, *pattern);
    for (qsizetype i = 0; i < request.lines.size(); ++i)
        sheet.lines[static_cast<std::size_t>(i)].text = request.lines.at(i);
    sheet.source = TextSource::Lines;
    if (const Result<void> marked = MarkSheet(sheet, request.system, request.dataDir); !marked)
        return Failure(marked.error());
    for (std::size_t i = 0; i < sheet.lines.size(); ++i)
        check.rhymes[i] = sheet.lines[i].result;
    if (sheet.title.isEmpty())
        sheet.title = kUntitled;
    CheckSheet(sheet);

    for (const SheetLine& slot : sheet.lines) {
        check.judged += static_cast<int>(slot.result.size());
        check.fits += static_cast<int>(slot.result.count(QChar(sym::Fits)));
    }
    return check;
}

}  // namespace yinjian
