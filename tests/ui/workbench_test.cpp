/*
 * Exercises the writing window, and in places the pattern manager, by sending clicks, keys, wheel
 * turns, input-method commits and clipboard pastes, then reading labels, focus and the dialogs the
 * fixture records. The fixture writes GBK record files into its directory before Open, so each
 * test controls the works, patterns, tune index and rhyme dictionaries the window loads. Tests
 * cover fitting the eleven buttons and the result column on the first screen, the wording and
 * default No of confirm questions, closing with unsaved lines, searching patterns by name, alias,
 * initials or length, scrolling lists by wheel, rail and keys, splitting a pasted poem over the
 * lines, and greying the rows of unwritten lines. A final test shows real QMessageBoxes in Chinese
 * with No as the default before a loss.
 */
#include "tests/ui/writing_window_fixture.h"

#include "model/tune_index.h"
#include "tests/support/pattern_fixture.h"
#include "ui/cell_row_label.h"
#include "ui/dialogs.h"
#include "ui/pattern_manager_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace {

using namespace yinjian;
using namespace Qt::Literals::StringLiterals;

// The eleven command buttons the first screen must show whole.
const QStringList kCommandButtons = {u"Command7"_s, u"Command4"_s, u"Command6"_s, u"Command15"_s,
                                     u"Command13"_s, u"Command9"_s, u"Command3"_s, u"Command12"_s,
                                     u"Command1"_s, u"Command5"_s, u"Command2"_s};

