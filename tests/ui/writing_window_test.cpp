#include "tests/ui/writing_window_fixture.h"

#include "ui/twips.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWheelEvent>

using namespace yinjian;

namespace {

const QString kEmptyText = QString(28, u'|');
const QString kEmptyRows = QString(28, u'-');

QString Lines(const QStringList& first)
{
    return first.join(u'|') + u'|' + QString(28 - first.size(), u'|');
}

QString RecordText(const std::vector<std::array<QString, 3>>& records)
{
    QString text;
    for (const auto& record : records)
        text += record[0] + QStringLiteral("\r\n") + record[1] + QStringLiteral("\r\n") + record[2]
                + QStringLiteral("\r\n");
    return text;
}

TEST_F(WritingWindowTest, OpensWithItsLayoutAndAFreshSheet)
{
    Open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("古典诗词写作"));
    EXPECT_EQ(form->size(), QSize(1018, 671));
    EXPECT_EQ(Text(QStringLiteral("Text4")), QString()) << "typing replaces the title, not adds to it";
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("Text4"))->placeholderText(), kUntitled);
    EXPECT_EQ(Text(QStringLiteral("Text9")), QStringLiteral("-1"));
    EXPECT_FALSE(Find(QStringLiteral("Text9"))->isVisible());
    EXPECT_TRUE(Find<QRadioButton>(QStringLiteral("Option2"))->isChecked());
    EXPECT_EQ(form->focusWidget(), Find(QStringLiteral("Text4")));
    EXPECT_EQ(Text(QStringLiteral("Label6_0")), QStringLiteral("作品"));
    EXPECT_EQ(Text(QStringLiteral("Label6_1")), QStringLiteral("词牌"));
    EXPECT_EQ(Text(QStringLiteral("Label5_0")), QStringLiteral("五绝"));
    EXPECT_EQ(Text(QStringLiteral("Label5_1")), QStringLiteral("七绝"));
    EXPECT_EQ(Text(QStringLiteral("Label5_2")), QString());

    struct Place {
        const char* name;
        QRect twips;
    };
    const std::vector<Place> places = {
        {"Label6_0", {360, 360, 2055, 255}},
        {"Label4_9", {360, 720 + 306 * 9, 1700, 255}},
        {"VScroll1", {2160, 720, 255, 3015}},
        {"Label5_14", {360, 4320 + 317 * 14, 1700, 255}},
        {"VScroll2", {2160, 4320, 255, 4695}},
        {"Option1", {2520, 360, 2535, 320}},
        {"Text4", {5280, 345, 2280, 360}},
        {"Label3", {12600, 360, 2355, 315}},
        {"Text1_27", {5040, 8760, 2500, 320}},
        {"Label10_27", {12600, 8760, 2355, 300}},
        {"Command7", {360, 9240, 1200, 330}},
        {"Command2", {360 + 1332 * 10, 9240, 1200, 330}},
    };
    for (const Place& place : places) {
        const QRect& t = place.twips;
        QWidget* control = Find(QLatin1String(place.name));
        EXPECT_EQ(QRect(control->mapTo(form, QPoint(0, 0)), control->size()),
                  TwipsRect(t.x(), t.y(), t.width(), t.height()))
            << place.name;
    }
    const QStringList captions = {QStringLiteral("修改"), QStringLiteral("删除"), QStringLiteral("存成文本"),
                                  QStringLiteral("打开文本"), QStringLiteral("全部清空"), QStringLiteral("清空写作栏"),
                                  QStringLiteral("中华新韵"), QStringLiteral("平水韵"), QStringLiteral("判断正误"),
                                  QStringLiteral("存储"), QStringLiteral("退出")};
    const QStringList names = {QStringLiteral("Command7"), QStringLiteral("Command4"), QStringLiteral("Command6"),
                               QStringLiteral("Command15"), QStringLiteral("Command13"), QStringLiteral("Command9"),
                               QStringLiteral("Command3"), QStringLiteral("Command12"), QStringLiteral("Command1"),
                               QStringLiteral("Command5"), QStringLiteral("Command2")};
    for (int k = 0; k < names.size(); ++k) {
        auto* button = Find<QPushButton>(names[k]);
        EXPECT_EQ(button->text(), captions[k]);
        EXPECT_EQ(button->mapTo(form, QPoint(0, 0)).x(), TwipsToPixels(360 + 1332 * k)) << "buttons stand in their order";
    }
    for (const char* scrollbar : {"VScroll1", "VScroll2"}) {
        auto* bar = Find<QScrollBar>(QLatin1String(scrollbar));
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 32767);
    }
    EXPECT_EQ(Find(QStringLiteral("Label1"))->palette().color(QPalette::Window), QColor(255, 224, 192));
    EXPECT_EQ(Find(QStringLiteral("Option1"))->palette().color(QPalette::Window), QColor(255, 224, 192));
    EXPECT_EQ(Find(QStringLiteral("Text1_0"))->font().pointSizeF(), 10.5);
    EXPECT_EQ(Find(QStringLiteral("Label7_0"))->font().pointSizeF(), 12);
    EXPECT_EQ(Find(QStringLiteral("Label7_0"))->font().family(), QStringLiteral("宋体"));
}

