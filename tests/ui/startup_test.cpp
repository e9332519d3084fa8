#include "tests/ui/writing_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace yinjian;

namespace {

using Startup = WritingWindowTest;

TEST_F(Startup, ShowsTheMainWindowWithTheWritingWindowOnly)
{
    Open();
    EXPECT_TRUE(mainWindow->isVisible());
    EXPECT_EQ(mainWindow->area()->subWindowList().size(), 1);
    EXPECT_EQ(mainWindow->FindChildWindow(QStringLiteral("Form4")), nullptr);
    EXPECT_EQ(form->parentWidget()->pos(), QPoint(0, 0));
    EXPECT_EQ(form->focusWidget(), Find(QStringLiteral("Text4")));
}

TEST_F(Startup, TheMenuBringsTheOpenWindowOrOpensAFreshOne)
{
    Open();
    Type(QStringLiteral("Text1_0"), QStringLiteral("未存的句子"));
    mainWindow->writingAction->trigger();
    EXPECT_EQ(mainWindow->FindChildWindow(QStringLiteral("Form2")), form);
    EXPECT_EQ(Text(QStringLiteral("Text1_0")), QStringLiteral("未存的句子")) << "brought to the front unchanged";

    // The unsaved line is given up on purpose.
    dialogs.answerNextQuestions({true});
    Click(QStringLiteral("Command2"));
    EXPECT_EQ(dialogs.questions, QStringList{yinjian::kCloseQuestion});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WriteRecords(kPatternFileName, {{QStringLiteral("新牌"), QStringLiteral("○"), QString()}});
    WriteRecords(kWorksFileName, {{QStringLiteral("新作"), QString(28, u'|'), QString(28, u'-')}});
    mainWindow->writingAction->trigger();
    auto* fresh = qobject_cast<WritingWindow*>(mainWindow->FindChildWindow(QStringLiteral("Form2")));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("Text4"))->placeholderText(), kUntitled);
    EXPECT_EQ(Text(QStringLiteral("Text1_0")), QString());
    EXPECT_EQ(Text(QStringLiteral("Label5_0")), QStringLiteral("新牌")) << "patterns are read again";
    EXPECT_EQ(Text(QStringLiteral("Label4_0")), QStringLiteral("新作"));
    EXPECT_EQ(fresh->focusWidget(), Find(QStringLiteral("Text4")));
}

}  // namespace
