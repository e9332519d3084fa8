#include "tests/support/usage_fixture.h"
#include "tests/ui/writing_window_fixture.h"
#include "ui/verdict_panel.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

namespace {

using namespace yinjian;

// 千里江陵一日还 with 陵 written as the oblique 岸: the fourth position of
// the 七绝 line must be level, and the poems say 江陵 more than 江南.
class FaultCandidatesInThePanel : public WritingWindowTest {
protected:
    void SetUp() override
    {
        WritingWindowTest::SetUp();
        dir.write(kPingshuiFileName, Gbk(QStringLiteral("千,16,0,\r\n里,34,1,\r\n江,3,0,\r\n陵,25,0,\r\n南,28,0,\r\n"
                                                        "山,15,0,\r\n岸,74,1,\r\n一,93,1,\r\n日,93,1,\r\n还,15,0,\r\n")));
        WriteUsage(dir, {}, {{u'山', 900}, {u'南', 800}, {u'千', 300}, {u'江', 200}, {u'陵', 100}, {u'还', 50}},
                   {{{u'江', u'陵'}, 50}, {{u'江', u'南'}, 20}});
    }

    QLineEdit* WriteTheLine()
    {
        Open();
        Click(Indexed("Label5", 1));  // 七绝
        Type(Indexed("Text1", 0), QStringLiteral("千里江岸一日还"));
        Click(QStringLiteral("CommandJudge"));
        return Find<QLineEdit>(Indexed("Text1", 0));
    }

    static int FaultRow(VerdictPanel* panel)
    {
        for (int row = 0; row < panel->Items->count(); ++row) {
            if (panel->Items->item(row)->text().contains(QStringLiteral("“岸”应平而仄")))
                return row;
        }
        return -1;
    }
};

TEST_F(FaultCandidatesInThePanel, TheFirstJudgementOffersTheAttestedWordFirst)
{
    WriteTheLine();
    auto* panel = form->findChild<VerdictPanel*>();
    ASSERT_NE(panel, nullptr);
    const int row = FaultRow(panel);
    ASSERT_GE(row, 0);
    EXPECT_TRUE(panel->Items->item(row)->text().contains(QStringLiteral("可换：陵　南　山")))
        << panel->Items->item(row)->text().toStdString();
}

TEST_F(FaultCandidatesInThePanel, ChoosingOneMendsTheLineUndoablyAndJudgesAgain)
{
    QLineEdit* line = WriteTheLine();
    auto* panel = form->findChild<VerdictPanel*>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Summary->text(), QStringLiteral("出律"));
    QListWidget* list = panel->Items;
    const int row = FaultRow(panel);
    ASSERT_GE(row, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());

    auto* menu = panel->findChild<QMenu*>(QStringLiteral("CandidateMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("陵"));
    menu->actions().first()->trigger();

    EXPECT_EQ(line->text(), QStringLiteral("千里江陵一日还"));
    EXPECT_EQ(panel->Summary->text(), QStringLiteral("合律"));
    EXPECT_EQ(FaultRow(panel), -1);
    EXPECT_EQ(Text(Indexed("Label9", 0)), QStringLiteral("○●○○●●○"));  // marked again

    line->setFocus();
    QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(line->text(), QStringLiteral("千里江岸一日还"));
}

}  // namespace
