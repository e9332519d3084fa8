/*
 * Drives the writing window through the fixture's helpers to lay a pattern, type lines and press
 * the judge command, then reads the VerdictPanel that appears as a child of the form: its summary,
 * its heading and its Items list. The fixture adds Judge, which clicks the command and looks the
 * panel up, and two helpers that find a list row by substring and click that row where it is
 * drawn. The tests cover a non-modal panel that leaves the sheet's own rows alone, clicking a
 * fault to move the cursor and emit faultChosen, asking a candidate source once per fault,
 * recognising a pattern when none was chosen, and re-judging when the rhyme book is switched.
 */
#include "tests/ui/writing_window_fixture.h"

#include "ui/verdict_panel.h"

#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>

using namespace yinjian;

namespace {

class VerdictPanelTest : public WritingWindowTest {
protected:
    // findChild yields null when clicking the command did not create a panel, so every caller
    // asserts before touching the result.
    VerdictPanel* Judge()
    {
        Click(QStringLiteral("CommandJudge"));
        return form->findChild<VerdictPanel*>();
    }

    // Linear scan that returns the first row whose text contains the words, or -1 when none does,
    // which is why callers test with >= 0.
    int RowHolding(VerdictPanel* panel, const QString& words) const
    {
        for (int row = 0; row < panel->Items->count(); ++row) {
            if (panel->Items->item(row)->text().contains(words))
                return row;
        }
        return -1;
    }

    void ClickRow(VerdictPanel* panel, int row) const
    {
        QListWidget* list = panel->Items;
        // The click goes to the viewport, where a QAbstractItemView receives its mouse events, at
        // the centre of the row's rect, which visualItemRect gives in viewport coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
};

TEST_F(VerdictPanelTest, JudgesTheLinesBesideTheSheetWithoutTouchingIt)
{
    Open();
    // Clicking the first pattern slot lays the pattern the heading is expected to name below.
    Click(Indexed("Label5", 0));
    Type(Indexed("Text1", 0), QStringLiteral("床前明月光，"));
    Type(Indexed("Text1", 1), QStringLiteral("疑是地上霜。"));
    VerdictPanel* panel = Judge();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->isModal());
    // 出律 follows from the fault checked two lines down: 是, the second character of the second
    // line, is oblique where the pattern wants level.
    EXPECT_EQ(panel->Summary->text(), QStringLiteral("出律"));
    EXPECT_TRUE(panel->Heading->text().contains(QStringLiteral("《五绝》")));
    EXPECT_GE(RowHolding(panel, QStringLiteral("第二句第二字“是”应平而仄")), 0);
    // Judging writes only to the panel, so the check's result row and Label3 stay empty.
    EXPECT_EQ(Text(Indexed("Label10", 1)), QString());  // the literal check's rows stay as they were
    EXPECT_EQ(Text(QStringLiteral("Label3")), QString());
}

TEST_F(VerdictPanelTest, ClickingAnItemPutsTheCursorInItsLine)
{
    Open();
    Click(Indexed("Label5", 0));
    Type(Indexed("Text1", 0), QStringLiteral("床前明月光，"));
    // The quotes shift the text: in “疑”是 the indexes are “ 0, 疑 1, ” 2, 是 3, so the cursor lands
    // at 3 while the fault still counts 是 as the line's second character.
    Type(Indexed("Text1", 1), QStringLiteral("“疑”是地上霜。"));
    VerdictPanel* panel = Judge();
    ASSERT_NE(panel, nullptr);
    // The spy must exist before the click so that the single emission is caught.
    QSignalSpy faults(panel, &VerdictPanel::faultChosen);
    const int row = RowHolding(panel, QStringLiteral("“是”应平而仄"));
    ASSERT_GE(row, 0);
    ClickRow(panel, row);
    auto* line = Find<QLineEdit>(Indexed("Text1", 1));
    EXPECT_EQ(form->focusWidget(), line);
    EXPECT_EQ(line->cursorPosition(), 3);  // before 是, past the quotes round 疑
    ASSERT_EQ(faults.count(), 1);
    const auto wish = faults.first().first().value<FaultWish>();
    // Slot 1 is the second line, the same zero-based index that Indexed("Text1", 1) uses.
    EXPECT_EQ(wish.slot, 1);
    EXPECT_EQ(wish.pos, 2);
    EXPECT_EQ(wish.requiredTone, Tone::Level);
    EXPECT_EQ(wish.character, QStringLiteral("是"));
}

TEST_F(VerdictPanelTest, OffersCandidatesForEveryFault)
{
    Open();
    Click(Indexed("Label5", 0));
    Type(Indexed("Text1", 0), QStringLiteral("床前明月光"));
    Type(Indexed("Text1", 1), QStringLiteral("疑是地上霜"));
    VerdictPanel* panel = Judge();
    ASSERT_NE(panel, nullptr);
    QList<FaultWish> asked;
    // The source records every request and offers 时 only to faults wanting a level tone, so the 是
    // fault gets a candidate and any other fault gets none.
    panel->setCandidateSource([&asked](const FaultWish& wish) {
        asked.append(wish);
        return wish.requiredTone == Tone::Level ? QStringList{QStringLiteral("时")} : QStringList{};
    });
    // Read straight after setCandidateSource with no wait, so the panel asks at once, exactly once
    // for each item of kind Fault and never for other kinds.
    EXPECT_EQ(asked.size(), std::count_if(panel->verdict().items.cbegin(), panel->verdict().items.cend(),
                                          [](const VerdictItem& item) { return item.kind == VerdictItem::Fault; }));
    EXPECT_GE(RowHolding(panel, QStringLiteral("可换：时")), 0);
}

TEST_F(VerdictPanelTest, WithoutAPatternLaysTheOneRecognisedAndSaysWhich)
{
    Open();
    // No slot is clicked, so no pattern is laid and judging has to recognise one from the two
    // lines.
    Type(Indexed("Text1", 0), QStringLiteral("床前明月光，"));
    Type(Indexed("Text1", 1), QStringLiteral("疑是地上霜。"));
    VerdictPanel* panel = Judge();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(QStringLiteral("Label1")), QStringLiteral("五绝"));  // laid as a click on its name would
    // The marks of the second row are present, so the recognised pattern was laid on the sheet,
    // not just named.
    EXPECT_EQ(Text(Indexed("Label8", 1)), QStringLiteral("○○●●△"));
    EXPECT_TRUE(panel->Heading->text().startsWith(QStringLiteral("这首诗是“五绝”"))) << panel->Heading->text().toStdString();
    EXPECT_EQ(panel->Summary->text(), QStringLiteral("出律"));
    EXPECT_GE(RowHolding(panel, QStringLiteral("第二句第二字“是”应平而仄")), 0);
    EXPECT_TRUE(dialogs.reports.empty());  // said in the panel, not in a box to click away
}

