#include "writing/work_questions.h"

#include "writing/work_commands.h"

namespace yinjian {

namespace {

// The work as it was opened: the window's copy of the library may have been
// read again since.
QString CurrentWorkNamed(const Sheet& sheet)
{
    return QStringLiteral("作品库第%1篇《%2》").arg(sheet.currentWork + 1).arg(sheet.currentWorkAsRead[0]);
}

bool HasPattern(const QString& rhythmTable)
{
    return !QString(rhythmTable).remove(u'-').trimmed().isEmpty();
}

}  // namespace

QString ModifyQuestion(const Sheet& sheet)
{
    QString question = kModifyQuestion + QStringLiteral("\n写作栏将替换%1。").arg(CurrentWorkNamed(sheet));
    const QString stored = sheet.currentWorkAsRead[2];
    const QString onSheet = WorkFromSheet(sheet).rhythmTable;
    if (stored != onSheet) {
        if (!HasPattern(onSheet))
            question += QStringLiteral("\n注意：写作栏没有格律，这篇作品存储的格律将被清除。");
        else if (!HasPattern(stored))
            question += QStringLiteral("\n注意：这篇作品存储时没有格律，将存入写作栏的格律“%1”。").arg(sheet.patternHeading);
        else
            question += QStringLiteral("\n注意：写作栏的格律“%1”与这篇作品存储的格律不同，将存入写作栏的格律。")
                            .arg(sheet.patternHeading);
    }
    return question;
}

QString DeleteQuestion(const Sheet& sheet)
{
    return kDeleteQuestion + QStringLiteral("\n将删除%1。").arg(CurrentWorkNamed(sheet));
}

QString StoreQuestion(const Sheet& sheet)
{
    return kStoreQuestion + QStringLiteral("\n将把《%1》作为新的一篇存入作品库。").arg(sheet.title);
}

WrittenText WrittenTextOf(const Sheet& sheet)
{
    WrittenText written{sheet.title, {}};
    for (const SheetLine& line : sheet.lines)
        written.lines.append(line.text);
    return written;
}

bool WritingWouldBeLost(const Sheet& sheet, const WrittenText& lastKept)
{
    const WrittenText now = WrittenTextOf(sheet);
    if (now == lastKept)
        return false;
    const bool linesWritten = std::any_of(now.lines.begin(), now.lines.end(), [](const QString& line) { return !line.trimmed().isEmpty(); });
    return linesWritten || !(now.title.isEmpty() || now.title == kUntitled);
}

}  // namespace yinjian
