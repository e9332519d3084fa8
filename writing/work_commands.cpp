#include "writing/work_commands.h"

#include "model/opened_record.h"

#include <functional>

namespace yinjian {

namespace {

// The work at that position becomes the current work, as the library holds it.
void TakeWork(Sheet& sheet, const WorksLibrary& library, qsizetype position)
{
    const Work work = library.at(position);
    sheet.currentWork = static_cast<int>(position);
    sheet.currentWorkAsRead = {work.title, work.text, work.rhythmTable};
}

}  // namespace

void OpenWork(Sheet& sheet, const WorksLibrary& library, qsizetype position)
{
    const Work work = library.at(position);
    sheet.title = work.title;
    const QStringList lines = CutWorkText(work.text);
    for (qsizetype i = 0; i < kSheetLines; ++i)
        sheet.lines[static_cast<std::size_t>(i)].text = i < lines.size() ? lines.at(i) : QString();
    TakeWork(sheet, library, position);
}

bool CanStoreWork(const Sheet& sheet)
{
    return !sheet.title.isEmpty();
}

QString ModifyRefusal(const Sheet& sheet, const WorksLibrary& library)
{
    if (!library.holds(sheet.currentWork) || sheet.title.isEmpty())
        return kNoWorkToModify;
    return {};
}

QString DeleteRefusal(const Sheet& sheet, const WorksLibrary& library)
{
    if (!library.holds(sheet.currentWork))
        return kNoWorkToDelete;
    return {};
}

namespace {

// Every change starts from sc.dat as it is now, not from the copy the
// window read earlier; afterwards the library holds what the file holds.
Result<void> RewriteWorks(WorksLibrary& library, const QString& dataDir,
                          const std::function<Result<void>(std::vector<Work>&)>& change)
{
    if (Result<void> loaded = LoadWorksLibrary(library, dataDir); !loaded)
        return loaded;
    std::vector<Work> works = library.works;
    if (Result<void> changed = change(works); !changed)
        return changed;
    if (Result<void> written = WriteWorksLibrary(works, dataDir); !written)
        return written;
    if (!LoadWorksLibrary(library, dataDir))
        library.works = std::move(works);
    return {};
}

// The current work as sc.dat held it when the sheet took it.
Work WorkAsRead(const Sheet& sheet)
{
    const Record& read = sheet.currentWorkAsRead;
    return {read[0], read[1], read[2]};
}

// Where the current work is in sc.dat as read now, or why the command leaves it.
Result<std::size_t> FindCurrentWork(const Sheet& sheet, const std::vector<Work>& works, const QString& notDone)
{
    const std::optional<std::size_t> found = FindOpenedRecord(works, sheet.currentWork, WorkAsRead(sheet));
    if (!found)
        return Failure(ChangedMeanwhile(QStringLiteral("作品库第%1篇").arg(sheet.currentWork + 1), notDone));
    return *found;
}

}  // namespace

Result<void> StoreWork(Sheet& sheet, WorksLibrary& library, const QString& dataDir)
{
    const Result<void> stored = RewriteWorks(library, dataDir, [&](std::vector<Work>& works) -> Result<void> {
        std::erase_if(works, [](const Work& work) { return work.title.isEmpty(); });
        works.push_back(WorkFromSheet(sheet));
        return {};
    });
    if (stored)
        TakeWork(sheet, library, library.count() - 1);
    return stored;
}

Result<void> ModifyWork(Sheet& sheet, WorksLibrary& library, const QString& dataDir)
{
    std::size_t modified = 0;
    const Result<void> written = RewriteWorks(library, dataDir, [&](std::vector<Work>& works) -> Result<void> {
        if (sheet.currentWork < 0 || sheet.title.isEmpty())
            return Failure(kNoWorkToModify);
        const Result<std::size_t> found = FindCurrentWork(sheet, works, QStringLiteral("未修改"));
        if (!found)
            return Failure(found.error());
        modified = *found;
        works[modified] = WorkFromSheet(sheet);
        return {};
    });
    if (written)
        TakeWork(sheet, library, static_cast<qsizetype>(modified));
    return written;
}

Result<void> DeleteWork(Sheet& sheet, WorksLibrary& library, const QString& dataDir)
{
    const Result<void> deleted = RewriteWorks(library, dataDir, [&](std::vector<Work>& works) -> Result<void> {
        if (sheet.currentWork < 0)
            return Failure(kNoWorkToDelete);
        const Result<std::size_t> found = FindCurrentWork(sheet, works, QStringLiteral("未删除"));
        if (!found)
            return Failure(found.error());
        works.erase(works.begin() + static_cast<std::ptrdiff_t>(*found));
        return {};
    });
    if (!deleted)
        return deleted;
    sheet.title.clear();
    for (SheetLine& line : sheet.lines) {
        line.text.clear();
        line.pattern.clear();
        line.modelText.clear();
    }
    sheet.currentWork = -1;
    sheet.currentWorkAsRead = {};
    return {};
}

}  // namespace yinjian
