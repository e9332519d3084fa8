#pragma once

#include <QLabel>

namespace yinjian {

// A label that reports click and double click, in the order users know
// from list boxes: click, then double click on the second press; the
// release after a double click is no second click.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace yinjian
