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

    // Drawn pale, for a line not written yet.
    void setFaded(bool faded);
    bool faded() const { return faded_; }

    // The colour a character of the row is drawn in: ¤ stands out in the
    // fault colour unless the row is faded.
    static QColor CellColour(const QString& character, bool faded, const QColor& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool faded_ = false;
};

}  // namespace yinjian
