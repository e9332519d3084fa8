#pragma once

#include "ui/clickable_label.h"

namespace yinjian {

// A row of the sheet whose positions must line up with the rows beside it:
// every character stands centred in a cell one ideograph wide, whatever the
// width of its own glyph (○ ● ★ are wide in some fonts, ¤ is narrow).
class CellRowLabel final : public ClickableLabel {
    Q_OBJECT

public:
    using ClickableLabel::ClickableLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace yinjian