// The whole round of a poem: pattern, lines, marking, check, store.
TEST_F(WritingWindowTest, LayMarkCheckAndStore)
{
    Open();
    Click(QStringLiteral("Label5_0"));
    EXPECT_EQ(Text(QStringLiteral("Label1")), QStringLiteral("五绝"));
    EXPECT_EQ(Find<QRadioButton>(QStringLiteral("Option1"))->text(), QStringLiteral("五绝"));
    EXPECT_EQ(Text(QStringLiteral("Label8_0")), QStringLiteral("⊙○○●●"));
    EXPECT_EQ(Text(QStringLiteral("Label8_1")), QStringLiteral("○○●●△"));
    EXPECT_EQ(Text(QStringLiteral("Label7_1")), QStringLiteral("疑是地上霜(韵)"));

    Retitle(QStringLiteral("静夜思"));
    Type(QStringLiteral("Text1_0"), QStringLiteral("床前明月光，"));
    Type(QStringLiteral("Text1_1"), QStringLiteral("疑是地上霜。"));
    Click(QStringLiteral("Command12"));
    EXPECT_EQ(Text(QStringLiteral("Label2")), kToneHeading);
    EXPECT_EQ(Text(QStringLiteral("Label3")), kRhymeHeading);
    EXPECT_EQ(Text(QStringLiteral("Label9_0")), QStringLiteral("○○○●○"));
    EXPECT_EQ(Text(QStringLiteral("Label10_0")), QStringLiteral("阳先筐月阳"));
    EXPECT_EQ(Text(QStringLiteral("Label9_1")), QStringLiteral("○●●●○"));

    Click(QStringLiteral("Command1"));
    EXPECT_EQ(Text(QStringLiteral("Label3")), kCheckHeading);
    EXPECT_EQ(Text(QStringLiteral("Label10_0")), QStringLiteral("★★★★¤"));
    EXPECT_EQ(Text(QStringLiteral("Label10_1")), QStringLiteral("★¤★★★"));
    EXPECT_EQ(Text(QStringLiteral("Label10_2")), QString());

    dialogs.answerNextQuestions({false});
    Click(QStringLiteral("Command5"));
    EXPECT_EQ(dialogs.questions, QStringList{QStringLiteral("真保存当前数据吗？\n将把《静夜思》作为新的一篇存入作品库。")});
    EXPECT_EQ(Works(), QByteArray()) << "No stores nothing";
    EXPECT_EQ(dialogs.reports, QStringList());

    dialogs.answerNextQuestions({true});
    Click(QStringLiteral("Command5"));
    EXPECT_EQ(Works(), Gbk(RecordText({{QStringLiteral("静夜思"), Lines({QStringLiteral("床前明月光，"), QStringLiteral("疑是地上霜。")}),
                                        QStringLiteral("⊙○○●●-○○●●△-") + QString(26, u'-')}})));
    EXPECT_EQ(dialogs.reports, QStringList{QStringLiteral("存储完毕！")});
    EXPECT_EQ(Text(QStringLiteral("Label4_0")), QStringLiteral("静夜思"));
    EXPECT_EQ(Text(QStringLiteral("Text9")), QStringLiteral("0")) << "the stored work is the current one";
    EXPECT_EQ(Text(QStringLiteral("Text4")), QStringLiteral("静夜思"));

    // "修改" now acts on the stored work.
    Type(QStringLiteral("Text1_2"), QStringLiteral("举头望明月，"));
    dialogs.answerNextQuestions({true});
    Click(QStringLiteral("Command7"));
    EXPECT_EQ(dialogs.questions.last(), QStringLiteral("真的要修改当前数据吗？\n写作栏将替换作品库第1篇《静夜思》。"));
    const std::optional<QByteArray> modified = Works();
    ASSERT_TRUE(modified);
    EXPECT_TRUE(modified->contains(Gbk(QStringLiteral("疑是地上霜。|举头望明月，|"))));
    EXPECT_EQ(dialogs.reports.size(), 1) << "a modification reports nothing";
}

