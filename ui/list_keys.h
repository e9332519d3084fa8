#pragma once

#include "writing/list_stepping.h"

#include <QKeyEvent>

#include <optional>

namespace yinjian {

// The keys every list of the program answers to, alike in every window.
inline std::optional<ListStep> StepOfKey(int key)
{
    switch (key) {
    case Qt::Key_Up: return ListStep::Up;
    case Qt::Key_Down: return ListStep::Down;
    case Qt::Key_PageUp: return ListStep::PageUp;
    case Qt::Key_PageDown: return ListStep::PageDown;
    case Qt::Key_Home: return ListStep::Home;
    case Qt::Key_End: return ListStep::End;
    default: return std::nullopt;
    }
}

inline bool IsEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace yinjian
