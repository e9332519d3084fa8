#pragma once

#include <QPixmap>
#include <QSize>

namespace yinjian {

// The program's own pictures, painted at run time.

// Behind the child windows: ink-wash hills on a misty ground.
QPixmap WorkspaceBackground(QSize size);
// Behind a window's controls: letter paper with faint red ruled columns.
QPixmap PaperBackground(QSize size);
// The pattern manager's scroll thumb: a small red seal.
QPixmap ThumbPicture(QSize size);
// A square seal reading 吟笺, for decoration.
QPixmap SealPicture(QSize size);

}  // namespace yinjian
