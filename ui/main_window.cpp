#include "ui/main_window.h"

#include "ui/pictures.h"
#include "ui/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QResizeEvent>

namespace yinjian {

namespace {

// Repaints its picture to fit whenever the frame changes size.
class Workspace final : public QMdiArea {
public:
    using QMdiArea::QMdiArea;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        setBackground(WorkspaceBackground(event->size()));
        QMdiArea::resizeEvent(event);
    }
};

}  // namespace

MainWindow::MainWindow(DataFolders folders, QWidget* parent)
    : QMainWindow(parent), folders_(std::move(folders))
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("吟笺"));
    area_ = new Workspace(this);
    area_->setObjectName(QStringLiteral("mdiArea"));
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);

    patternManagerAction = menuBar()->addAction(QStringLiteral("古典诗词格律"));
    patternManagerAction->setObjectName(QStringLiteral("gdscgl"));
    writingAction = menuBar()->addAction(QStringLiteral("古典诗词写作"));
    writingAction->setObjectName(QStringLiteral("gdscxz"));
    rhymeDeskAction = menuBar()->addAction(QStringLiteral("韵书查询"));
    rhymeDeskAction->setObjectName(QStringLiteral("yscx"));

    resize(TwipsToPixels(12105), TwipsToPixels(9000) + menuBar()->sizeHint().height());
}

QWidget* MainWindow::FindChildWindow(const QString& childName) const
{
    for (QMdiSubWindow* frame : area_->subWindowList()) {
        if (frame->widget() && frame->widget()->objectName() == childName)
            return frame->widget();
    }
    return nullptr;
}

void MainWindow::FitChildrenWithin(const QRect& available)
{
    QRect children;
    for (QMdiSubWindow* frame : area_->subWindowList())
        children |= frame->geometry();
    // The window's own frame, drawn by the window manager, counts too.
    const QSize decoration = frameGeometry().size() - size();
    const QSize chrome = size() - area_->maximumViewportSize();
    const QSize wanted = QSize(children.right() + 1, children.bottom() + 1) + chrome;
    if (wanted.width() + decoration.width() > available.width()
        || wanted.height() + decoration.height() > available.height()) {
        showMaximized();
        return;
    }
    resize(wanted.expandedTo(size()).boundedTo(available.size() - decoration));
    const QSize outer = size() + decoration;
    move(available.left() + (available.width() - outer.width()) / 2,
         available.top() + (available.height() - outer.height()) / 2);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    for (QMdiSubWindow* frame : area_->subWindowList()) {
        if (!frame->close()) {
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}

QWidget* MainWindow::OpenChild(const QString& childName, const std::function<QWidget*()>& create)
{
    if (QWidget* open = FindChildWindow(childName)) {
        auto* frame = qobject_cast<QMdiSubWindow*>(open->parentWidget());
        frame->showNormal();
        area_->setActiveSubWindow(frame);
        frame->raise();
        return open;
    }
    QWidget* child = create();
    child->setObjectName(childName);
    QMdiSubWindow* frame = area_->addSubWindow(child);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowTitle(child->windowTitle());
    frame->adjustSize();
    frame->move(0, 0);
    frame->show();
    area_->setActiveSubWindow(frame);
    return child;
}

void CloseChild(QWidget* child)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget()))
        frame->close();
    else
        child->close();
}

}  // namespace yinjian
