#include "ui/main_window.h"

#include "ui/pictures.h"
#include "ui/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace yinjian {

namespace {

// Moves and, where it can, shrinks a frame to lie inside the area.
void KeepInside(QMdiSubWindow* frame, const QSize& area)
{
    if (frame->isMaximized() || frame->isMinimized())
        return;
    const QSize size = frame->size().boundedTo(area).expandedTo(frame->minimumSize());
    if (size != frame->size())
        frame->resize(size);
    frame->move(std::clamp(frame->x(), 0, std::max(0, area.width() - size.width())),
                std::clamp(frame->y(), 0, std::max(0, area.height() - size.height())));
}

// What a frame of this child would be to show the child at the size it asks for.
QSize FrameSizeWanted(const QMdiSubWindow* frame)
{
    const QWidget* child = frame->widget();
    // A child of fixed size gives no hint of its own: its size is the one it wants.
    const QSize hint = child->sizeHint().isValid() ? child->sizeHint() : child->size();
    return (hint.expandedTo(child->minimumSize()) + (frame->size() - child->size())).expandedTo(frame->minimumSize());
}

// Gives every frame the size its child asks for, as far as the area allows.
void FitFrames(const QList<QMdiSubWindow*>& frames, const QSize& area)
{
    for (QMdiSubWindow* frame : frames) {
        if (!frame->isMaximized() && !frame->isMinimized())
            frame->resize(FrameSizeWanted(frame));
        KeepInside(frame, area);
    }
}

// Repaints its picture to fit whenever the frame changes size, and keeps its
// children inside it: on a small screen they scroll their own contents.
class Workspace final : public QMdiArea {
public:
    using QMdiArea::QMdiArea;

    // QMdiArea leaves its scrollbars as they were when a child closes.
    void RecountScrollBars()
    {
        QResizeEvent same(size(), size());
        resizeEvent(&same);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        setBackground(WorkspaceBackground(event->size()));
        for (QMdiSubWindow* frame : subWindowList())
            KeepInside(frame, maximumViewportSize());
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
    available_ = available;
    // The frames as large as their children ask, not as a smaller first layout left them.
    QRect children;
    for (QMdiSubWindow* frame : area_->subWindowList())
        children |= QRect(frame->pos(), FrameSizeWanted(frame));
    // The window's own frame, drawn by the window manager, counts too.
    const QSize decoration = frameGeometry().size() - size();
    const QSize chrome = size() - area_->maximumViewportSize();
    const QSize wanted = QSize(children.right() + 1, children.bottom() + 1) + chrome;
    if (wanted.width() + decoration.width() > available.width()
        || wanted.height() + decoration.height() > available.height()) {
        // Filled by hand as well: without a window manager nothing maximises.
        resize(available.size() - decoration);
        move(available.topLeft());
        showMaximized();
        layout()->activate();
        FitFrames(area_->subWindowList(), area_->maximumViewportSize());
        return;
    }
    resize(wanted.expandedTo(size()).boundedTo(available.size() - decoration));
    const QSize outer = size() + decoration;
    move(available.left() + (available.width() - outer.width()) / 2,
         available.top() + (available.height() - outer.height()) / 2);
    layout()->activate();
    FitFrames(area_->subWindowList(), area_->maximumViewportSize());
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
    frame->setWindowIcon(child->windowIcon());
    frame->adjustSize();
    frame->move(0, 0);
    connect(frame, &QObject::destroyed, area_, [area = static_cast<Workspace*>(area_)] {
        QTimer::singleShot(0, area, &Workspace::RecountScrollBars);
    });
    frame->show();
    area_->setActiveSubWindow(frame);
    return child;
}

void MainWindow::FitChild(QWidget* child)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget());
    if (frame == nullptr)
        return;
    const QSize wanted = FrameSizeWanted(frame) + QSize(frame->x(), frame->y());
    const QSize room = area_->maximumViewportSize();
    if (!isMaximized() && !isFullScreen() && screen() != nullptr
        && (wanted.width() > room.width() || wanted.height() > room.height())) {
        const QRect available = available_.value_or(screen()->availableGeometry());
        const QSize decoration = frameGeometry().size() - size();
        resize((size() + (wanted - room).expandedTo(QSize(0, 0))).boundedTo(available.size() - decoration));
        const QSize outer = size() + decoration;
        move(std::clamp(x(), available.left(), std::max(available.left(), available.right() + 1 - outer.width())),
             std::clamp(y(), available.top(), std::max(available.top(), available.bottom() + 1 - outer.height())));
        layout()->activate();
    }
    FitFrames({frame}, area_->maximumViewportSize());
    // The child takes its new size now, not at the next turn of the event loop.
    if (frame->layout() != nullptr)
        frame->layout()->activate();
    frame->raise();
    area_->setActiveSubWindow(frame);
}

void CloseChild(QWidget* child)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget()))
        frame->close();
    else
        child->close();
}

}  // namespace yinjian
