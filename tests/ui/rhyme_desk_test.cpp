#include "tests/support/usage_fixture.h"
#include "tests/ui/writing_window_fixture.h"
#include "ui/rhyme_desk.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTextBrowser>

namespace {

using namespace yinjian;

class RhymeDeskWindow : public WritingWindowTest {
protected:
    RhymeDesk* desk = nullptr;

    void SetUp() override
    {
        WritingWindowTest::SetUp();
        WriteUsage(dir, {}, {{u'光', 700}, {u'霜', 500}, {u'床', 90}}, {});
    }

    void OpenDesk()
    {
        Open();
        mainWindow->rhymeDeskAction->trigger();
        desk = qobject_cast<RhymeDesk*>(mainWindow->FindChildWindow(QStringLiteral("RhymeDesk")));
        ASSERT_NE(desk, nullptr);
    }

    QStringList GroupListing() const
    {
        QStringList entries;
        for (int i = 0; i < desk->groupList->count(); ++i)
            entries.append(desk->groupList->item(i)->text());
        return entries;
    }
};

TEST_F(RhymeDeskWindow, ThirdMenuEntryOpensTheDeskOnceBesideTheWritingWindow)
{
    OpenDesk();
    EXPECT_EQ(mainWindow->rhymeDeskAction->text(), QStringLiteral("韵书查询"));
    EXPECT_EQ(desk->windowTitle(), QStringLiteral("韵书查询"));
    EXPECT_EQ(mainWindow->area()->subWindowList().size(), 2);
    mainWindow->rhymeDeskAction->trigger();
    EXPECT_EQ(mainWindow->area()->subWindowList().size(), 2);
    EXPECT_TRUE(desk->messageLabel->isHidden());
}

TEST_F(RhymeDeskWindow, TypingCharactersAndEnterLooksThemUp)
{
    OpenDesk();
    Type(QStringLiteral("lookupBox"), QStringLiteral("床月"));
    QTest::keyClick(desk->lookupBox, Qt::Key_Return);
    const QString shown = desk->lookupView->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("23阳平（判）"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("97月仄（判）"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("10唐平（判）"))) << shown.toStdString();
}

TEST_F(RhymeDeskWindow, ClickingACharacterOfAGroupLooksItUp)
{
    OpenDesk();
    desk->ShowGroup(RhymeBook::Pingshui, 23, Tone::Either);
    ASSERT_EQ(GroupListing(), QStringList({QStringLiteral("光"), QStringLiteral("霜"), QStringLiteral("床")}));
    EXPECT_FALSE(desk->toneBox->isEnabled()) << "a Pingshui group is of one tone";

    QListWidgetItem* item = desk->groupList->item(2);
    QTest::mouseClick(desk->groupList->viewport(), Qt::LeftButton, {},
                      desk->groupList->visualItemRect(item).center());
    EXPECT_EQ(desk->lookupBox->text(), QStringLiteral("床"));
    EXPECT_TRUE(desk->lookupView->toPlainText().contains(QStringLiteral("23阳平（判）")))
        << desk->lookupView->toPlainText().toStdString();
}

TEST_F(RhymeDeskWindow, NewRhymeGroupsAreBrowsedByTone)
{
    OpenDesk();
    desk->ShowGroup(RhymeBook::NewRhyme, 2, Tone::Oblique);
    EXPECT_TRUE(desk->toneBox->isEnabled());
    EXPECT_EQ(GroupListing(), QStringList({QStringLiteral("月")}));
    desk->ShowGroup(RhymeBook::NewRhyme, 2, Tone::Level);
    EXPECT_EQ(GroupListing(), QStringList());
}

TEST_F(RhymeDeskWindow, CommonRhymesAreLookedUpAndBrowsedBesideTheOthers)
{
    dir.write(kCommonRhymeFileName, Gbk(QStringLiteral("床,13,0,chuang2\r\n月,3,1,yue4\r\n")));
    OpenDesk();
    EXPECT_GE(desk->bookBox->findText(QStringLiteral("中华通韵")), 0);
    Type(QStringLiteral("lookupBox"), QStringLiteral("月"));
    QTest::keyClick(desk->lookupBox, Qt::Key_Return);
    EXPECT_TRUE(desk->lookupView->toPlainText().contains(QStringLiteral("3鹅仄（判）")))
        << desk->lookupView->toPlainText().toStdString();
    desk->ShowGroup(RhymeBook::CommonRhyme, 13, Tone::Level);
    EXPECT_TRUE(desk->toneBox->isEnabled());
    EXPECT_EQ(desk->groupBox->count(), 16);
    EXPECT_EQ(GroupListing(), QStringList({QStringLiteral("床")}));
}

TEST_F(RhymeDeskWindow, WithoutItsBooksTheDeskSaysWhyAndStaysEmpty)
{
    QFile::remove(dir.filePath(kNewRhymeFileName));
    OpenDesk();
    EXPECT_FALSE(desk->messageLabel->isHidden());
    EXPECT_TRUE(desk->messageLabel->text().contains(kNewRhymeFileName)) << desk->messageLabel->text().toStdString();
    EXPECT_FALSE(desk->lookupBox->isEnabled());
}

}  // namespace
