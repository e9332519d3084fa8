#pragma once

#include "writing/list_stepping.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <functional>

class QKeyEvent;
class QWidget;

namespace yinjian {

class ClickableLabel;

// A list of a few name slots over a longer list of entries, as both windows
// show their lists: the slots are labels on the parent at fixed places, a
// control beside them (a scrollbar, a thumb) scrolls the list and holds its
// keyboard focus. A click chooses the entry in its slot; the arrow, page,
// Home and End keys move the chosen entry, which the list follows and
// highlights while the control has the focus; Enter opens it; the wheel
// anywhere over the list's area moves it by whole slots.
class SlotList final : public QObject {
    Q_OBJECT

public:
    // What the list shows, kept by its window.
    struct Entries {
        std::function<qsizetype()> count;
        std::function<qsizetype()> firstShown;
        // Scrolls the window's list to show this entry in the first slot.
        std::function<void(qsizetype firstShown)> scrollTo;
    };

    // The slots are named slotName_0, slotName_1 …, at slotPlaces on the
    // parent; wheelArea, in the parent's coordinates, takes the wheel.
    SlotList(QWidget* parent, const QString& slotName, const QList<QRect>& slotPlaces, const QRect& wheelArea,
             Entries entries);

    // The control that scrolls the list takes its keys.
    void setKeyHolder(QWidget* holder);
    QWidget* keyHolder() const { return keyHolder_; }

    int slotCount() const { return static_cast<int>(slots_.size()); }
    ClickableLabel* slotAt(int slot) const { return slots_.at(slot); }
    // The slot of the entry chosen from the keyboard while the list has the
    // focus, else -1.
    int highlightedSlot() const;

    // No entry is chosen: the list shows something else now.
    void forgetChoice() { chosen_ = -1; }
    // A key pressed in the list; false for a key it does not answer.
    bool key(const QKeyEvent* key);
    // From a box above (a search), Down goes on into the list at its first slot.
    void enterFromAbove(const QKeyEvent* down);
    // The wheel at a position on the parent; false when it is outside the
    // list's area.
    bool turnWheel(const QPoint& onParent, int angleDelta);

Q_SIGNALS:
    // A slot was clicked (its entry chosen) or Enter pressed on the chosen one.
    void slotClicked(int slot);
    void slotOpened(int slot);
    // The slots want showing again: the choice or the focus changed.
    void redrawWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(int slot);

    QWidget* parent_;
    QList<ClickableLabel*> slots_;
    QRect wheelArea_;
    Entries entries_;
    QWidget* keyHolder_ = nullptr;
    qsizetype chosen_ = -1;  // the entry chosen from the keyboard, -1 for none
    WheelNotches wheel_;
};

}  // namespace yinjian