TEST_F(WritingWindowTest, TheNewRhymeSystemAndTheModelText)
{
    Open();
    Click(QStringLiteral("Label5_0"));
    Click(QStringLiteral("Option1"));
    Type(QStringLiteral("Text1_0"), QStringLiteral("月"));
    Click(QStringLiteral("Command3"));
    EXPECT_EQ(Text(QStringLiteral("Label9_0")), QStringLiteral("○空空●空")) << "the model text is marked";
    EXPECT_EQ(Text(QStringLiteral("Label10_0")), QStringLiteral("唐空空波空"));
}

// The third book's button stands below 中华新韵 and marks by zhty.dat; a
// data folder without the file is told so and its rows stay as they were.
TEST_F(WritingWindowTest, TheCommonRhymeButtonMarksWithTheThirdBook)
{
    Open();
    auto* button = Find<QPushButton>(QStringLiteral("CommandCommonRhyme"));
    EXPECT_EQ(button->text(), QStringLiteral("通韵"));
    EXPECT_EQ(button->x(), Find(QStringLiteral("Command3"))->x());
    EXPECT_GT(button->y(), Find(QStringLiteral("Command3"))->y());
    Type(QStringLiteral("Text1_0"), QStringLiteral("床前月"));
    Click(QStringLiteral("CommandCommonRhyme"));
    ASSERT_EQ(dialogs.reports.size(), 1);
    EXPECT_TRUE(dialogs.reports[0].contains(kCommonRhymeFileName)) << dialogs.reports[0].toStdString();
    EXPECT_EQ(Text(QStringLiteral("Label9_0")), QString());

    dir.write(kCommonRhymeFileName, Gbk(QStringLiteral("床,13,0,chuang2\r\n月,3,1,yue4\r\n")));
    Click(QStringLiteral("CommandCommonRhyme"));
    EXPECT_EQ(Text(QStringLiteral("Label9_0")), QStringLiteral("○空●"));
    EXPECT_EQ(Text(QStringLiteral("Label10_0")), QStringLiteral("昂空鹅"));
}

TEST_F(WritingWindowTest, AMarkingRunWithoutItsDictionaryChangesNothing)
{
    QFile::remove(dir.filePath(kPingshuiFileName));
    Open();
    Type(QStringLiteral("Text1_0"), QStringLiteral("床前"));
    Click(QStringLiteral("Command12"));
    ASSERT_EQ(dialogs.reports.size(), 1);
    EXPECT_TRUE(dialogs.reports[0].contains(kPingshuiFileName)) << dialogs.reports[0].toStdString();
    EXPECT_EQ(Text(QStringLiteral("Label2")), QString());
    EXPECT_EQ(Text(QStringLiteral("Label9_0")), QString());
}

