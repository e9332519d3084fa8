#include "writing/work_commands.h"

#include "model/data_files.h"
#include "model/whole_file.h"
#include "tests/support/temp_data_dir.h"
#include "writing/writing_state.h"

#include <gtest/gtest.h>

using namespace yinjian;

namespace {

// sc.dat as it stands on disk: three CR LF lines per work.
QByteArray ScBytes(const std::vector<Work>& works)
{
    QString text;
    for (const Work& work : works)
        text += QStringList{work.title, work.text, work.rhythmTable}.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    return Gbk(text);
}

const QString kEmptyText = QString(28, u'|');
const QString kEmptyRows = QString(28, u'-');

Work StoredWork(const QString& title, const QString& firstLine = {})
{
    return {title, firstLine + kEmptyText, kEmptyRows};
}

struct WorkCommands : ::testing::Test {
    TempDataDir dir;
    WorksLibrary library;
    Sheet sheet;

    void Given(const std::vector<Work>& works)
    {
        dir.write(kWorksFileName, ScBytes(works));
        ASSERT_TRUE(LoadWorksLibrary(library, dir.path()).ok());
    }
    std::optional<QByteArray> FileBytes() const { return dir.read(kWorksFileName); }
};

TEST_F(WorkCommands, OpenWorkFillsTitleAndLinesOnly)
{
    Given({StoredWork(QStringLiteral("甲")), {QStringLiteral("静夜思"), QStringLiteral("床前明月光，|疑是地上霜。|"), {}}});
    sheet.lines[2].text = QStringLiteral("旧行");
    sheet.lines[0].pattern = QStringLiteral("⊙○");
    sheet.lines[0].modelText = QStringLiteral("范");
    sheet.lines[0].tones = QStringLiteral("○");
    sheet.lines[0].result = QStringLiteral("★");
    sheet.patternHeading = QStringLiteral("五绝");

    OpenWork(sheet, library, 1);
    EXPECT_EQ(sheet.title, QStringLiteral("静夜思"));
    EXPECT_EQ(sheet.lines[0].text, QStringLiteral("床前明月光，"));
    EXPECT_EQ(sheet.lines[1].text, QStringLiteral("疑是地上霜。"));
    EXPECT_EQ(sheet.lines[2].text, QString());
    EXPECT_EQ(sheet.currentWork, 1);
    EXPECT_EQ(sheet.lines[0].pattern, QStringLiteral("⊙○"));
    EXPECT_EQ(sheet.lines[0].modelText, QStringLiteral("范"));
    EXPECT_EQ(sheet.lines[0].tones, QStringLiteral("○"));
    EXPECT_EQ(sheet.lines[0].result, QStringLiteral("★"));
    EXPECT_EQ(sheet.patternHeading, QStringLiteral("五绝"));

    OpenWork(sheet, library, 7);
    EXPECT_EQ(sheet.title, QString());
    EXPECT_EQ(sheet.lines[0].text, QString());
    EXPECT_EQ(sheet.currentWork, 7);
}

TEST_F(WorkCommands, StoreAppendsDropsUntitledAndMakesTheStoredWorkCurrent)
{
    const Work untitled{QString(), QStringLiteral("孤|"), {}};
    Given({StoredWork(QStringLiteral("甲")), untitled, StoredWork(QStringLiteral("乙"))});
    sheet.title = QStringLiteral(" 甲 ");
    sheet.lines[0].text = QStringLiteral("  一二|三 ");
    sheet.lines[0].pattern = QStringLiteral("○●");

    ASSERT_TRUE(CanStoreWork(sheet));
    ASSERT_TRUE(StoreWork(sheet, library, dir.path()).ok());
    const Work stored{QStringLiteral(" 甲 "), QStringLiteral("一二|三|") + QString(27, u'|'),
                      QStringLiteral("○●-") + QString(27, u'-')};
    EXPECT_EQ(FileBytes(), ScBytes({StoredWork(QStringLiteral("甲")), StoredWork(QStringLiteral("乙")), stored}));
    EXPECT_EQ(library.count(), 3);
    EXPECT_EQ(sheet.currentWork, 2);
    EXPECT_EQ(sheet.title, QStringLiteral(" 甲 ")) << "the sheet keeps its contents";

    // The same title again is another work; "修改" now acts on the new one.
    ASSERT_TRUE(StoreWork(sheet, library, dir.path()).ok());
    EXPECT_EQ(library.count(), 4);
    EXPECT_EQ(sheet.currentWork, 3);
    EXPECT_EQ(ModifyRefusal(sheet, library), QString());
    EXPECT_EQ(DeleteRefusal(sheet, library), QString());

    // A line holding "|" opens split over two lines.
    OpenWork(sheet, library, 3);
    EXPECT_EQ(sheet.lines[0].text, QStringLiteral("一二"));
    EXPECT_EQ(sheet.lines[1].text, QStringLiteral("三"));
}

TEST_F(WorkCommands, StoreIntoAMissingFileAndWithoutATitle)
{
    sheet.title = QStringLiteral("新");
    ASSERT_TRUE(StoreWork(sheet, library, dir.path()).ok());
    EXPECT_EQ(FileBytes(), ScBytes({StoredWork(QStringLiteral("新"))}));
    EXPECT_EQ(sheet.currentWork, 0);

    sheet.title.clear();
    EXPECT_FALSE(CanStoreWork(sheet));
}

TEST_F(WorkCommands, ModifyReplacesTheCurrentWorkOnly)
{
    const Work untitled{QString(), QStringLiteral("孤|"), {}};
    Given({StoredWork(QStringLiteral("甲")), untitled, StoredWork(QStringLiteral("乙"))});
    OpenWork(sheet, library, 2);
    sheet.title = QStringLiteral("乙改");
    sheet.lines[0].text = QStringLiteral("新句");

    ASSERT_EQ(ModifyRefusal(sheet, library), QString());
    ASSERT_TRUE(ModifyWork(sheet, library, dir.path()).ok());
    const Work modified = StoredWork(QStringLiteral("乙改"), QStringLiteral("新句"));
    EXPECT_EQ(FileBytes(), ScBytes({StoredWork(QStringLiteral("甲")), untitled, modified}));
    EXPECT_EQ(library.at(2), modified);
    EXPECT_EQ(sheet.currentWork, 2);
}

TEST_F(WorkCommands, DeleteRemovesTheCurrentWorkAndClearsTheSheet)
{
    const Work untitled{QString(), QStringLiteral("孤|"), {}};
    Given({StoredWork(QStringLiteral("甲")), untitled, StoredWork(QStringLiteral("乙"))});
    OpenWork(sheet, library, 0);
    for (SheetLine& line : sheet.lines) {
        line.pattern = QStringLiteral("○");
        line.modelText = QStringLiteral("范");
        line.tones = QStringLiteral("●");
        line.result = QStringLiteral("¤");
    }
    sheet.patternHeading = QStringLiteral("五绝");
    sheet.toneHeading = kToneHeading;
    sheet.resultHeading = kCheckHeading;

    ASSERT_EQ(DeleteRefusal(sheet, library), QString());
    ASSERT_TRUE(DeleteWork(sheet, library, dir.path()).ok());
    EXPECT_EQ(FileBytes(), ScBytes({untitled, StoredWork(QStringLiteral("乙"))}));
    EXPECT_EQ(library.count(), 2);
    EXPECT_EQ(sheet.currentWork, -1);
    EXPECT_EQ(sheet.title, QString());
    for (const SheetLine& line : sheet.lines) {
        EXPECT_EQ(line.text, QString());
        EXPECT_EQ(line.pattern, QString());
        EXPECT_EQ(line.modelText, QString());
        EXPECT_EQ(line.tones, QStringLiteral("●"));
        EXPECT_EQ(line.result, QStringLiteral("¤"));
    }
    EXPECT_EQ(sheet.patternHeading, QStringLiteral("五绝"));
    EXPECT_EQ(sheet.toneHeading, kToneHeading);
    EXPECT_EQ(sheet.resultHeading, kCheckHeading);
}

TEST_F(WorkCommands, RefusalsWithoutAStoredCurrentWork)
{
    Given({StoredWork(QStringLiteral("甲"))});
    struct Case {
        const char* name;
        int currentWork;
        QString title;
        QString modifyRefusal;
        QString deleteRefusal;
    };
    const std::vector<Case> cases = {
        {"nothing opened", -1, QStringLiteral("甲"), kNoWorkToModify, kNoWorkToDelete},
        {"a slot below the last work", 5, QStringLiteral("甲"), kNoWorkToModify, kNoWorkToDelete},
        {"the work opened, title erased", 0, QString(), kNoWorkToModify, QString()},
        {"the work opened", 0, QStringLiteral("甲"), QString(), QString()},
    };
    for (const Case& c : cases) {
        sheet.currentWork = c.currentWork;
        sheet.title = c.title;
        EXPECT_EQ(ModifyRefusal(sheet, library), c.modifyRefusal) << c.name;
        EXPECT_EQ(DeleteRefusal(sheet, library), c.deleteRefusal) << c.name;
    }
}

// Two windows on one folder: B has 乙 open while A changes the library.
// B's 修改 and 删除 act on 乙 wherever it now stands, and refuse once it has
// been changed or removed.
TEST_F(WorkCommands, TwoSessionsEachActOnlyOnTheWorkItOpened)
{
    enum class Meanwhile {
        Changed,
        Deleted,
        Moved
    };
    enum class Command {
        Modify,
        Delete
    };
    struct Case {
        const char* name;
        Meanwhile meanwhile;
        Command command;
        QStringList titlesAfter;  // empty: B refused and the file stays as A left it
    };
    const Case cases[] = {
        {"modify_changed", Meanwhile::Changed, Command::Modify, {}},
        {"delete_changed", Meanwhile::Changed, Command::Delete, {}},
        {"modify_deleted", Meanwhile::Deleted, Command::Modify, {}},
        {"delete_deleted", Meanwhile::Deleted, Command::Delete, {}},
        {"modify_moved", Meanwhile::Moved, Command::Modify, {QStringLiteral("乙改"), QStringLiteral("丙")}},
        {"delete_moved", Meanwhile::Moved, Command::Delete, {QStringLiteral("丙")}},
    };
    for (const Case& c : cases) {
        Given({StoredWork(QStringLiteral("甲")), StoredWork(QStringLiteral("乙")), StoredWork(QStringLiteral("丙"))});
        WritingState a;
        WritingState b;
        ASSERT_TRUE(OpenWritingWindow(a, dir.path()).isEmpty());
        ASSERT_TRUE(OpenWritingWindow(b, dir.path()).isEmpty());
        OpenWorkInSlot(b, 1);
        b.sheet.title = QStringLiteral("乙改");

        OpenWorkInSlot(a, c.meanwhile == Meanwhile::Moved ? 0 : 1);
        if (c.meanwhile == Meanwhile::Changed) {
            a.sheet.lines[0].text = QStringLiteral("甲的改动");
            ASSERT_TRUE(ModifyWork(a.sheet, a.works, dir.path()).ok()) << c.name;
        } else {
            ASSERT_TRUE(DeleteWork(a.sheet, a.works, dir.path()).ok()) << c.name;
        }
        const std::optional<QByteArray> leftByA = FileBytes();

        const Result<void> done = c.command == Command::Modify ? ModifyWork(b.sheet, b.works, dir.path())
                                                               : DeleteWork(b.sheet, b.works, dir.path());
        if (c.titlesAfter.isEmpty()) {
            EXPECT_EQ(done.error(), c.command == Command::Modify ? QStringLiteral("作品库第2篇已被改动或删除，未修改")
                                                                 : QStringLiteral("作品库第2篇已被改动或删除，未删除"))
                << c.name;
            EXPECT_EQ(FileBytes(), leftByA) << c.name;
            EXPECT_EQ(b.sheet.title, QStringLiteral("乙改")) << c.name;
            continue;
        }
        ASSERT_TRUE(done.ok()) << c.name << ": " << done.error().toStdString();
        WorksLibrary after;
        ASSERT_TRUE(LoadWorksLibrary(after, dir.path()).ok());
        EXPECT_EQ(after.titles(), c.titlesAfter) << c.name;
        if (c.command == Command::Modify) {
            EXPECT_EQ(b.sheet.currentWork, 0) << c.name << ": the work now stands first";
            EXPECT_TRUE(ModifyWork(b.sheet, b.works, dir.path()).ok()) << c.name << ": and can be modified again";
        }
    }
}

// Every changing command leaves file, library and sheet alone when it fails.
TEST_F(WorkCommands, FailuresChangeNothing)
{
    using Command = Result<void> (*)(Sheet&, WorksLibrary&, const QString&);
    struct Case {
        const char* name;
        QByteArray fileBytes;
        QString lineText;
        QString errorMentions;
    };
    const QByteArray good = ScBytes({StoredWork(QStringLiteral("甲"))});
    const std::vector<Case> cases = {
        {"sc.dat not GBK", QByteArray("\x81\x20\r\n\r\n\r\n"), QStringLiteral("一"), kWorksFileName},
        {"a character GBK cannot hold", good, QStringLiteral("笑😀"), QStringLiteral("U+1F600")},
    };
    const std::vector<std::pair<const char*, Command>> commands = {
        {"store", StoreWork}, {"modify", ModifyWork}, {"delete", DeleteWork}};
    for (const Case& c : cases) {
        for (const auto& [commandName, command] : commands) {
            if (c.fileBytes == good && command == DeleteWork)
                continue;  // deleting writes nothing from the sheet
            dir.write(kWorksFileName, c.fileBytes);
            library = WorksLibrary{{StoredWork(QStringLiteral("甲"))}};
            sheet = Sheet{};
            OpenWork(sheet, library, 0);
            sheet.lines[0].text = c.lineText;
            const Sheet before = sheet;

            const Result<void> status = command(sheet, library, dir.path());
            EXPECT_FALSE(status.ok()) << c.name << ", " << commandName;
            EXPECT_TRUE(status.error().contains(c.errorMentions)) << status.error().toStdString();
            EXPECT_EQ(FileBytes(), c.fileBytes) << c.name << ", " << commandName;
            EXPECT_EQ(library.count(), 1) << c.name << ", " << commandName;
            EXPECT_EQ(sheet.currentWork, before.currentWork);
            EXPECT_EQ(sheet.title, before.title);
            EXPECT_EQ(sheet.lines[0].text, before.lines[0].text);
        }
    }
}

TEST_F(WorkCommands, AFolderThatCannotBeWrittenIsReported)
{
    sheet.title = QStringLiteral("甲");
    const QString missingFolder = dir.filePath(QStringLiteral("no-such-folder"));
    const Result<void> status = StoreWork(sheet, library, missingFolder);
    EXPECT_FALSE(status.ok());
    EXPECT_TRUE(status.error().contains(kWorksFileName)) << status.error().toStdString();
    EXPECT_EQ(sheet.currentWork, -1);
}

// Another program spoils sc.dat right after the store wrote it: the store
// still happened and says so; the library holds what was written.
TEST_F(WorkCommands, AStoreWhoseFileCannotBeReadBackHasStillStored)
{
    Given({StoredWork(QStringLiteral("甲"))});
    sheet.title = QStringLiteral("乙");
    InstallAfterReplace([&](const QString&) { dir.write(kWorksFileName, QByteArray("\x81\x20\r\n", 4)); });
    const Result<void> stored = StoreWork(sheet, library, dir.path());
    InstallAfterReplace({});

    EXPECT_TRUE(stored.ok()) << stored.error().toStdString();
    ASSERT_EQ(library.count(), 2);
    EXPECT_EQ(library.at(1).title, QStringLiteral("乙"));
    EXPECT_EQ(sheet.currentWork, 1);
}

}  // namespace
