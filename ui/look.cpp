#include "ui/look.h"

#include "ui/pictures.h"

#include <QPainter>
#include <QResizeEvent>
#include <QStringList>

namespace yinjian {

void InstallFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
}

QFont SongTi(qreal points)
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(points);
    return font;
}

void MakeHeading(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, kHeadingColour);
    widget->setPalette(palette);
    widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(true);
}

void PaperWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, paper_);
}

void PaperWindow::resizeEvent(QResizeEvent* event)
{
    paper_ = PaperBackground(event->size());
    DecoratePaper(paper_);
    QWidget::resizeEvent(event);
}

void PaperWindow::DecoratePaper(QPixmap&) {}

}  // namespace yinjian
