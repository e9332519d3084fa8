// The writing window of an installed program: the dictionaries read where
// they were shipped, the poet's works and texts kept in the per-user folder.
#include "model/data_location.h"
#include "tests/ui/writing_window_fixture.h"
#include "writing/work_commands.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

namespace yinjian {
namespace {

QMap<QString, QByteArray> FolderContents(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        QFile file(QDir(folder).filePath(name));
        contents.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return contents;
}

class InstalledWritingWindow : public WritingWindowTest {
protected:
    // The fixture's data folder becomes an installed tree's share/yinjian.
    void OpenInstalled()
    {
        ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("usr/bin"))));
        ASSERT_TRUE(QDir().mkpath(ShippedDir()));
        for (const QString& name : {kPatternFileName, kPingshuiFileName, kNewRhymeFileName})
            ASSERT_TRUE(QFile::copy(dir.filePath(name), QDir(ShippedDir()).filePath(name)));
        const Result<DataFolders> folders = LocateDataFolders(Path(QStringLiteral("usr/bin")), UserDir());
        ASSERT_TRUE(folders.ok()) << folders.error().toStdString();
        shippedBefore = FolderContents(ShippedDir());
        mainWindow = std::make_unique<MainWindow>(*folders);
        StartProgram(*mainWindow);
        form = qobject_cast<WritingWindow*>(mainWindow->FindChildWindow(QStringLiteral("Form2")));
        ASSERT_NE(form, nullptr);
    }

    QString Path(const QString& relative) const { return QDir(root.path()).filePath(relative); }
    QString ShippedDir() const { return Path(QStringLiteral("usr/share/yinjian")); }
    QString UserDir() const { return Path(QStringLiteral("home/.local/share/yinjian")); }

    QTemporaryDir root;
    QMap<QString, QByteArray> shippedBefore;
};

TEST_F(InstalledWritingWindow, MarksFromTheShippedDictionaryAndKeepsThePoetsFilesAtHome)
{
    OpenInstalled();
    Click(QStringLiteral("Label5_0"));
    Retitle(QStringLiteral("静夜思"));
    Type(QStringLiteral("Text1_0"), QStringLiteral("床前明月光，"));
    Click(QStringLiteral("Command12"));
    EXPECT_EQ(Text(QStringLiteral("Label9_0")), QStringLiteral("○○○●○"));

    dialogs.answerNextQuestions({true});
    Click(QStringLiteral("Command5"));
    EXPECT_EQ(dialogs.reports, QStringList{kStoredReport});
    EXPECT_TRUE(FolderContents(UserDir()).value(kWorksFileName).contains(Gbk(QStringLiteral("静夜思"))));

    Click(QStringLiteral("Command6"));
    const QString textFile = QDir(UserDir()).filePath(QStringLiteral("静夜思.txt"));
    EXPECT_EQ(dialogs.reports.last(), QStringLiteral("存储完毕！\n文件：%1").arg(textFile));
    EXPECT_TRUE(QFile::exists(textFile));

    EXPECT_EQ(FolderContents(ShippedDir()), shippedBefore) << "nothing is written where the data was shipped";
}

}  // namespace
}  // namespace yinjian