TEST_F(WritingWindowTest, OpenModifyAndDeleteAStoredWork)
{
    const std::vector<std::array<QString, 3>> works = {
        {QStringLiteral("甲"), Lines({QStringLiteral("一")}), kEmptyRows},
        {QString(), QStringLiteral("孤|"), QString()},
        {QStringLiteral("乙"), Lines({QStringLiteral("二"), QStringLiteral("三")}), kEmptyRows},
    };
    WriteRecords(kWorksFileName, works);
    Open();
    Click(QStringLiteral("Label5_0"));
    Click(QStringLiteral("Label4_2"));
    EXPECT_EQ(Text(QStringLiteral("Text4")), QStringLiteral("乙"));
    EXPECT_EQ(Text(QStringLiteral("Text1_1")), QStringLiteral("三"));
    EXPECT_EQ(Text(QStringLiteral("Text9")), QStringLiteral("2"));
    EXPECT_EQ(Text(QStringLiteral("Label8_0")), QStringLiteral("⊙○○●●")) << "opening keeps the pattern rows";

    Retitle(QStringLiteral("乙二"));
    dialogs.answerNextQuestions({false});
    Click(QStringLiteral("Command7"));
    EXPECT_EQ(Works(), Gbk(RecordText(works))) << "No modifies nothing";

    dialogs.answerNextQuestions({true});
    Click(QStringLiteral("Command7"));
    auto modified = works;
    modified[2] = {QStringLiteral("乙二"), Lines({QStringLiteral("二"), QStringLiteral("三")}),
                   QStringLiteral("⊙○○●●-○○●●△-") + QString(26, u'-')};
    EXPECT_EQ(Works(), Gbk(RecordText(modified)));
    EXPECT_EQ(Text(QStringLiteral("Label4_2")), QStringLiteral("乙二"));
    EXPECT_EQ(Text(QStringLiteral("Text9")), QStringLiteral("2"));

    dialogs.answerNextQuestions({false});
    Click(QStringLiteral("Command4"));
    EXPECT_EQ(dialogs.questions.last(), QStringLiteral("真要删除当前数据吗？\n将删除作品库第3篇《乙二》。"));
    EXPECT_EQ(Works(), Gbk(RecordText(modified)));
    Click(QStringLiteral("Label4_0"));
    EXPECT_EQ(Text(QStringLiteral("Text4")), QStringLiteral("甲")) << "every slot opens as before after a No";

    dialogs.answerNextQuestions({true});
    Click(QStringLiteral("Command4"));
    EXPECT_EQ(Works(), Gbk(RecordText({modified[1], modified[2]})));
    EXPECT_EQ(dialogs.reports.last(), QStringLiteral("数据成功删除！"));
    EXPECT_EQ(Text(QStringLiteral("Text9")), QStringLiteral("-1"));
    EXPECT_EQ(Text(QStringLiteral("Text4")), QString());
    EXPECT_EQ(Text(QStringLiteral("Text1_0")), QString());
    EXPECT_EQ(Text(QStringLiteral("Label8_0")), QString());
    EXPECT_EQ(Text(QStringLiteral("Label7_0")), QString());
    EXPECT_EQ(Text(QStringLiteral("Label1")), QStringLiteral("五绝")) << "the pattern heading stays";
    EXPECT_EQ(Text(QStringLiteral("Label4_0")), QString());
    EXPECT_EQ(Text(QStringLiteral("Label4_1")), QStringLiteral("乙二"));
}

TEST_F(WritingWindowTest, CommandsWithoutAStoredWorkRefuseAndChangeNothing)
{
    WriteRecords(kWorksFileName, {{QStringLiteral("甲"), kEmptyText, kEmptyRows}});
    const std::optional<QByteArray> before = Works();
    Open();

    Click(QStringLiteral("Command7"));
    Click(QStringLiteral("Command4"));
    EXPECT_EQ(dialogs.reports, (QStringList{QStringLiteral("未指定数据！或者未保存！"), QStringLiteral("未指定数据！")}));

    // A slot below the last work: empty title and lines, index set, nothing to act on.
    Type(QStringLiteral("Text1_0"), QStringLiteral("旧"));
    dialogs.answerNextQuestions({true});  // the unsaved line given up
    Click(QStringLiteral("Label4_5"));
    EXPECT_EQ(Text(QStringLiteral("Text9")), QStringLiteral("5"));
    EXPECT_EQ(Text(QStringLiteral("Text1_0")), QString());
    Retitle(QStringLiteral("新题"));
    Click(QStringLiteral("Command7"));
    Click(QStringLiteral("Command4"));
    EXPECT_EQ(dialogs.reports.mid(2), (QStringList{QStringLiteral("未指定数据！或者未保存！"), QStringLiteral("未指定数据！")}));
    EXPECT_EQ(dialogs.questions, QStringList{kOpenWorkQuestion}) << "refusals come before any question";
    EXPECT_EQ(Works(), before);

    // An empty title after "全部清空": "存储" does nothing at all.
    dialogs.answerNextQuestions({true});
    Click(QStringLiteral("Command13"));
    Click(QStringLiteral("Command5"));
    EXPECT_EQ(dialogs.questions, (QStringList{kOpenWorkQuestion, kClearQuestion}));
    EXPECT_EQ(dialogs.reports.size(), 4);
    EXPECT_EQ(Works(), before);
}

TEST_F(WritingWindowTest, ALongStoredLineSurvivesOpenAndModify)
{
    const QString longLine(40000, u'长');
    WriteRecords(kWorksFileName, {{QStringLiteral("长诗"), Lines({longLine}), kEmptyRows}});
    const std::optional<QByteArray> before = Works();
    Open();
    Click(QStringLiteral("Label4_0"));
    dialogs.answerNextQuestions({true});
    Click(QStringLiteral("Command7"));
    EXPECT_EQ(Works(), before);
}

