#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

class QPushButton;

namespace yinjian {

// The rows of command buttons under the sheet. Each button has its place in
// twips, measured from the bar's top; the bar keeps those places at its full
// width and narrows them all alike when it is narrower (a small screen, the
// 详评 pane beside it), with captions set smaller to fit, so every button
// stays on screen and in its order.
class CommandBar final : public QWidget {
    Q_OBJECT

public:
    CommandBar(int widthTwips, int heightTwips, qreal points, QWidget* parent = nullptr);

    QPushButton* Add(const QString& name, const QString& caption, const QRect& twips);

    QSize sizeHint() const override { return nativeSize_; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Place(QPushButton* button, const QRect& twips);

    struct Placed {
        QPushButton* button;
        QRect twips;
    };
    QList<Placed> buttons_;
    QSize nativeSize_;
    qreal points_;
};

}  // namespace yinjian