void Wheel(QWidget* widget, int angleDelta)
{
    const QPointF inside(5, 5);
    // Vertical angleDelta only; 120 is one wheel notch and a negative value scrolls down. The
    // position (5, 5) lies inside any widget bigger than that.
    QWheelEvent wheel(inside, widget->mapToGlobal(inside), QPoint(), QPoint(0, angleDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers synchronously to this widget, so no hit-testing of the pointer is
    // involved and the result can be read straight after.
    QCoreApplication::sendEvent(widget, &wheel);
}

// The first screen on a screen of a given size: all eleven buttons stand
// inside the main window's visible inner area.
struct Screen {
    const char* name;
    QSize size;
};

class FirstScreen : public WritingWindowTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(FirstScreen, ShowsTheWholeWritingWindowWithItsElevenButtons)
{
    const QRect available(QPoint(0, 0), GetParam().size);
    Open(available);
    // The frame, decorations included, must fit the available screen rect.
    EXPECT_TRUE(available.contains(mainWindow->frameGeometry())) << "within the screen";
    QWidget* viewport = mainWindow->area()->viewport();
    const QRect visible(viewport->mapTo(mainWindow.get(), QPoint(0, 0)), viewport->size());
    for (const QString& name : kCommandButtons) {
        QWidget* button = Find(name);
        const QRect place(button->mapTo(mainWindow.get(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(button->isVisible()) << name.toStdString();
        EXPECT_TRUE(visible.contains(place)) << name.toStdString() << " is cut off";
    }
    // Label10_27, the last result row, has to show too, not only the buttons.
    EXPECT_TRUE(visible.contains(QRect(Find(u"Label10_27"_s)->mapTo(mainWindow.get(), QPoint(0, 0)),
                                       Find(u"Label10_27"_s)->size())))
        << "the result column shows too";
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstScreen,
                         ::testing::Values(Screen{"laptop_1280x800", {1280, 800}},
                                           Screen{"desktop_1920x1080", {1920, 1080}}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

using Workbench = WritingWindowTest;

TEST_F(Workbench, OnASmallerScreenTheMainWindowIsMaximised)
{
    Open(QRect(0, 0, 1024, 600));
    EXPECT_TRUE(mainWindow->isMaximized());
}

TEST_F(Workbench, ModifyAndDeleteNameTheWorkAndTheOpenWorkIsMarked)
{
    // 甲 is stored with a pattern's marks and 乙 with dashes only; each record has 28 positions, one
    // per line of the sheet.
    WriteRecords(kWorksFileName, {{u"甲"_s, QString(28, u'|'), u"⊙○○●●-○○●●△-"_s + QString(26, u'-')},
                                  {u"乙"_s, QString(28, u'|'), QString(28, u'-')}});
    Open();
    // Only the questions' words matter here; the third gives up the retitled sheet for 乙.
    dialogs.answerNextQuestions({false, false, true, false});
    // Lays 七绝, which differs from what 甲 was stored with, so the modify question adds its warning
    // about the pattern.
    Click(u"Label5_1"_s);  // 七绝, laid for another poem
    Click(u"Label4_0"_s);
    EXPECT_TRUE(Find(u"Label4_0"_s)->font().bold()) << "the open work is marked";
    EXPECT_FALSE(Find(u"Label4_1"_s)->font().bold());

    Click(u"Command7"_s);
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(dialogs.questions[0], u"真的要修改当前数据吗？\n写作栏将替换作品库第1篇《甲》。\n"
                                    u"注意：写作栏的格律“七绝”与这篇作品存储的格律不同，将存入写作栏的格律。"_s);
    // The fixture lists the questions asked with No preselected; equal lists mean every question
    // here had No as its default.
    EXPECT_EQ(dialogs.questionsPreselectingNo, dialogs.questions) << "Enter answers No";

    // After "全部清空" and a new poem, the question still says which work goes.
    Click(u"Command13"_s);
    Retitle(u"新诗"_s);
    Click(u"Command7"_s);
    EXPECT_TRUE(dialogs.questions.last().contains(u"第1篇《甲》"_s));

    Click(u"Label4_1"_s);
    Click(u"Command4"_s);
    // Choosing 乙 in the works list makes it the work the delete question names, by number and
    // title.
    EXPECT_EQ(dialogs.questions.last(), u"真要删除当前数据吗？\n将删除作品库第2篇《乙》。"_s);
    EXPECT_TRUE(dialogs.questionsPreselectingNo.contains(dialogs.questions.last()));
}

TEST_F(Workbench, ClosingWithUnsavedWritingAsksAndNoKeepsTheWindow)
{
    Open();
    Click(u"Command2"_s);
    // Closing uses deleteLater; running the deferred delete lets FindChildWindow report null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialogs.questions, QStringList()) << "nothing written, nothing asked";
    EXPECT_EQ(mainWindow->FindChildWindow(u"Form2"_s), nullptr);

    mainWindow->writingAction->trigger();
    // form is reassigned so the fixture's helpers act on the new window.
    form = qobject_cast<WritingWindow*>(mainWindow->FindChildWindow(u"Form2"_s));
    Type(u"Text1_0"_s, u"床前明月光"_s);
    dialogs.answerNextQuestions({false});
    Click(u"Command2"_s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialogs.questions, QStringList{yinjian::kCloseQuestion});
    EXPECT_EQ(dialogs.questionsPreselectingNo, dialogs.questions);
    ASSERT_EQ(mainWindow->FindChildWindow(u"Form2"_s), form) << "否 keeps the window";
    EXPECT_EQ(Text(u"Text1_0"_s), u"床前明月光"_s);

    dialogs.answerNextQuestions({false});
    // close() returns false because answering No to the unsaved-lines question keeps the main
    // window open.
    EXPECT_FALSE(mainWindow->close()) << "closing the program asks too";
    EXPECT_EQ(dialogs.questions.size(), 2);
    EXPECT_NE(mainWindow->FindChildWindow(u"Form2"_s), nullptr);

    // Stored, the writing is safe: closing asks nothing.
    dialogs.answerNextQuestions({true});
    Click(u"Command5"_s);
    EXPECT_TRUE(mainWindow->close());
    // Only the store question was added: once stored, closing asks nothing.
    EXPECT_EQ(dialogs.questions.size(), 3);
}

// A pattern library with 雨霖铃 among others.
class PatternSearchInWindows : public WritingWindowTest {
protected:
    void SetUp() override
    {
        WritingWindowTest::SetUp();
        // 雨霖铃's 103 ⊙ marks make it the only pattern of that length, which the search for 103
        // below relies on.
        WriteRecords(kPatternFileName, {{u"五绝"_s, u"⊙○○●●-○○●●△-"_s, QString()},
                                        {u"水调歌头"_s, u"○○●●-"_s, QString()},
                                        {u"雨中花"_s, u"○●-"_s, QString()},
                                        {u"雨霖铃"_s, QString(103, u'⊙'), u"寒蝉凄切(句)"_s}});
        // The tune index knows 雨霖铃 and its alias; 雨中花 is spelled from
        // the new-rhyme dictionary's readings.
        dir.write(kTuneIndexFileName, Gbk(u"雨霖铃,雨淋铃,yulinling,yll,yll|yulinling|yll|yulinling,雨霖铃\r\n"_s));
        // Readings yu3, zhong1, hua1 spell the initials yzh used below; 水调歌头's characters have no
        // record here.
        dir.write(kNewRhymeFileName, Gbk(u"雨,2,1,yu3\r\n中,12,0,zhong1\r\n中,12,1,zhong4\r\n花,3,0,hua1\r\n"_s));
    }

    // As an input method commits text into the search box, from empty.
    void Search(QLineEdit* box, const QString& query) const
    {
        // Clearing first makes the commit the whole query; QTest key clicks cannot type Chinese,
        // so the text arrives as an input-method commit.
        box->clear();
        box->setFocus();
        QInputMethodEvent commit;
        commit.setCommitString(query);
        QCoreApplication::sendEvent(box, &commit);
    }
};

TEST_F(PatternSearchInWindows, FindsYuLinLingByInitialsNameAndAlias)
{
    Open();
    auto* search = Find<QLineEdit>(u"patternSearch"_s);
    // Found by an alias, a pattern is listed with it beside its own name.
    const QList<std::pair<QString, QString>> found = {
        {u"yll"_s, u"雨霖铃"_s},
        {u"雨霖"_s, u"雨霖铃"_s},
        {u"雨淋铃"_s, u"雨淋铃 → 雨霖铃"_s},
        {u"yulinl"_s, u"雨霖铃"_s},
    };
    // Each query must match exactly one pattern: slot 0 shows it and slot 1 stays empty.
    for (const auto& [query, shown] : found) {
        Search(search, query);
        EXPECT_EQ(Text(u"Label5_0"_s), shown) << query.toStdString();
        EXPECT_EQ(Text(u"Label5_1"_s), QString()) << query.toStdString();
    }
    Click(u"Label5_0"_s);
    EXPECT_EQ(Text(u"Label1"_s), u"雨霖铃"_s) << "found by its alias, the pattern lays under its own name";
    Search(search, u"yzh"_s);
    EXPECT_EQ(Text(u"Label5_0"_s), u"雨中花"_s) << "pinyin of a name the index does not know";
    Search(search, u"sdgt"_s);
    EXPECT_EQ(Text(u"Label5_0"_s), QString()) << "no readings for 水调歌头 in this dictionary";
}

TEST_F(PatternSearchInWindows, TheWritingWindowFindsAsOneTypes)
{
    Open();
    Type(u"patternSearch"_s, u"雨霖"_s);
    EXPECT_EQ(Text(u"Label5_0"_s), u"雨霖铃"_s);
    EXPECT_EQ(Text(u"Label5_1"_s), QString());
    Click(u"Label5_0"_s);
    EXPECT_EQ(Text(u"Label1"_s), u"雨霖铃"_s) << "a found slot lays its own pattern";

    auto* search = Find<QLineEdit>(u"patternSearch"_s);
    search->clear();
    // Digits match by length: only 雨霖铃 has 103 marks.
    Type(u"patternSearch"_s, u"103"_s);
    EXPECT_EQ(Text(u"Label5_0"_s), u"雨霖铃"_s);
    Click(u"Command13"_s);
    // The sheet was just cleared, so Enter in the search box is what lays the first match again.
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(Text(u"Label1"_s), u"雨霖铃"_s) << "Enter lays the first match";

    QTest::keyClick(search, Qt::Key_Escape);
    EXPECT_EQ(search->text(), QString());
    // Escape clears the box and lists the whole library from its first pattern.
    EXPECT_EQ(Text(u"Label5_0"_s), u"五绝"_s) << "Esc shows every pattern again";
}

TEST_F(PatternSearchInWindows, ThePatternManagerFindsToo)
{
    Open();
    mainWindow->patternManagerAction->trigger();
    auto* manager = qobject_cast<PatternManagerWindow*>(mainWindow->FindChildWindow(u"Form4"_s));
    ASSERT_NE(manager, nullptr);
    auto* search = Find<QLineEdit>(u"patternSearch"_s, manager);
    search->setFocus();
    QInputMethodEvent commit;
    commit.setCommitString(u"雨"_s);
    QCoreApplication::sendEvent(search, &commit);
    // 雨 matches two patterns in library order: 雨中花 at index 2, then 雨霖铃 at index 3, the index
    // checked after the click.
    EXPECT_EQ(Find<QLabel>(u"Label4_0"_s, manager)->text(), u"雨中花"_s);
    EXPECT_EQ(Find<QLabel>(u"Label4_1"_s, manager)->text(), u"雨霖铃"_s);
    EXPECT_EQ(Find<QLabel>(u"Label4_2"_s, manager)->text(), QString());
    QTest::mouseClick(Find(u"Label4_1"_s, manager), Qt::LeftButton);
    EXPECT_EQ(manager->manager().currentPatternIndex(), 3);
    EXPECT_EQ(Find<QLineEdit>(u"Text4"_s, manager)->text(), u"雨霖铃"_s);

    // The commit lands after the 雨 already in the box, making 雨淋, which matches only the alias.
    commit.setCommitString(u"淋"_s);
    QCoreApplication::sendEvent(search, &commit);
    EXPECT_EQ(Find<QLabel>(u"Label4_0"_s, manager)->text(), u"雨淋铃 → 雨霖铃"_s);
    QTest::mouseClick(Find(u"Label4_0"_s, manager), Qt::LeftButton);
    EXPECT_EQ(Find<QLineEdit>(u"Text4"_s, manager)->text(), u"雨霖铃"_s) << "the name box holds its own name";

    QTest::keyClick(search, Qt::Key_Escape);
    EXPECT_EQ(Find<QLabel>(u"Label4_0"_s, manager)->text(), u"五绝"_s);
}

TEST_F(Workbench, WheelAndKeysMoveTheWritingWindowsLists)
{
    std::vector<std::array<QString, 3>> works;
    for (int i = 0; i < 25; ++i)
        works.push_back({QString::number(i), QString(28, u'|'), QString(28, u'-')});
    WriteRecords(kWorksFileName, works);
    std::vector<std::array<QString, 3>> patterns;
    for (int i = 0; i < 40; ++i)
        patterns.push_back({u"牌%1"_s.arg(i), u"○"_s, QString()});
    WriteRecords(kPatternFileName, patterns);
    Open();

    // One notch down over the list's heading moves the list by three rows: top 牌0 to 牌3.
    Wheel(Find(u"Label6_1"_s), -120);
    EXPECT_EQ(Text(u"Label5_0"_s), u"牌3"_s) << "the wheel over the heading scrolls the list below it";
    // Two notches move six more rows: 3 + 6 = 9.
    Wheel(Find(u"Label5_14"_s), -240);
    EXPECT_EQ(Text(u"Label5_0"_s), u"牌9"_s);

    Click(u"Label4_0"_s);
    auto* worksBar = Find<QScrollBar>(u"VScroll1"_s);
    // Clicking a work slot moves focus to the list's scrollbar, which then takes the arrow keys.
    EXPECT_EQ(form->focusWidget(), worksBar) << "a clicked list takes the keys";
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(worksBar, Qt::Key_Down);
    // Twelve Downs from work 0 choose work 12; the top row becomes 3 so that 12 stays in sight.
    EXPECT_EQ(Text(u"Label4_0"_s), u"3"_s) << "the list follows the chosen work";
    QTest::keyClick(worksBar, Qt::Key_Return);
    // Return opens the chosen work: its title fills both Text4 and Text9.
    EXPECT_EQ(Text(u"Text4"_s), u"12"_s);
    EXPECT_EQ(Text(u"Text9"_s), u"12"_s);
    // End chooses the last of the 25 works, 24, and Enter opens it like Return.
    QTest::keyClick(worksBar, Qt::Key_End);
    QTest::keyClick(worksBar, Qt::Key_Enter);
    EXPECT_EQ(Text(u"Text4"_s), u"24"_s);

    auto* search = Find<QLineEdit>(u"patternSearch"_s);
    search->setFocus();
    QTest::keyClick(search, Qt::Key_Down);
    auto* patternBar = Find<QScrollBar>(u"VScroll2"_s);
    EXPECT_EQ(form->focusWidget(), patternBar) << "Down goes from the search into the list";
    QTest::keyClick(patternBar, Qt::Key_Down);
    QTest::keyClick(patternBar, Qt::Key_PageDown);
    QTest::keyClick(patternBar, Qt::Key_Return);
    // The keys start from the list's state left by the earlier wheel turns, so the pattern laid
    // depends on that scrolling too.
    EXPECT_EQ(Text(u"Label1"_s), u"牌25"_s);
}

TEST_F(Workbench, WheelClicksAndKeysMoveThePatternManagersList)
{
    dir.write(kPatternFileName, GlFile(NumberedPatterns(100)));
    Open();
    mainWindow->patternManagerAction->trigger();
    auto* manager = qobject_cast<PatternManagerWindow*>(mainWindow->FindChildWindow(u"Form4"_s));
    ASSERT_NE(manager, nullptr);
    const auto slot = [&](int i) { return Find<QLabel>(u"Label4_%1"_s.arg(i), manager)->text(); };

    Wheel(Find(u"Label4_5"_s, manager), -120);
    // One notch down over a slot moves three rows, 词0 to 词3; three notches up move nine, 3 - 9
    // stopping at 词0.
    EXPECT_EQ(slot(0), u"词3"_s);
    Wheel(Find(u"Label4_5"_s, manager), 360);
    EXPECT_EQ(slot(0), u"词0"_s);

    QWidget* rail = Find(u"railTrack"_s, manager);
    QTest::mouseClick(rail, Qt::LeftButton, {}, QPoint(rail->width() / 2, rail->height() - 5));
    // Paging moves twenty rows, 词0 to 词20; the click near the rail's top pages back to 词0.
    EXPECT_EQ(slot(0), u"词20"_s) << "a click below the thumb pages down";
    QTest::mouseClick(rail, Qt::LeftButton, {}, QPoint(rail->width() / 2, 2));
    EXPECT_EQ(slot(0), u"词0"_s);

    QTest::mouseClick(Find(u"Label4_18"_s, manager), Qt::LeftButton);
    QWidget* thumb = Find(u"Picture1"_s, manager);
    // Clicking slot 18 chooses 词18 and gives focus to the thumb, which takes the arrow keys.
    EXPECT_EQ(manager->focusWidget(), thumb);
    QTest::keyClick(thumb, Qt::Key_Down);
    QTest::keyClick(thumb, Qt::Key_Down);
    // Two Downs choose 词20; the top moves to 词1 so that 词20 stays in sight.
    EXPECT_EQ(slot(0), u"词1"_s);
    QTest::keyClick(thumb, Qt::Key_Return);
    EXPECT_EQ(Find<QLineEdit>(u"Text4"_s, manager)->text(), u"词20"_s);
    EXPECT_EQ(manager->manager().currentPatternIndex(), 20);
}

TEST_F(Workbench, PastingAPoemFillsTheLinesAndKeysMoveBetweenThem)
{
    Open();
    // Mixed LF and CRLF endings with a trailing newline still give four lines and no empty fifth
    // one.
    QApplication::clipboard()->setText(u"床前明月光，\n疑是地上霜。\r\n举头望明月，\n低头思故乡。\n"_s);
    auto* line = Find<QLineEdit>(u"Text1_1"_s);
    line->setFocus();
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    // Pasting into Text1_1 fills from that line down and leaves the lines above untouched.
    EXPECT_EQ(Text(u"Text1_0"_s), QString());
    EXPECT_EQ(Text(u"Text1_1"_s), u"床前明月光，"_s);
    EXPECT_EQ(Text(u"Text1_2"_s), u"疑是地上霜。"_s);
    EXPECT_EQ(Text(u"Text1_3"_s), u"举头望明月，"_s);
    EXPECT_EQ(Text(u"Text1_4"_s), u"低头思故乡。"_s);
    EXPECT_EQ(Text(u"Text1_5"_s), QString());
    EXPECT_EQ(form->focusWidget(), Find(u"Text1_4"_s)) << "the cursor ends after the pasted poem";

    QApplication::clipboard()->setText(u"寒蝉凄切，对长亭晚，骤雨初歇。"_s);
    auto* last = Find<QLineEdit>(u"Text1_26"_s);
    last->setFocus();
    QTest::keyClick(last, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(u"Text1_26"_s), u"寒蝉凄切，"_s);
    // Pasted at Text1_26 the text is split at its first clause; Text1_27, the last line, takes all
    // the rest rather than dropping it.
    EXPECT_EQ(Text(u"Text1_27"_s), u"对长亭晚，骤雨初歇。"_s) << "nothing falls off the sheet";

    auto* first = Find<QLineEdit>(u"Text1_0"_s);
    first->setFocus();
    // Return moves to the next line, Down and Up move between lines, and Return in the title box
    // goes to the first line.
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), Find(u"Text1_1"_s));
    QTest::keyClick(Find(u"Text1_1"_s), Qt::Key_Down);
    EXPECT_EQ(form->focusWidget(), Find(u"Text1_2"_s));
    QTest::keyClick(Find(u"Text1_2"_s), Qt::Key_Up);
    EXPECT_EQ(form->focusWidget(), Find(u"Text1_1"_s));
    QTest::keyClick(Find(u"Text4"_s), Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), Find(u"Text1_0"_s)) << "from the title to the first line";
}

TEST_F(Workbench, FaultsStandOutAndRowsOfUnwrittenLinesAreGreyed)
{
    Open();
    Click(u"Label5_0"_s);
    Type(u"Text1_0"_s, u"床前明月光"_s);
    Click(u"Command12"_s);
    Click(u"Command1"_s);
    // After marking with Command12, the check shows ★ at the first four places and ¤ at the fifth.
    EXPECT_EQ(Text(u"Label10_0"_s), u"★★★★¤"_s);
    EXPECT_EQ(Text(u"Label10_1"_s), u"¤¤¤¤¤"_s) << "the check's result stays as it was";
    EXPECT_FALSE(Find<CellRowLabel>(u"Label10_0"_s)->faded());
    EXPECT_TRUE(Find<CellRowLabel>(u"Label10_1"_s)->faded());
    EXPECT_TRUE(Find<CellRowLabel>(u"Label8_1"_s)->faded());
    // CellColour takes the cell text, the faded flag and the normal colour: ¤ gets the fault
    // colour, ★ keeps the normal one, and a faded ¤ gets the unwritten colour instead of the fault
    // colour.
    EXPECT_EQ(CellRowLabel::CellColour(u"¤"_s, false, Qt::black), kFaultColour);
    EXPECT_EQ(CellRowLabel::CellColour(u"★"_s, false, Qt::black), QColor(Qt::black));
    EXPECT_EQ(CellRowLabel::CellColour(u"¤"_s, true, Qt::black), kUnwrittenColour);

    Type(u"Text1_1"_s, u"疑"_s);
    EXPECT_FALSE(Find<CellRowLabel>(u"Label10_1"_s)->faded()) << "written now";
    Click(u"Option1"_s);
    EXPECT_FALSE(Find<CellRowLabel>(u"Label10_5"_s)->faded()) << "marking the model text, no line is unwritten";
}

// Qt's own texts in Chinese, and Enter meaning No where Yes would lose something.
TEST(MessageBoxes, SpeakChineseAndPreselectNoBeforeALoss)
{
    QString defaultButton;
    QStringList buttons;
    // Runs inside Ask's modal loop: it records the default button's text and all button texts,
    // then answers No. Its ASSERT only leaves the lambda.
    const auto answerNo = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        defaultButton = box->defaultButton()->text();
        buttons.clear();
        for (QAbstractButton* button : box->buttons())
            buttons.append(button->text());
        box->button(QMessageBox::No)->click();
    };
    // A zero timer fires once the message box's event loop is running, so the box exists when
    // answerNo runs.
    QTimer::singleShot(0, answerNo);
    EXPECT_FALSE(CurrentDialogs().Ask(nullptr, u"真要删除当前数据吗？"_s, Dialogs::Preselect::No));
    EXPECT_TRUE(defaultButton.contains(u"否"_s)) << defaultButton.toStdString();
    EXPECT_TRUE(buttons.join(u' ').contains(u"是"_s)) << buttons.join(u' ').toStdString();

    QTimer::singleShot(0, answerNo);
    CurrentDialogs().Ask(nullptr, u"真保存当前数据吗？"_s);
    // Without a preselect argument, Yes is the default button.
    EXPECT_TRUE(defaultButton.contains(u"是"_s)) << "storing keeps Yes as Enter";
}

}  // namespace
