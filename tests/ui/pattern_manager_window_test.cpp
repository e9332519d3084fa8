#include "ui/pattern_manager_window.h"

#include "model/data_files.h"
#include "tests/support/pattern_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_data_dir.h"
#include "ui/main_window.h"
#include "ui/startup.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace yinjian;

namespace {

class PatternManagerWindowTest : public ::testing::Test {
protected:
    void SetUp() override { StartProgram(window); }

    PatternManagerWindow* OpenPatternManager(const std::vector<Pattern>& patterns)
    {
        dir.write(kPatternFileName, GlFile(patterns));
        return OpenPatternManager();
    }

    PatternManagerWindow* OpenPatternManager()
    {
        window.patternManagerAction->trigger();
        form = qobject_cast<PatternManagerWindow*>(window.FindChildWindow(u"Form4"_s));
        EXPECT_NE(form, nullptr);
        return form;
    }

    template <typename T = QWidget>
    T* Control(const QString& name) const
    {
        T* control = form->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }

    QPlainTextEdit* RhythmTableBox() const { return Control<QPlainTextEdit>(u"Text7"_s); }
    QPlainTextEdit* ModelTextBox() const { return Control<QPlainTextEdit>(u"Text8"_s); }
    QLineEdit* NameBox() const { return Control<QLineEdit>(u"Text4"_s); }
    QLabel* Slot(int slot) const { return Control<QLabel>(u"Label4_%1"_s.arg(slot)); }
    QWidget* Thumb() const { return Control(u"Picture1"_s); }

    void Click(const QString& button) const { QTest::mouseClick(Control(button), Qt::LeftButton); }
    void ClickSlot(int slot) const { QTest::mouseClick(Slot(slot), Qt::LeftButton); }

    QStringList SlotTexts() const
    {
        QStringList texts;
        for (int slot = 0; slot < 20; ++slot)
            texts.append(Slot(slot)->text());
        return texts;
    }

    // Pointer positions are given in the window's pixels; the thumb receives
    // them in its own coordinates, as with a real drag.
    QPoint OnThumb(int windowY) const { return Thumb()->mapFrom(form, QPoint(Thumb()->x() + 6, windowY)); }
    void PressThumb(int windowY) const { QTest::mousePress(Thumb(), Qt::LeftButton, {}, OnThumb(windowY)); }
    void MovePointer(int windowY) const { QTest::mouseMove(Thumb(), OnThumb(windowY)); }
    void ReleaseThumb(int windowY) const { QTest::mouseRelease(Thumb(), Qt::LeftButton, {}, OnThumb(windowY)); }