TEST_F(WritingWindowTest, StoreFailuresAreShownAndTheFileStays)
{
    dir.write(kWorksFileName, QByteArray("\x81\x20\r\n\r\n\r\n"));
    Open();
    ASSERT_EQ(dialogs.reports.size(), 1) << "an unreadable sc.dat is reported when the window opens";
    EXPECT_TRUE(dialogs.reports[0].contains(kWorksFileName));

    dialogs.answerNextQuestions({true});
    Click(QStringLiteral("Command5"));
    ASSERT_EQ(dialogs.reports.size(), 2);
    EXPECT_TRUE(dialogs.reports[1].contains(kWorksFileName)) << "the store refuses to rewrite it";
    EXPECT_EQ(Works(), QByteArray("\x81\x20\r\n\r\n\r\n"));

    dir.write(kWorksFileName, QByteArray());
    Type(QStringLiteral("Text1_0"), QStringLiteral("笑😀"));
    dialogs.answerNextQuestions({true});
    Click(QStringLiteral("Command5"));
    ASSERT_EQ(dialogs.reports.size(), 3);
    EXPECT_TRUE(dialogs.reports[2].contains(QStringLiteral("U+1F600"))) << dialogs.reports[2].toStdString();
    EXPECT_FALSE(dialogs.reports.contains(QStringLiteral("存储完毕！")));
    EXPECT_EQ(Works(), QByteArray());
    EXPECT_EQ(Text(QStringLiteral("Text9")), QStringLiteral("-1"));
}

TEST_F(WritingWindowTest, ClearCommandsAndTheTitleShortcut)
{
    Open();
    Click(QStringLiteral("Label5_0"));
    Type(QStringLiteral("Text1_0"), QStringLiteral("床前明月光"));
    Click(QStringLiteral("Command12"));
    Click(QStringLiteral("Command1"));

    dialogs.answerNextQuestions({true, true});  // the unsaved line and title given up
    Click(QStringLiteral("Command9"));
    EXPECT_EQ(Text(QStringLiteral("Text1_0")), QString());
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("Text4"))->placeholderText(), kUntitled) << "untitled again";
    EXPECT_EQ(Text(QStringLiteral("Label8_0")), QStringLiteral("⊙○○●●"));
    EXPECT_EQ(Text(QStringLiteral("Label9_0")), QStringLiteral("○○○●○"));
    EXPECT_EQ(Text(QStringLiteral("Label10_0")), QStringLiteral("★★★★¤"));

    QTest::mouseDClick(Find(QStringLiteral("Label1")), Qt::LeftButton);
    EXPECT_EQ(Text(QStringLiteral("Text4")), QStringLiteral("五绝."));
    QTest::mouseDClick(Find(QStringLiteral("Label1")), Qt::LeftButton);
    EXPECT_EQ(Text(QStringLiteral("Text4")), QStringLiteral("五绝.")) << "no doubled point";

    Click(QStringLiteral("Option1"));
    Click(QStringLiteral("Command13"));
    for (const char* name : {"Text4", "Label1", "Label2", "Label3", "Label7_0", "Label8_0", "Label9_0", "Label10_0"})
        EXPECT_EQ(Text(QLatin1String(name)), QString()) << name;
    EXPECT_EQ(Find<QRadioButton>(QStringLiteral("Option1"))->text(), QString());
    EXPECT_TRUE(Find<QRadioButton>(QStringLiteral("Option1"))->isChecked()) << "the text source stays";
    EXPECT_EQ(Text(QStringLiteral("Label5_0")), QStringLiteral("五绝"));
}

// Writing never stored is replaced only after a Yes, as closing asks; a
// sheet as it was opened or stored is replaced without a question.
TEST_F(WritingWindowTest, ReplacingUnsavedWritingAsksFirst)
{
    WriteRecords(kWorksFileName, {{QStringLiteral("甲"), Lines({QStringLiteral("一")}), kEmptyRows},
                                  {QStringLiteral("乙"), Lines({QStringLiteral("二")}), kEmptyRows}});
    const struct {
        const char* control;
        QString question;
        QString lineAfterYes;
    } cases[] = {{"Command13", kClearQuestion, QString()},
                 {"Command9", kClearQuestion, QString()},
                 {"Label4_1", kOpenWorkQuestion, QStringLiteral("二")}};
    for (const auto& c : cases) {
        Open();
        Click(QStringLiteral("Label4_0"));
        Click(QStringLiteral("Label4_1"));
        EXPECT_TRUE(dialogs.questions.isEmpty()) << c.control << ": nothing changed, nothing asked";
        Click(QStringLiteral("Label4_0"));
        Type(QStringLiteral("Text1_0"), QStringLiteral("床前明月光"));
        const QString typed = Text(QStringLiteral("Text1_0"));
        ASSERT_NE(typed, QStringLiteral("一"));

        dialogs.answerNextQuestions({false});
        Click(QLatin1String(c.control));
        EXPECT_EQ(dialogs.questions, QStringList{c.question}) << c.control;
        EXPECT_EQ(dialogs.questionsPreselectingNo, dialogs.questions) << c.control << ": Enter answers No";
        EXPECT_EQ(Text(QStringLiteral("Text1_0")), typed) << c.control << ": No keeps the line";

        dialogs.answerNextQuestions({true});
        Click(QLatin1String(c.control));
        EXPECT_EQ(Text(QStringLiteral("Text1_0")), c.lineAfterYes) << c.control;
        dialogs.questions.clear();
        dialogs.questionsPreselectingNo.clear();
        mainWindow.reset();
    }
}

