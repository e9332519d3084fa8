#include "ui/pictures.h"

#include "ui/look.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <cmath>

namespace yinjian {

namespace {

const QColor kSealRed(178, 34, 34);

void PaintHills(QPainter& painter, QSize size, double horizon, double height, double phase, const QColor& ink)
{
    QPainterPath hills;
    hills.moveTo(0, size.height());
    for (int x = 0; x <= size.width(); x += 4) {
        const double t = double(x) / std::max(1, size.width());
        const double y = horizon - height * (0.55 * std::sin(t * 6.3 + phase) + 0.3 * std::sin(t * 15.1 + 2 * phase) + 0.15 * std::sin(t * 31.7 + phase));
        hills.lineTo(x, y);
    }
    hills.lineTo(size.width(), size.height());
    hills.closeSubpath();
    QLinearGradient fade(0, horizon - height, 0, size.height());
    fade.setColorAt(0, ink);
    QColor mist = ink;
    mist.setAlpha(0);
    fade.setColorAt(1, mist);
    painter.fillPath(hills, fade);
}

}  // namespace

QPixmap WorkspaceBackground(QSize size)
{
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(232, 236, 232));
    sky.setColorAt(1, QColor(196, 206, 204));
    painter.fillRect(pixmap.rect(), sky);
    const double h = size.height();
    PaintHills(painter, size, h * 0.62, h * 0.18, 0.4, QColor(120, 134, 136, 120));
    PaintHills(painter, size, h * 0.75, h * 0.14, 2.1, QColor(70, 84, 88, 150));
    PaintHills(painter, size, h * 0.90, h * 0.10, 4.0, QColor(40, 48, 52, 170));
    painter.setBrush(QColor(200, 60, 50, 140));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(size.width() * 0.82, h * 0.2), h * 0.05, h * 0.05);
    return pixmap;
}

QPixmap PaperBackground(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(247, 241, 226));
    QPainter painter(&pixmap);
    // A fixed seed keeps the fibres the same on every opening.
    QRandomGenerator fibres(1987);
    for (int i = 0; i < size.width() * size.height() / 400; ++i) {
        const int x = fibres.bounded(std::max(1, size.width()));
        const int y = fibres.bounded(std::max(1, size.height()));
        painter.setPen(QColor(200, 180, 150, 40));
        painter.drawLine(x, y, x + fibres.bounded(7) - 3, y + fibres.bounded(5) - 2);
    }
    painter.setPen(QPen(QColor(196, 80, 70, 45), 1));
    for (int x = 24; x < size.width(); x += 48)
        painter.drawLine(x, 8, x, size.height() - 8);
    painter.setPen(QPen(QColor(196, 80, 70, 70), 2));
    painter.drawRect(QRect(QPoint(4, 4), size - QSize(9, 9)));
    return pixmap;
}

QPixmap ThumbPicture(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 20, 20), 1));
    painter.setBrush(kSealRed);
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 2, 2);
    return pixmap;
}

QPixmap SealPicture(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = std::min(size.width(), size.height()) * 2 / 3;
    const QRect seal((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    painter.setBrush(kSealRed);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(seal, side / 12, side / 12);
    QFont font = SongTi(12);
    font.setPixelSize(side * 2 / 5);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(250, 240, 225));
    painter.drawText(seal.adjusted(0, 0, 0, -side / 2), Qt::AlignCenter, QStringLiteral("吟"));
    painter.drawText(seal.adjusted(0, side / 2, 0, 0), Qt::AlignCenter, QStringLiteral("笺"));
    return pixmap;
}

}  // namespace yinjian
