#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QWidget>

namespace yinjian {

// The program's one look: the font, the heading colour, the colours of the
// marks and the paper behind every window.

// The windows ask for "宋体"; this maps it to a CJK serif font Debian ships.
void InstallFontSubstitutes();

QFont SongTi(qreal points);

inline const QColor kHeadingColour(255, 224, 192);
// ¤ and the faults of a judgement: a strong red that reads on the paper.
inline const QColor kFaultColour(200, 16, 16);
// The rows beside a line not written yet.
inline const QColor kUnwrittenColour(160, 150, 135);

// A light orange background behind a heading.
void MakeHeading(QWidget* widget);

// A window drawn on letter paper, repainted to fit whenever it changes size.
class PaperWindow : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // What a window adds to its paper, such as a seal.
    virtual void DecoratePaper(QPixmap& paper);

private:
    QPixmap paper_;
};

}  // namespace yinjian
