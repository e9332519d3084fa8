#include "writing/work_commands.h"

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

Status StoreWork(Sheet& sheet, WorksLibrary& library, const QString& dataDir)
{
    if (Status loaded = LoadWorksLibrary(library, dataDir); !loaded.ok())
        return loaded;
    std::vector<Work> works;
    works.reserve(library.works.size() + 1);
    for (const Work& work : library.works) {
        if (!work.title.isEmpty())
            works.push_back(work);
    }
    works.push_back(WorkFromSheet(sheet));
    if (Status written = WriteWorksLibrary(works, dataDir); !written.ok())
        return written;
    if (Status reloaded = LoadWorksLibrary(library, dataDir); !reloaded.ok())
        return reloaded;
    sheet.currentWork = static_cast<int>(library.count() - 1);
    return Status::Ok();
}

Status ModifyWork(Sheet& sheet, WorksLibrary& library, const QString& dataDir)
{
    if (Status loaded = LoadWorksLibrary(library, dataDir); !loaded.ok())
        return loaded;
    // sc.dat may have changed since the window last read it.
    if (const QString refusal = ModifyRefusal(sheet, library); !refusal.isEmpty())
        return Status::Failed(refusal);
    std::vector<Work> works = library.works;
    works[static_cast<std::size_t>(sheet.currentWork)] = WorkFromSheet(sheet);
    if (Status written = WriteWorksLibrary(works, dataDir); !written.ok())
        return written;
    library.works = std::move(works);
    return Status::Ok();
}

Status DeleteWork(Sheet& sheet, WorksLibrary& library, const QString& dataDir)
{
    if (Status loaded = LoadWorksLibrary(library, dataDir); !loaded.ok())
        return loaded;
    if (const QString refusal = DeleteRefusal(sheet, library); !refusal.isEmpty())
        return Status::Failed(refusal);
    std::vector<Work> works = library.works;
    works.erase(works.begin() + sheet.currentWork);
    if (Status written = WriteWorksLibrary(works, dataDir); !written.ok())
        return written;
    if (Status reloaded = LoadWorksLibrary(library, dataDir); !reloaded.ok())
        return reloaded;
    sheet.title.clear();
    for (SheetLine& line : sheet.lines) {
        line.text.clear();
        line.pattern.clear();
        line.modelText.clear();
    }
    sheet.currentWork = -1;
    return Status::Ok();
}