    TempDataDir dir;
    ScriptedDialogs dialogs;
    MainWindow window{dir.path()};
    PatternManagerWindow* form = nullptr;
};

TEST_F(PatternManagerWindowTest, ControlsStandWhereTheLayoutPutsThem)
{
    OpenPatternManager({});
    EXPECT_EQ(form->windowTitle(), u"古典诗词格律"_s);
    EXPECT_FALSE(form->windowIcon().isNull());
    EXPECT_EQ(form->size(), QSize(1024, 662));
    EXPECT_EQ(form->parentWidget()->pos(), QPoint(0, 0));
    EXPECT_EQ(Control<QLabel>(u"Label1"_s)->text(), u"诗词格律管理窗口（请不要在这里写作）"_s);

    struct Placed {
        const char* name;
        QRect pixels;
    };
    const std::vector<Placed> placed = {
        {"Label1", {120, 104, 265, 25}},
        {"Label4_0", {24, 136, 176, 17}},
        {"Label4_3", {24, 197, 176, 17}},
        {"Label4_19", {24, 520, 176, 17}},
        {"Line1", {213, 136, 1, 400}},
        {"Picture1", {208, 136, 12, 12}},
        {"Label2", {224, 136, 217, 25}},
        {"Text7", {224, 160, 217, 377}},
        {"Label3", {448, 136, 217, 25}},
        {"Text8", {448, 160, 217, 377}},
        {"Image1", {680, 136, 185, 241}},
        {"Text4", {680, 384, 185, 25}},
        {"Command14", {680, 416, 25, 25}},
        {"Command13", {712, 448, 57, 25}},
        {"Command10", {840, 448, 25, 25}},
        {"Command8", {680, 480, 89, 25}},
        {"Command9", {776, 512, 89, 25}},
    };
    for (const Placed& control : placed)
        EXPECT_EQ(Control(QString::fromLatin1(control.name))->geometry(), control.pixels) << control.name;

    const std::vector<std::pair<const char*, QString>> captions = {
        {"Command14", u"换"_s},
        {"Command12", u"韵"_s},
        {"Command1", u"○"_s},
        {"Command2", u"●"_s},
        {"Command15", u"⊙"_s},
        {"Command3", u"◎"_s},
        {"Command16", u")-"_s},
        {"Command13", u"，。"_s},
        {"Command4", u"△"_s},
        {"Command5", u"▲"_s},
        {"Command10", u"-"_s},
        {"Command8", u"修改"_s},
        {"Command7", u"删除"_s},
        {"Command6", u"加入"_s},
        {"Command9", u"退出"_s},
    };
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(Control<QPushButton>(QString::fromLatin1(name))->text(), caption) << name;

    EXPECT_EQ(RhythmTableBox()->font().pointSizeF(), 14.25);
    EXPECT_EQ(ModelTextBox()->font().family(), u"宋体"_s);
    EXPECT_EQ(Slot(7)->font().pointSizeF(), 12);
    EXPECT_EQ(Control(u"Label1"_s)->font().pointSizeF(), 10.5);
    EXPECT_EQ(Control(u"Label2"_s)->palette().color(QPalette::Window), QColor(255, 224, 192));
    EXPECT_TRUE(RhythmTableBox()->toPlainText().isEmpty());
    EXPECT_TRUE(NameBox()->text().isEmpty());
}

TEST_F(PatternManagerWindowTest, ClickingASlotShowsItsPattern)
{
    OpenPatternManager({NumberedPattern(0), {u"如梦令"_s, u" ⊙● - ⊙○ -"_s, u"常记溪亭日暮(句)-沉醉不知归路(韵)"_s}});
    EXPECT_EQ(SlotTexts().mid(0, 3), (QStringList{u"词0"_s, u"如梦令"_s, QString()}));

    ClickSlot(1);
    EXPECT_EQ(RhythmTableBox()->toPlainText(), u"⊙●\n⊙○\n"_s);
    EXPECT_EQ(ModelTextBox()->toPlainText(), u"常记溪亭日暮(句)\n沉醉不知归路(韵)\n"_s);
    EXPECT_EQ(NameBox()->text(), u"如梦令"_s);
    EXPECT_EQ(form->manager().currentPatternIndex(), 1);

    ClickSlot(7);
    EXPECT_EQ(RhythmTableBox()->toPlainText(), u"\n"_s);
    EXPECT_EQ(ModelTextBox()->toPlainText(), u"\n"_s);
    EXPECT_EQ(NameBox()->text(), QString());
    EXPECT_EQ(form->manager().currentPatternIndex(), 7);
}

TEST_F(PatternManagerWindowTest, DraggingTheThumbScrollsTheNames)
{
    OpenPatternManager(NumberedPatterns(100));
    const int trackTop = 136;  // 2040 twips

    MovePointer(trackTop + 100);  // no button held: nothing moves
    EXPECT_EQ(Thumb()->y(), trackTop);
    EXPECT_EQ(Slot(0)->text(), u"词0"_s);

    PressThumb(trackTop + 6);
    MovePointer(trackTop - 80);  // above the track
    EXPECT_EQ(Thumb()->y(), trackTop);
    EXPECT_EQ(form->manager().firstShownIndex(), 0);

    MovePointer(trackTop + 6 + 200);  // 3000 twips down: 100 / (6015 / 3000) - 1 = 48.9
    EXPECT_EQ(Thumb()->y(), trackTop + 200);
    EXPECT_EQ(Thumb()->x(), 208);
    EXPECT_EQ(form->manager().firstShownIndex(), 48);
    EXPECT_EQ(SlotTexts().mid(0, 2), (QStringList{u"词48"_s, u"词49"_s}));

    MovePointer(900);  // far below: the thumb stops at the track's bottom edge
    EXPECT_EQ(Thumb()->y(), 537);
    EXPECT_EQ(form->manager().thumb().top(), 8055.0f);
    EXPECT_EQ(SlotTexts().mid(0, 2), (QStringList{u"词99"_s, QString()}));
    ReleaseThumb(900);

    MovePointer(trackTop);  // released: no more scrolling
    EXPECT_EQ(Thumb()->y(), 537);

    PressThumb(540);
    MovePointer(540 - 537 + trackTop + 44);  // 660 twips: index 9
    ReleaseThumb(0);
    EXPECT_EQ(Slot(0)->text(), u"词9"_s);
    ClickSlot(1);
    EXPECT_EQ(NameBox()->text(), u"词10"_s);
    EXPECT_EQ(form->manager().currentPatternIndex(), 10);
}

TEST_F(PatternManagerWindowTest, ToolButtonsEditOnlyTheBoxes)
{
    OpenPatternManager({NumberedPattern(0)});
    const std::optional<QByteArray> stored = dir.read(kPatternFileName);

    for (const char* button : {"Command1", "Command2", "Command10", "Command4", "Command15", "Command3", "Command5"})
        Click(QString::fromLatin1(button));
    EXPECT_EQ(RhythmTableBox()->toPlainText(), u"○●-△⊙◎▲"_s);

    RhythmTableBox()->setPlainText(u"○○\n"_s);
    Click(u"Command2"_s);
    EXPECT_EQ(RhythmTableBox()->toPlainText(), u"○○\n●"_s);

    RhythmTableBox()->setPlainText(u"⊙●⊙○，⊙○●。\na,b.c"_s);
    Click(u"Command13"_s);
    EXPECT_EQ(RhythmTableBox()->toPlainText(), u"⊙●⊙○－⊙○●－\na－b－c"_s);

    dialogs.answerNextReplacement(std::nullopt);
    Click(u"Command14"_s);
    EXPECT_EQ(RhythmTableBox()->toPlainText(), u"⊙●⊙○－⊙○●－\na－b－c"_s);
    dialogs.answerNextReplacement(Dialogs::Replacement{u"－\r\n"_s, u"△\r\n"_s});
    Click(u"Command14"_s);
    EXPECT_EQ(RhythmTableBox()->toPlainText(), u"⊙●⊙○－⊙○●△\na－b－c"_s);

    ModelTextBox()->setPlainText(u"春眠不觉晓韵处处闻啼鸟读\n"_s);
    Click(u"Command12"_s);
    EXPECT_EQ(ModelTextBox()->toPlainText(), u"春眠不觉晓(韵)处处闻啼鸟(逗)\n"_s);
    Click(u"Command16"_s);
    EXPECT_EQ(ModelTextBox()->toPlainText(), u"春眠不觉晓(韵)-处处闻啼鸟(逗)-\n"_s);

    EXPECT_EQ(dir.read(kPatternFileName), stored);
    EXPECT_EQ(SlotTexts().first(), u"词0"_s);
    EXPECT_TRUE(dialogs.reports.isEmpty());
}

TEST_F(PatternManagerWindowTest, AddStoresTheBoxesAndRedrawsTheList)
{
    OpenPatternManager(NumberedPatterns(30));
    PressThumb(142);
    MovePointer(400);
    ReleaseThumb(400);
    ASSERT_GT(form->manager().firstShownIndex(), 0);

    NameBox()->setText(u"  如梦令  "_s);
    RhythmTableBox()->setPlainText(u"⊙●⊙○●●\n⊙○⊙●○△\n"_s);
    ModelTextBox()->setPlainText(u"常记溪亭日暮(句)"_s);
    Click(u"Command6"_s);

    std::vector<Pattern> expected = NumberedPatterns(30);
    expected.push_back({u"如梦令"_s, u"⊙●⊙○●●-⊙○⊙●○△-"_s, u"常记溪亭日暮(句)"_s});
    EXPECT_EQ(dir.read(kPatternFileName), GlFile(expected));
    EXPECT_EQ(dialogs.reports, QStringList{u"存储完毕!"_s});
    EXPECT_EQ(Thumb()->y(), 136);
    EXPECT_EQ(Slot(0)->text(), u"词0"_s);
    EXPECT_EQ(NameBox()->text(), u"  如梦令  "_s) << "the boxes keep their texts";
}

TEST_F(PatternManagerWindowTest, ModifyStoresTheShownPatternUnchangedUntilEdited)
{
    const Pattern shown{u"如梦令"_s, u"○○●●-●●○○-"_s, u"常记溪亭日暮(句)-"_s};
    OpenPatternManager({NumberedPattern(0), shown, NumberedPattern(2)});
    const std::optional<QByteArray> stored = dir.read(kPatternFileName);

    Click(u"Command8"_s);
    EXPECT_EQ(dialogs.reports, QStringList{u"未指定数据！"_s});

    ClickSlot(1);
    dialogs.answerNextQuestions({false});
    Click(u"Command8"_s);
    EXPECT_EQ(dialogs.questions.last(), u"真的要修改当前数据吗？\n将改写格律库第2个格律“如梦令”。"_s);
    EXPECT_EQ(dir.read(kPatternFileName), stored) << "否 changes nothing";
    EXPECT_EQ(dialogs.questionsPreselectingNo, dialogs.questions) << "Enter means 否";
    dialogs.answerNextQuestions({true, true});
    Click(u"Command8"_s);
    EXPECT_EQ(dir.read(kPatternFileName), stored);
    Click(u"Command8"_s);
    EXPECT_EQ(dir.read(kPatternFileName), stored);

    Click(u"Command5"_s);
    NameBox()->setText(u"新名"_s);
    dialogs.answerNextQuestions({true});
    Click(u"Command8"_s);
    EXPECT_EQ(dialogs.questions.last(), u"真的要修改当前数据吗？\n将改写格律库第2个格律“如梦令”，改名为“新名”。"_s);
    EXPECT_EQ(dir.read(kPatternFileName),
              GlFile({NumberedPattern(0), {u"新名"_s, u"○○●●-●●○○-▲"_s, u"常记溪亭日暮(句)-"_s}, NumberedPattern(2)}));
    EXPECT_EQ(SlotTexts().mid(0, 3), (QStringList{u"词0"_s, u"新名"_s, u"词2"_s}));
    EXPECT_EQ(dialogs.reports,
              (QStringList{u"未指定数据！"_s, u"修改存储完毕!"_s, u"修改存储完毕!"_s, u"修改存储完毕!"_s}));
    EXPECT_EQ(dialogs.questions.size(), 4);
}

TEST_F(PatternManagerWindowTest, DeleteAsksFirstAndForgetsTheShownPattern)
{
    OpenPatternManager(NumberedPatterns(5));
    Click(u"Command7"_s);
    EXPECT_EQ(dialogs.reports, QStringList{u"未指定数据！"_s});
    EXPECT_TRUE(dialogs.questions.isEmpty());

    ClickSlot(2);
    const std::optional<QByteArray> stored = dir.read(kPatternFileName);
    dialogs.answerNextQuestions({false});
    Click(u"Command7"_s);
    EXPECT_EQ(dialogs.questions, QStringList{u"真要删除当前数据吗？\n将删除格律库第3个格律“词2”。"_s});
    EXPECT_EQ(dir.read(kPatternFileName), stored);
    EXPECT_EQ(RhythmTableBox()->toPlainText(), u"○●\n●○\n"_s);
    EXPECT_EQ(dialogs.reports.size(), 1);

    dialogs.answerNextQuestions({true});
    Click(u"Command7"_s);
    EXPECT_EQ(dir.read(kPatternFileName), GlFile({NumberedPattern(0), NumberedPattern(1), NumberedPattern(3), NumberedPattern(4)}));
    EXPECT_EQ(SlotTexts().mid(0, 5), (QStringList{u"词0"_s, u"词1"_s, u"词3"_s, u"词4"_s, QString()}));
    EXPECT_TRUE(RhythmTableBox()->toPlainText().isEmpty());
    EXPECT_TRUE(ModelTextBox()->toPlainText().isEmpty());
    EXPECT_EQ(NameBox()->text(), u"词2"_s);
    EXPECT_EQ(dialogs.reports.last(), u"数据成功删除！"_s);

    Click(u"Command7"_s);
    EXPECT_EQ(dialogs.reports.last(), u"未指定数据！"_s);
    EXPECT_EQ(dialogs.questions.size(), 2);
}

TEST_F(PatternManagerWindowTest, ClosingDiscardsEverythingAndReopeningStartsAfresh)
{
    OpenPatternManager(NumberedPatterns(40));
    PressThumb(142);
    MovePointer(500);
    ReleaseThumb(500);
    ClickSlot(0);
    const QString shownName = NameBox()->text();
    ASSERT_NE(shownName, u"词0"_s);

    window.patternManagerAction->trigger();  // already open: brought to the front as it is
    EXPECT_EQ(window.FindChildWindow(u"Form4"_s), form);
    EXPECT_EQ(NameBox()->text(), shownName);

    Click(u"Command9"_s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.FindChildWindow(u"Form4"_s), nullptr);

    OpenPatternManager();
    EXPECT_EQ(Slot(0)->text(), u"词0"_s);
    EXPECT_EQ(Thumb()->y(), 136);
    EXPECT_EQ(form->manager().currentPatternIndex(), -1);
    EXPECT_TRUE(NameBox()->text().isEmpty());
    ClickSlot(0);
    EXPECT_EQ(NameBox()->text(), u"词0"_s);
    EXPECT_TRUE(dialogs.reports.isEmpty());
}

TEST_F(PatternManagerWindowTest, AddedPatternReachesTheWritingWindowWhenItOpensAgain)
{
    OpenPatternManager({NumberedPattern(0)});
    NameBox()->setText(u"如梦令"_s);
    RhythmTableBox()->setPlainText(u"⊙●⊙○●●\n"_s);
    Click(u"Command6"_s);
    ASSERT_EQ(dialogs.reports, QStringList{u"存储完毕!"_s});

    QWidget* writing = window.FindChildWindow(u"Form2"_s);
    ASSERT_NE(writing, nullptr);
    EXPECT_EQ(writing->findChild<QLabel*>(u"Label5_1"_s)->text(), QString()) << "read only when it opens";

    CloseChild(writing);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window.writingAction->trigger();
    writing = window.FindChildWindow(u"Form2"_s);
    ASSERT_NE(writing, nullptr);
    EXPECT_EQ(writing->findChild<QLabel*>(u"Label5_0"_s)->text(), u"词0"_s);
    EXPECT_EQ(writing->findChild<QLabel*>(u"Label5_1"_s)->text(), u"如梦令"_s);
}

TEST_F(PatternManagerWindowTest, UnreadableLibraryIsReportedAndLeftAlone)
{
    const QByteArray notGbk("\x81\x20\r\n\r\n\r\n", 7);
    dir.write(kPatternFileName, notGbk);
    OpenPatternManager();
    ASSERT_EQ(dialogs.reports.size(), 1);
    EXPECT_TRUE(SlotTexts().join(QString()).isEmpty());

    NameBox()->setText(u"新"_s);
    Click(u"Command6"_s);
    ClickSlot(0);
    Click(u"Command8"_s);
    Click(u"Command7"_s);
    EXPECT_EQ(dir.read(kPatternFileName), notGbk);
    ASSERT_EQ(dialogs.reports.size(), 4);
    EXPECT_EQ(dialogs.reports.at(1), dialogs.reports.at(0)) << "the add names the unreadable file";
    EXPECT_EQ(dialogs.reports.mid(2), (QStringList{u"未指定数据！"_s, u"未指定数据！"_s}));
}

TEST_F(PatternManagerWindowTest, RefusedWriteIsReportedInsteadOfSuccess)
{
    OpenPatternManager({NumberedPattern(0)});
    const std::optional<QByteArray> stored = dir.read(kPatternFileName);
    NameBox()->setText(u"词😀"_s);
    Click(u"Command6"_s);
    ASSERT_EQ(dialogs.reports.size(), 1);
    EXPECT_NE(dialogs.reports.first(), u"存储完毕!"_s);
    EXPECT_EQ(dir.read(kPatternFileName), stored);
}

}  // namespace
