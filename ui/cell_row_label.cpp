#include "ui/cell_row_label.h"

#include "model/characters.h"
#include "model/symbols.h"
#include "ui/look.h"

#include <QPainter>

namespace yinjian {

void CellRowLabel::setFaded(bool faded)
{
    if (faded_ == faded)
        return;
    faded_ = faded;
    update();
}

QColor CellRowLabel::CellColour(const QString& character, bool faded, const QColor& text)
{
    if (faded)
        return kUnwrittenColour;
    return character == QChar(sym::Misfits) ? kFaultColour : text;
}

void CellRowLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetricsF metrics(font());
    const qreal cellWidth = metrics.horizontalAdvance(QChar(u'空'));
    // ¤ is a small glyph in most fonts: drawn bold and larger so a fault is
    // as easy to see as ★.
    QFont fault = font();
    fault.setBold(true);
    fault.setPointSizeF(font().pointSizeF() * 1.35);
    const QRectF area = contentsRect();
    QRectF cell(area.left(), area.top(), cellWidth, area.height());
    for (const QString& character : CharactersOf(text())) {
        painter.setFont(character == QChar(sym::Misfits) && !faded_ ? fault : font());
        painter.setPen(CellColour(character, faded_, palette().color(QPalette::WindowText)));
        painter.drawText(cell, Qt::AlignCenter, character);
        cell.translate(cellWidth, 0);
    }
}

}  // namespace yinjian
