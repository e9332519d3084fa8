#include "ui/cell_row_label.h"

#include "model/characters.h"

#include <QPainter>

namespace yinjian {

void CellRowLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF metrics(font());
    const qreal cellWidth = metrics.horizontalAdvance(QChar(u'空'));
    const QRectF area = contentsRect();
    QRectF cell(area.left(), area.top(), cellWidth, area.height());
    for (const QString& character : CharactersOf(text())) {
        painter.drawText(cell, Qt::AlignCenter, character);
        cell.translate(cellWidth, 0);
    }
}

}  // namespace yinjian
