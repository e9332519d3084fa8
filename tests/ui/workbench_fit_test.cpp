/*
 * Checks the layout of the main window when a maximised window fills a given screen: the verdict
 * pane docks beside the writing sheet inside the MDI area without covering any command, cell or
 * scrollable sheet, and the sheet keeps its native width where there is room. The WorkbenchFit
 * fixture sizes the main window so that its frame matches the screen, measures what lies within
 * the MDI viewport, and maps widgets into main-window coordinates to test containment and overlap.
 * Further tests follow the pane's life: closing by button or Escape, re-judging on every edit,
 * undo and clear, candidates that return once typing stops, and reopening at the next start when
 * the pane was left open. Small-screen cases are parameterised by named sizes, and a few tests
 * cover titles, the order of marking and checking, and child windows leaving no scrollbars.
 */
#include "tests/ui/writing_window_fixture.h"

#include "ui/command_bar.h"
#include "ui/verdict_panel.h"

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

using namespace yinjian;
using namespace Qt::Literals::StringLiterals;

namespace {

// The eleven buttons of the first screen plus CommandRecognise and CommandJudge, thirteen names
// that must stay in sight with or without the pane.
const QStringList kCommands = {u"Command7"_s, u"Command4"_s, u"Command6"_s, u"Command15"_s, u"Command13"_s,
                               u"Command9"_s, u"Command3"_s, u"Command12"_s, u"Command1"_s, u"Command5"_s,
                               u"Command2"_s, u"CommandRecognise"_s, u"CommandJudge"_s};

bool AnyRowHolds(const VerdictPanel* panel, const QString& words)
{
    for (int row = 0; row < panel->Items->count(); ++row) {
        if (panel->Items->item(row)->text().contains(words))
            return true;
    }
    return false;
}

// Maps the widget's top-left into the coordinates of within, which must be one of its ancestors
// for mapTo, and keeps the widget's own size.
QRect PlaceIn(const QWidget* widget, const QWidget* within)
{
    return {widget->mapTo(within, QPoint(0, 0)), widget->size()};
}

class WorkbenchFit : public WritingWindowTest {
protected:
    // The main window as a maximised one on a screen of this size shows it.
    void OpenOnScreen(const QSize& screen)
    {
        // Opening on the screen rect alone can leave the frame larger than the screen; subtracting
        // the decoration makes the frame geometry equal the screen, as a maximised window's would.
        Open(QRect(QPoint(0, 0), screen));
        const QSize decoration = mainWindow->frameGeometry().size() - mainWindow->size();
        mainWindow->setGeometry(QRect(QPoint(0, 0), screen - decoration));
        // Lets pending layout and resize events run before the tests measure anything.
        QApplication::processEvents();
    }

    // What of the main window's inner area is in sight.
    QRect Visible() const
    {
        // The MDI area's viewport excludes its scrollbars, so only what falls inside it can be
        // seen without scrolling.
        QWidget* viewport = mainWindow->area()->viewport();
        return PlaceIn(viewport, mainWindow.get());
    }

    // Needs the whole widget inside the visible area; a button cut off by one pixel fails.
    bool InSight(const QString& name) const { return Visible().contains(PlaceIn(Find(name), mainWindow.get())); }

    VerdictPanel* Judge()
    {
        Click(u"CommandJudge"_s);
        // Unlike the judge helper of the panel tests, this one reads the panel through
        // form->verdictPanel(), the accessor the later tests also use after reopening.
        return form->verdictPanel();
    }

