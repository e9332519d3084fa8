#include "ui/slot_list.h"

#include "ui/clickable_label.h"
#include "ui/list_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

namespace yinjian {

SlotList::SlotList(QWidget* parent, const QString& slotName, const QList<QRect>& slotPlaces, const QRect& wheelArea,
                   Entries entries)
    : QObject(parent), parent_(parent), wheelArea_(wheelArea), entries_(std::move(entries))
{
    for (qsizetype i = 0; i < slotPlaces.size(); ++i) {
        const int slot = static_cast<int>(i);
        auto* label = new ClickableLabel(parent);
        label->setObjectName(QStringLiteral("%1_%2").arg(slotName).arg(slot));
        label->setGeometry(slotPlaces.at(i));
        label->installEventFilter(this);
        connect(label, &ClickableLabel::clicked, this, [this, slot] { choose(slot); });
        slots_.append(label);
    }
}

void SlotList::setKeyHolder(QWidget* holder)
{
    keyHolder_ = holder;
    holder->setFocusPolicy(Qt::StrongFocus);
    holder->installEventFilter(this);
}

int SlotList::highlightedSlot() const
{
    if (keyHolder_ == nullptr || !keyHolder_->hasFocus())
        return -1;
    return ChosenSlot({chosen_, entries_.firstShown()}, slotCount());
}

void SlotList::choose(int slot)
{
    const qsizetype position = entries_.firstShown() + slot;
    chosen_ = position < entries_.count() ? position : -1;
    keyHolder_->setFocus(Qt::MouseFocusReason);
    Q_EMIT slotClicked(slot);
}

bool SlotList::key(const QKeyEvent* key)
{
    const ListChoice current{chosen_, entries_.firstShown()};
    if (IsEnter(key)) {
        if (const int slot = ChosenSlot(current, slotCount()); slot >= 0)
            Q_EMIT slotOpened(slot);
        return true;
    }
    const std::optional<ListStep> step = StepOfKey(key->key());
    if (!step)
        return false;
    const ListChoice next = StepChoice(current, *step, entries_.count(), slotCount());
    chosen_ = next.chosen;
    entries_.scrollTo(next.firstShown);
    Q_EMIT redrawWanted();
    return true;
}

void SlotList::enterFromAbove(const QKeyEvent* down)
{
    chosen_ = -1;
    keyHolder_->setFocus(Qt::TabFocusReason);
    key(down);
}

bool SlotList::turnWheel(const QPoint& onParent, int angleDelta)
{
    if (!wheelArea_.contains(onParent))
        return false;
    if (const int notches = wheel_.Take(angleDelta); notches != 0)
        entries_.scrollTo(FirstShownAfterWheel(entries_.firstShown(), notches, entries_.count(), slotCount()));
    return true;
}

bool SlotList::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        return turnWheel(widget->mapTo(parent_, wheel->position().toPoint()), wheel->angleDelta().y());
    }
    case QEvent::KeyPress:
        return watched == keyHolder_ && key(static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (watched == keyHolder_)
            Q_EMIT redrawWanted();
        return false;
    default:
        return false;
    }
}

}  // namespace yinjian
