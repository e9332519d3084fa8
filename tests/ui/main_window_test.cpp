#include "ui/main_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

using namespace yinjian;

namespace {

TEST(MainWindow, CaptionMenuAndInnerArea)
{
    MainWindow window(QStringLiteral("/nonexistent"));
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("吟笺"));
    EXPECT_EQ(window.patternManagerAction->text(), QStringLiteral("古典诗词格律"));
    EXPECT_EQ(window.writingAction->text(), QStringLiteral("古典诗词写作"));
    EXPECT_EQ(window.area()->size(), QSize(807, 600));
}

TEST(MainWindow, OpenChildCreatesOnceAndRecreatesAfterClose)
{
    MainWindow window(QStringLiteral("/nonexistent"));
    window.show();
    int created = 0;
    const auto create = [&] {
        ++created;
        return new QLabel(QStringLiteral("child"));
    };
    auto* first = qobject_cast<QLabel*>(window.OpenChild(QStringLiteral("Form9"), create));
    first->setText(QStringLiteral("changed"));
    EXPECT_EQ(window.OpenChild(QStringLiteral("Form9"), create), first);
    EXPECT_EQ(first->text(), QStringLiteral("changed"));
    EXPECT_EQ(created, 1);
    EXPECT_EQ(first->parentWidget()->pos(), QPoint(0, 0));

    CloseChild(first);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.FindChildWindow(QStringLiteral("Form9")), nullptr);
    window.OpenChild(QStringLiteral("Form9"), create);
    EXPECT_EQ(created, 2);
}

}  // namespace
