#include "ui/command_bar.h"

#include "ui/look.h"
#include "ui/twips.h"

#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

namespace yinjian {

namespace {

constexpr qreal kSmallestPoints = 7.5;
// Narrower than this the captions could not be read at all.
constexpr qreal kNarrowestScale = 0.55;

}  // namespace

CommandBar::CommandBar(int widthTwips, int heightTwips, qreal points, QWidget* parent)
    : QWidget(parent), nativeSize_(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips)), points_(points)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize CommandBar::minimumSizeHint() const
{
    return {static_cast<int>(nativeSize_.width() * kNarrowestScale), nativeSize_.height()};
}

QPushButton* CommandBar::Add(const QString& name, const QString& caption, const QRect& twips)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    buttons_.append({button, twips});
    Place(button, twips);
    button->show();
    return button;
}

void CommandBar::Place(QPushButton* button, const QRect& twips)
{
    const qreal scale = std::min<qreal>(1.0, qreal(width()) / nativeSize_.width());
    const QRect native = TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
    if (scale >= 1.0) {
        button->setGeometry(native);
        button->setFont(SongTi(points_));
        return;
    }
    button->setGeometry(qRound(native.x() * scale), native.y(), qRound(native.width() * scale), native.height());
    QFont font = SongTi(points_);
    const int room = button->width() - 6;
    while (font.pointSizeF() > kSmallestPoints && QFontMetrics(font).horizontalAdvance(button->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    button->setFont(font);
}

void CommandBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (const Placed& placed : buttons_)
        Place(placed.button, placed.twips);
}

}  // namespace yinjian