    void LayAndWrite()
    {
        Click(Indexed("Label5", 0));
        Type(Indexed("Text1", 0), u"床前明月光，"_s);
        Type(Indexed("Text1", 1), u"疑是地上霜。"_s);
    }
};

// At 1280×800 the pane takes the room beside the sheet, which keeps its
// native size: the lines, the marks, the lists and the buttons stay whole.
TEST_F(WorkbenchFit, TheVerdictDocksBesideTheSheetWithoutCoveringIt)
{
    OpenOnScreen({1280, 800});
    LayAndWrite();
    VerdictPanel* panel = Judge();
    ASSERT_NE(panel, nullptr);
    QApplication::processEvents();
    // A docked pane is a child widget, so isWindow must be false.
    EXPECT_FALSE(panel->isWindow()) << "a pane of the writing window, not a window of its own";
    EXPECT_TRUE(panel->isVisible());
    EXPECT_GE(panel->width(), 200);
    const QRect pane = PlaceIn(panel, mainWindow.get());
    EXPECT_TRUE(Visible().contains(pane)) << "the whole pane is in sight";
    // The commands plus sample cells from the sheet's parts, among them Label10_27, the last
    // result row, must each be whole and clear of the pane.
    for (const QString& name : kCommands + QStringList{u"Text1_0"_s, u"Label10_27"_s, u"Label4_0"_s, u"Label5_14"_s}) {
        EXPECT_TRUE(InSight(name)) << name.toStdString();
        EXPECT_FALSE(pane.intersects(PlaceIn(Find(name), mainWindow.get()))) << name.toStdString() << " is covered";
    }
    // A visible horizontal scrollbar would mean the sheet view had been squeezed narrower than its
    // content to make room for the pane.
    EXPECT_FALSE(form->sheetView()->horizontalScrollBar()->isVisible()) << "the sheet keeps its native size";
}

struct SmallScreen {
    const char* name;
    QSize size;
};

// Takes a named size so that each instantiation is reported under a readable suffix.
class SmallScreens : public WorkbenchFit, public ::testing::WithParamInterface<SmallScreen> {};

// Every button and the verdict are reachable: the sheet scrolls, the
// commands narrow, nothing lies under anything else.
TEST_P(SmallScreens, EveryButtonAndTheVerdictStayInSight)
{
    OpenOnScreen(GetParam().size);
    for (const QString& name : kCommands)
        EXPECT_TRUE(InSight(name)) << name.toStdString() << " without the pane";
    // The form's parent is its MDI subwindow frame, so this checks the whole child window before
    // any pane opens.
    EXPECT_TRUE(Visible().contains(PlaceIn(form->parentWidget(), mainWindow.get()))) << "the window fits";

    LayAndWrite();
    VerdictPanel* panel = Judge();
    ASSERT_NE(panel, nullptr);
    QApplication::processEvents();
    const QRect pane = PlaceIn(panel, mainWindow.get());
    EXPECT_TRUE(Visible().contains(pane));
    // Besides the buttons, the pane must not overlap the sheet's scroll area itself.
    EXPECT_FALSE(pane.intersects(PlaceIn(form->sheetView(), mainWindow.get())));
    for (const QString& name : kCommands) {
        EXPECT_TRUE(InSight(name)) << name.toStdString() << " beside the pane";
        EXPECT_FALSE(pane.intersects(PlaceIn(Find(name), mainWindow.get()))) << name.toStdString();
    }
    // The sheet's far corner can be scrolled into sight.
    form->sheetView()->ensureWidgetVisible(Find(u"Label10_27"_s));
    // Once ensureWidgetVisible has scrolled the sheet, the last result cell lies inside the
    // sheet's viewport even on a screen too small to show it unscrolled.
    EXPECT_TRUE(PlaceIn(form->sheetView()->viewport(), mainWindow.get())
                    .contains(PlaceIn(Find(u"Label10_27"_s), mainWindow.get())));
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallScreens,
                         ::testing::Values(SmallScreen{"netbook_1024x600", {1024, 600}},
                                           SmallScreen{"laptop_1280x720", {1280, 720}}),
                         [](const ::testing::TestParamInfo<SmallScreen>& info) { return std::string(info.param.name); });

TEST_F(WorkbenchFit, EscapeAndTheCrossCloseThePaneAndTheWindowRemembersIt)
{
    OpenOnScreen({1280, 800});
    LayAndWrite();
    VerdictPanel* panel = Judge();
    ASSERT_NE(panel, nullptr);
    // Width with the pane docked; it is compared after closing to show the form shrinks back.
    const int narrow = form->width();
    QTest::mouseClick(panel->CloseButton, Qt::LeftButton);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_LT(form->width(), narrow) << "the window gives the pane's room back";

    Judge();
    EXPECT_TRUE(panel->isVisible());
    // The list needs keyboard focus for Escape to reach the panel.
    panel->Items->setFocus();
    QTest::keyClick(panel->Items, Qt::Key_Escape);
    EXPECT_TRUE(panel->isHidden());

    // Open when the window closes: open again next time.
    Judge();
    // The sheet holds unsaved lines, so closing asks; answering yes lets the window close.
    dialogs.answerNextQuestions({true});
    CloseChild(form);
    // Runs the deleteLater queued by the close, so writingAction builds a fresh window instead of
    // finding the old one.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mainWindow->writingAction->trigger();
    auto* reopened = qobject_cast<WritingWindow*>(mainWindow->FindChildWindow(u"Form2"_s));
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(reopened->verdictPanel(), nullptr);
    // Closing with the pane open is remembered, and the new window shows its pane again.
    EXPECT_FALSE(reopened->verdictPanel()->isHidden());
}

// The verdict never contradicts the grid: every change is judged at once.
TEST_F(WorkbenchFit, ThePaneFollowsTheSheet)
{
    // Appends a record for 非 to the Pingshui dictionary so the replacement below has a reading to
    // judge by.
    dir.write(kPingshuiFileName, *dir.read(kPingshuiFileName) + Gbk(u"非,5,0,\r\n"_s));
    OpenOnScreen({1280, 800});
    LayAndWrite();
    VerdictPanel* panel = Judge();
    ASSERT_NE(panel, nullptr);
    const auto faultAtShi = [panel] { return AnyRowHolds(panel, u"“是”应平而仄"_s); };
    EXPECT_TRUE(faultAtShi());

    auto* line = Find<QLineEdit>(Indexed("Text1", 1));
    // Selects index 1, the 是 in 疑是地上霜。, so that insert replaces it.
    line->setSelection(1, 1);
    line->insert(u"非"_s);  // 是 → 非: level, as the second place wants
    EXPECT_FALSE(faultAtShi()) << "re-judged as the line changed";
    line->undo();
    EXPECT_TRUE(faultAtShi()) << "Ctrl+Z is a change too";

    dialogs.answerNextQuestions({true});  // the unsaved lines may go
    Click(u"Command13"_s);                // 全部清空
    // Clearing everything also clears the laid pattern, so the pane falls back to its no-pattern
    // state with no rows.
    EXPECT_EQ(panel->Summary->text(), u"未选格律"_s);
    EXPECT_EQ(panel->Items->count(), 0);
}

TEST_F(WorkbenchFit, FaultCandidatesComeOnceTheSheetRests)
{
    OpenOnScreen({1280, 800});
    LayAndWrite();
    VerdictPanel* panel = Judge();
    ASSERT_NE(panel, nullptr);
    const auto offered = [panel] { return AnyRowHolds(panel, u"可换："_s); };
    // The candidates appear at once, with no wait, after the source is set.
    panel->setCandidateSource([](const FaultWish&) { return QStringList{u"时"_s}; });
    ASSERT_TRUE(offered()) << "详评 offers them at once";
    // Typing into any line re-judges, and the fresh verdict carries no candidates until the sheet
    // has been left alone.
    Type(Indexed("Text1", 2), u"举"_s);
    EXPECT_FALSE(offered()) << "not while the sheet is being written";
    // Polls for up to 3000 ms while events run, giving the candidates time to arrive once typing
    // stops.
    EXPECT_TRUE(QTest::qWaitFor(offered, 3000));
}

TEST_F(WorkbenchFit, TypingATitleReplacesTheUntitledOne)
{
    Open();
    Type(u"Text4"_s, u"静夜思"_s);
    EXPECT_EQ(Text(u"Text4"_s), u"静夜思"_s);
    Type(Indexed("Text1", 0), u"床前明月光"_s);
    dialogs.answerNextQuestions({true});
    Click(u"Command5"_s);
    // Works() holds the stored library in GBK; a new work starts with its title line followed by
    // CRLF.
    EXPECT_TRUE(Works()->startsWith(Gbk(u"静夜思\r\n"_s)));

    // A work stored untitled keeps the title it always had.
    Click(u"Command9"_s);
    Type(Indexed("Text1", 0), u"疑是地上霜"_s);
    dialogs.answerNextQuestions({true});
    Click(u"Command5"_s);
    // A work stored with no typed title goes in under 标题未定, both in the question and in the file.
    EXPECT_EQ(dialogs.questions.last(), u"真保存当前数据吗？\n将把《标题未定》作为新的一篇存入作品库。"_s);
    EXPECT_TRUE(Works()->contains(Gbk(u"\r\n标题未定\r\n"_s)));
}

TEST_F(WorkbenchFit, CheckingBeforeMarkingSaysWhatToPressFirst)
{
    Open();
    Type(Indexed("Text1", 0), u"床前明月光"_s);
    // No pattern laid yet: the report points to the 词牌 list.
    Click(u"Command1"_s);
    ASSERT_EQ(dialogs.reports.size(), 1u);
    EXPECT_TRUE(dialogs.reports.last().contains(u"“词牌”列表"_s));
    Click(Indexed("Label5", 0));
    Click(u"Command1"_s);
    // Pattern laid but nothing marked: checking refuses, names the three marking buttons and
    // leaves the result row empty.
    EXPECT_EQ(dialogs.reports.last(), u"还没有标出平仄：请先按“平水韵”“中华新韵”或“通韵”，再判断正误。"_s);
    EXPECT_EQ(Text(u"Label10_0"_s), QString());
    Click(u"Command12"_s);
    Click(u"Command1"_s);
    // Command12 marks; after that the check adds no report and writes its heading into Label3.
    EXPECT_EQ(dialogs.reports.size(), 2u) << "marked: the check runs and says nothing";
    EXPECT_EQ(Text(u"Label3"_s), kCheckHeading);
}

// Every window shows the seal and a Chinese title; a closed child leaves no
// scrollbars behind.
TEST_F(WorkbenchFit, ChildWindowsFitTheirRoomAndLeaveNoScrollbars)
{
    OpenOnScreen({1280, 800});
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    mainWindow->patternManagerAction->trigger();
    QWidget* manager = mainWindow->FindChildWindow(u"Form4"_s);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->parentWidget()->windowTitle(), u"古典诗词格律"_s);
    EXPECT_TRUE(Visible().contains(PlaceIn(manager->parentWidget(), mainWindow.get()))) << "opens whole";
    // A newly opened child window becomes the active subwindow.
    EXPECT_EQ(mainWindow->area()->activeSubWindow(), manager->parentWidget()) << "in front";
    CloseChild(manager);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    // After the manager is closed and deleted, the MDI area must shrink back to no scrollbars at
    // all.
    EXPECT_FALSE(mainWindow->area()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(mainWindow->area()->verticalScrollBar()->isVisible());
    for (const QString& name : kCommands)
        EXPECT_TRUE(InSight(name)) << name.toStdString();

    Judge();
    mainWindow->patternManagerAction->trigger();
    manager = mainWindow->FindChildWindow(u"Form4"_s);
    // A visible region as large as the widget means nothing, the docked pane included, covers any
    // part of it.
    EXPECT_EQ(manager->visibleRegion().boundingRect().size(), manager->size()) << "whole beside a docked pane";
    // Last in stacking order is the topmost subwindow.
    EXPECT_EQ(mainWindow->area()->subWindowList(QMdiArea::StackingOrder).last(), manager->parentWidget());
    CloseChild(manager);

    mainWindow->rhymeDeskAction->trigger();
    QWidget* desk = mainWindow->FindChildWindow(u"RhymeDesk"_s);
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->parentWidget()->windowTitle(), u"韵书查询"_s);
    EXPECT_FALSE(desk->parentWidget()->windowIcon().isNull());
}

// A pane left open shows again at the next start, and the window takes its
// room from the screen rather than squeezing the sheet.
TEST_F(WorkbenchFit, APaneLeftOpenReturnsWithRoomForItAtTheNextStart)
{
    OpenOnScreen({1280, 800});
    Judge();
    dialogs.answerNextQuestions({true});
    CloseChild(form);
    // Destroys the main window so that the next Open starts the program afresh from its remembered
    // state.
    mainWindow.reset();

    Open(QRect(0, 0, 1280, 800));
    ASSERT_NE(form->verdictPanel(), nullptr);
    EXPECT_TRUE(form->verdictPanel()->isVisible());
    EXPECT_TRUE(mainWindow->isMaximized());
    EXPECT_EQ(mainWindow->frameGeometry().width(), 1280) << "fills the screen even where nothing maximises";
    // Re-applies the frame-to-screen sizing so the scrollbar and the buttons are checked at the
    // true screen size with the pane open.
    OpenOnScreen({1280, 800});
    EXPECT_FALSE(mainWindow->area()->horizontalScrollBar()->isVisible());
    for (const QString& name : kCommands)
        EXPECT_TRUE(InSight(name)) << name.toStdString();
}

}  // namespace