// 期 (qi) and 池 (chi) rhyme in 中华通韵's 四衣, not in 中华新韵 (齐, 支):
// each choice of book judges again by its own groups.
TEST_F(VerdictPanelTest, EachRhymeBookOfTheChoiceJudgesByItsOwnGroups)
{
    // A single pattern of two two-character lines, so the verdict turns only on whether 期 and 池
    // rhyme.
    WriteRecords(kPatternFileName, {{QStringLiteral("两韵"), QStringLiteral("○△-○△-"), QString()}});
    // The two files give 期 and 池 different second fields here but the same one in the common-rhyme
    // file below, which is the split the comment above describes.
    dir.write(kNewRhymeFileName, Gbk(QStringLiteral("君,9,0,jun1\r\n期,12,0,qi2\r\n秋,7,0,qiu1\r\n池,13,0,chi2\r\n")));
    dir.write(kCommonRhymeFileName, Gbk(QStringLiteral("君,12,0,jun1\r\n期,4,0,qi2\r\n秋,10,0,qiu1\r\n池,4,0,chi2\r\n")));
    Open();
    Click(Indexed("Label5", 0));
    Type(Indexed("Text1", 0), QStringLiteral("君期"));
    Type(Indexed("Text1", 1), QStringLiteral("秋池"));
    VerdictPanel* panel = Judge();
    ASSERT_NE(panel, nullptr);
    // Each radio click re-judges synchronously, so the summary can be read straight away.
    panel->findChild<QRadioButton*>(QStringLiteral("VerdictCommonRhyme"))->click();
    EXPECT_EQ(panel->Summary->text(), QStringLiteral("合律"));
    EXPECT_TRUE(panel->Heading->text().contains(QStringLiteral("中华通韵"))) << panel->Heading->text().toStdString();
    panel->findChild<QRadioButton*>(QStringLiteral("VerdictNewRhyme"))->click();
    EXPECT_EQ(panel->Summary->text(), QStringLiteral("出律"));
    EXPECT_GE(RowHolding(panel, QStringLiteral("支韵")), 0);
    // Switching back restores 合律, so nothing from the new-rhyme judgment carries over.
    panel->findChild<QRadioButton*>(QStringLiteral("VerdictCommonRhyme"))->click();
    EXPECT_EQ(panel->Summary->text(), QStringLiteral("合律"));
}

TEST_F(VerdictPanelTest, WithoutAPatternItCannotRecogniseSaysSo)
{
    Open();
    // One unpunctuated line with no pattern chosen: recognition finds nothing, and the panel says
    // so with an empty list rather than a fault list.
    Type(Indexed("Text1", 0), QStringLiteral("床前明月光"));
    VerdictPanel* panel = Judge();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Summary->text(), QStringLiteral("未选格律"));
    EXPECT_EQ(panel->Items->count(), 0);
}

}  // namespace
