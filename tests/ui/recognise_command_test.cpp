// "识别格律" in the writing window: the lines' pattern laid as a click on its
// name would, and the window says which it is.
#include "tests/ui/writing_window_fixture.h"

#include <QPushButton>

namespace {

using RecogniseCommandTest = WritingWindowTest;

TEST_F(RecogniseCommandTest, LaysTheRecognisedPatternAndSaysWhichItIs)
{
    Open();
    Type(QStringLiteral("Text1_0"), QStringLiteral("床前明月光，"));
    Type(QStringLiteral("Text1_1"), QStringLiteral("疑是地上霜。"));
    EXPECT_EQ(Find<QPushButton>(QStringLiteral("CommandRecognise"))->text(), QStringLiteral("识别格律"));
    Click(QStringLiteral("CommandRecognise"));
    EXPECT_EQ(Text(QStringLiteral("Label1")), QStringLiteral("五绝"));
    EXPECT_EQ(Text(Indexed("Label8", 1)), QStringLiteral("○○●●△"));
    EXPECT_EQ(Text(Indexed("Label7", 0)), QStringLiteral("床前明月光(句)"));
    EXPECT_EQ(Text(Indexed("Text1", 0)), QStringLiteral("床前明月光，"));
    ASSERT_EQ(dialogs.reports.size(), 1);
    EXPECT_TRUE(dialogs.reports.front().startsWith(QStringLiteral("这首诗是“五绝”"))) << dialogs.reports.front().toStdString();
}

TEST_F(RecogniseCommandTest, SaysWhenNothingIsWritten)
{
    Open();
    Click(QStringLiteral("CommandRecognise"));
    EXPECT_TRUE(Text(QStringLiteral("Label1")).isEmpty());
    ASSERT_EQ(dialogs.reports.size(), 1);
    EXPECT_TRUE(dialogs.reports.front().contains(QStringLiteral("没有字")));
}

}  // namespace
