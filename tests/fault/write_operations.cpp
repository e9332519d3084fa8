#include "tests/fault/write_operations.h"

#include "model/data_files.h"
#include "model/pattern_library.h"
#include "patterns/pattern_manager.h"
#include "writing/text_export.h"
#include "writing/work_commands.h"
#include "writing/works_library.h"
#include "writing/writing_state.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

using namespace yinjian;

namespace {

const QString kExportTitle = QStringLiteral("春晓");
const QStringList kVerses = {
    QStringLiteral("春眠不觉晓"),
    QStringLiteral("处处闻啼鸟"),
    QStringLiteral("夜来风雨声"),
    QStringLiteral("花落知多少"),
};

QString Verse(int index)
{
    return kVerses.at(index % kVerses.size());
}

Sheet SheetOf(const QString& title, int variant)
{
    Sheet sheet;
    sheet.title = title;
    for (int i = 0; i < kSheetLines; ++i) {
        sheet.lines[static_cast<std::size_t>(i)].text = Verse(i + variant) + QString::number(variant);
        sheet.lines[static_cast<std::size_t>(i)].pattern = QStringLiteral("⊙●⊙○●");
    }
    return sheet;
}

// Long enough that a write takes a while, so a kill can land inside it.
QString LongText(int variant)
{
    QString text;
    for (int i = 0; i < 20000; ++i)
        text += Verse(i + variant) + QStringLiteral("\r\n");
    return text;
}

WriteOutcome FromResult(const Result<void>& result, const QString& successReport)
{
    return result.ok() ? WriteOutcome{true, successReport} : WriteOutcome{false, result.error()};
}

// The writing window as it opens: sc.dat and gl.dat read, lists drawn.
WritingState OpenedWritingWindow(const QString& dataDir)
{
    WritingState state;
    if (!OpenWritingWindow(state, dataDir).isEmpty())
        throw std::runtime_error("the writing window cannot read its files");
    return state;
}

PatternManager OpenedManager(const QString& dataDir, int position)
{
    PatternManager manager(dataDir);
    if (!manager.Open().ok())
        throw std::runtime_error("gl.dat does not load");
    manager.ShowPattern(position);
    return manager;
}

PatternBoxes BoxesOf(int variant)
{
    return {QStringLiteral("如梦令") + QString::number(variant),
            QStringLiteral("⊙●⊙○○●\r\n⊙●●○○●\r\n"),
            QStringLiteral("常记溪亭日暮\r\n沉醉不知归路\r\n")};
}

const std::vector<WriteOperation> kOperations = {
    {"StoreWork", kWorksFileName, kStoredReport,
     [](const QString& dataDir, int variant, const InjectFault& inject) {
         WritingState window = OpenedWritingWindow(dataDir);
         window.sheet = SheetOf(QStringLiteral("新作"), variant);
         inject();
         return FromResult(StoreWork(window.sheet, window.works, dataDir), kStoredReport);
     }},
    {"ModifyWork", kWorksFileName, QString(),
     [](const QString& dataDir, int variant, const InjectFault& inject) {
         WritingState window = OpenedWritingWindow(dataDir);
         OpenWorkInSlot(window, 1);
         const Sheet edited = SheetOf(window.sheet.title, variant);
         for (int i = 0; i < kSheetLines; ++i)
             window.sheet.lines[static_cast<std::size_t>(i)].text = edited.lines[static_cast<std::size_t>(i)].text;
         inject();
         return FromResult(ModifyWork(window.sheet, window.works, dataDir), QString());
     }},
    {"DeleteWork", kWorksFileName, kDeletedReport,
     [](const QString& dataDir, int, const InjectFault& inject) {
         // The last work, as if the list had been scrolled down to it.
         WritingState window = OpenedWritingWindow(dataDir);
         OpenWork(window.sheet, window.works, window.works.count() - 1);
         inject();
         return FromResult(DeleteWork(window.sheet, window.works, dataDir), kDeletedReport);
     }},
    {"AddPattern", kPatternFileName, pattern_messages::Added,
     [](const QString& dataDir, int variant, const InjectFault& inject) {
         PatternManager manager = OpenedManager(dataDir, 0);
         inject();
         return FromResult(manager.AddPattern(BoxesOf(variant)), pattern_messages::Added);
     }},
    {"ModifyPattern", kPatternFileName, pattern_messages::Modified,
     [](const QString& dataDir, int variant, const InjectFault& inject) {
         PatternManager manager = OpenedManager(dataDir, 1);
         inject();
         return FromResult(manager.ModifyPattern(BoxesOf(variant)), pattern_messages::Modified);
     }},
    {"DeletePattern", kPatternFileName, pattern_messages::Deleted,
     [](const QString& dataDir, int, const InjectFault& inject) {
         // The last pattern, as if the list had been scrolled down to it.
         PatternManager manager = OpenedManager(dataDir, 0);
         manager.ShowPattern(static_cast<int>(manager.library().count() - 1));
         inject();
         return FromResult(manager.DeletePattern(), pattern_messages::Deleted);
     }},
    {"SaveSheetAsText", kExportTitle + QStringLiteral(".txt"), kTextSavedReport,
     [](const QString& dataDir, int variant, const InjectFault& inject) {
         const Sheet sheet = SheetOf(kExportTitle, variant);
         inject();
         return FromResult(SaveSheetAsText(sheet.title, SheetLineTexts(sheet), dataDir), kTextSavedReport);
     }},
    {"SaveWindowText", kExportTitle + QStringLiteral(".txt"), kTextSavedReport,
     [](const QString& dataDir, int variant, const InjectFault& inject) {
         const QString windowText = LongText(variant);
         inject();
         return FromResult(SaveWindowText(windowText, kExportTitle, dataDir), kTextSavedReport);
     }},
};

}  // namespace

const std::vector<WriteOperation>& WriteOperations()
{
    return kOperations;
}

const WriteOperation& WriteOperationNamed(const QString& name)
{
    for (const WriteOperation& operation : kOperations) {
        if (name == QLatin1StringView(operation.name))
            return operation;
    }
    throw std::invalid_argument("no such write operation");
}

void PrepareFaultData(const QString& dataDir, int works, int patterns)
{
    std::vector<Work> workRecords;
    for (int i = 0; i < works; ++i) {
        const Sheet sheet = SheetOf(QStringLiteral("旧作%1").arg(i), i);
        workRecords.push_back(WorkFromSheet(sheet));
    }
    std::vector<Pattern> patternRecords;
    for (int i = 0; i < patterns; ++i) {
        patternRecords.push_back({QStringLiteral("词牌%1").arg(i), QStringLiteral("⊙●⊙○○●-⊙●●○○●-"),
                                  QStringLiteral("常记溪亭日暮(韵)-沉醉不知归路(韵)-")});
    }
    const Result<void> worksWritten = WriteWorksLibrary(workRecords, dataDir);
    const Result<void> patternsWritten = WritePatternLibrary(patternRecords, dataDir);
    const Sheet exported = SheetOf(kExportTitle, 2);
    const Result<void> textWritten = SaveSheetAsText(exported.title, SheetLineTexts(exported), dataDir);
    if (!worksWritten.ok() || !patternsWritten.ok() || !textWritten.ok())
        throw std::runtime_error("cannot prepare the fault data folder");
}

std::vector<std::pair<QString, QByteArray>> FolderContents(const QString& dataDir)
{
    std::vector<std::pair<QString, QByteArray>> contents;
    const QDir dir(dataDir);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile file(dir.filePath(name));
        contents.emplace_back(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return contents;
}
