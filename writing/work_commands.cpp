#include "writing/work_commands.h"

#include <functional>

namespace yinjian {

void OpenWork(Sheet& sheet, const WorksLibrary& library, qsizetype position)
{
    const Work work = library.at(position);
    sheet.title = work.title;
    const QStringList lines = CutWorkText(work.text);
    for (qsizetype i = 0; i < kSheetLines; ++i)
        sheet.lines[static_cast<std::size_t>(i)].text = i < lines.size() ? lines.at(i) : QString();
    sheet.currentWork = static_cast<int>(position);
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

std::size_t CurrentPosition(const Sheet& sheet)
{
    return static_cast<std::size_t>(sheet.currentWork);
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
        sheet.currentWork = static_cast<int>(library.count() - 1);
    return stored;
}

Result<void> ModifyWork(Sheet& sheet, WorksLibrary& library, const QString& dataDir)
{
    return RewriteWorks(library, dataDir, [&](std::vector<Work>& works) -> Result<void> {
        // sc.dat may have changed since the window last read it.
        if (const QString refusal = ModifyRefusal(sheet, library); !refusal.isEmpty())
            return Failure(refusal);
        works[CurrentPosition(sheet)] = WorkFromSheet(sheet);
        return {};
    });
}

Result<void> DeleteWork(Sheet& sheet, WorksLibrary& library, const QString& dataDir)
{
    const Result<void> deleted = RewriteWorks(library, dataDir, [&](std::vector<Work>& works) -> Result<void> {
        if (const QString refusal = DeleteRefusal(sheet, library); !refusal.isEmpty())
            return Failure(refusal);
        works.erase(works.begin() + static_cast<std::ptrdiff_t>(CurrentPosition(sheet)));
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
    return {};
}

}  // namespace yinjian