// Positions of a list, by the text of its first slot.
TEST_F(WritingWindowTest, ListsScrollByScrollbarArrowsAndWheel)
{
    std::vector<std::array<QString, 3>> works;
    for (int i = 0; i < 25; ++i)
        works.push_back({QString::number(i), kEmptyText, kEmptyRows});
    WriteRecords(kWorksFileName, works);
    std::vector<std::array<QString, 3>> patterns;
    for (int i = 0; i < 151; ++i)
        patterns.push_back({QStringLiteral("牌%1").arg(i), QStringLiteral("○"), QString()});
    WriteRecords(kPatternFileName, patterns);
    Open();
    auto* worksBar = Find<QScrollBar>(QStringLiteral("VScroll1"));
    auto* patternBar = Find<QScrollBar>(QStringLiteral("VScroll2"));

    worksBar->setValue(16384);
    EXPECT_EQ(Text(QStringLiteral("Label4_0")), QStringLiteral("12"));
    EXPECT_EQ(Text(QStringLiteral("Label4_9")), QStringLiteral("21"));
    Click(QStringLiteral("Label5_0"));
    EXPECT_EQ(Text(QStringLiteral("Label1")), QStringLiteral("牌0")) << "the other list did not move";
    Click(QStringLiteral("Label4_0"));
    EXPECT_EQ(Text(QStringLiteral("Text4")), QStringLiteral("12"));
    EXPECT_EQ(Text(QStringLiteral("Text9")), QStringLiteral("12"));

    worksBar->setValue(32767);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Text(Indexed("Label4", i)), QString());
    worksBar->setValue(0);
    EXPECT_EQ(Text(QStringLiteral("Label4_0")), QStringLiteral("0"));

    patternBar->setValue(3255);
    EXPECT_EQ(Text(QStringLiteral("Label5_0")), QStringLiteral("牌14"));
    Click(QStringLiteral("Label5_0"));
    EXPECT_EQ(Text(QStringLiteral("Label1")), QStringLiteral("牌14"));

    // Arrows move one slot, the track a page, the wheel three slots a notch.
    worksBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Text(QStringLiteral("Label4_0")), QStringLiteral("1"));
    worksBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(Text(QStringLiteral("Label4_0")), QStringLiteral("11"));
    worksBar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(Text(QStringLiteral("Label4_0")), QStringLiteral("10"));
    QWidget* slot = Find(QStringLiteral("Label4_3"));
    QWheelEvent down(QPointF(5, 5), slot->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(slot, &down);
    EXPECT_EQ(Text(QStringLiteral("Label4_0")), QStringLiteral("13"));
    QWheelEvent up(QPointF(5, 5), patternBar->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 240), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(patternBar, &up);
    EXPECT_EQ(Text(QStringLiteral("Label5_0")), QStringLiteral("牌8"));
    EXPECT_EQ(Text(QStringLiteral("Label4_0")), QStringLiteral("13"));

    // A store shows the works list from its start again.
    dialogs.answerNextQuestions({true});
    Click(QStringLiteral("Command5"));
    EXPECT_EQ(worksBar->value(), 0);
    EXPECT_EQ(Text(QStringLiteral("Label4_0")), QStringLiteral("0"));
    Click(QStringLiteral("Label4_1"));
    EXPECT_EQ(Text(QStringLiteral("Text4")), QStringLiteral("1"));
}

TEST_F(WritingWindowTest, ExitClosesTheWindow)
{
    Open();
    Click(QStringLiteral("Command2"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mainWindow->FindChildWindow(QStringLiteral("Form2")), nullptr);
}

}  // namespace
