#pragma once

#include "model/data_location.h"

#include <QMainWindow>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QMdiArea;
class QMdiSubWindow;

namespace yinjian {

// The main window: a frame whose inner area hosts the child windows, each of
// which exists at most once.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(DataFolders folders, QWidget* parent = nullptr);

    const DataFolders& folders() const { return folders_; }
    QMdiArea* area() const { return area_; }

    // Shows the child whose objectName is childName, creating it first with
    // create() if it is not open; an open child is brought to the front as
    // it is. New children stand at the top-left of the inner area.
    QWidget* OpenChild(const QString& childName, const std::function<QWidget*()>& create);
    // The open child of that name, or nullptr.
    QWidget* FindChildWindow(const QString& childName) const;

    // The first size: large enough to show the open children whole, within
    // the screen's available area, and maximised where that is too small.
    void FitChildrenWithin(const QRect& available);

    // Gives a child's frame the size the child asks for, within the inner
    // area; a main window that is not maximised first grows within the
    // screen to make room.
    void FitChild(QWidget* child);

    QAction* patternManagerAction = nullptr;  // "古典诗词格律": the pattern manager
    QAction* writingAction = nullptr;         // "古典诗词写作": the writing window
    QAction* rhymeDeskAction = nullptr;       // "韵书查询": the rhyme desk

protected:
    // Closing the program closes each child first; one that refuses (the
    // writing window with unsaved writing) keeps the program running.
    void closeEvent(QCloseEvent* event) override;

private:
    DataFolders folders_;
    QMdiArea* area_ = nullptr;
    std::optional<QRect> available_;  // the screen's area the window was fitted within
};

// Closes a child window (its frame inside the main window, if it has one).
void CloseChild(QWidget* child);

}  // namespace yinjian
