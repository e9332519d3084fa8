#include "ui/printing.h"

#include "ui/look.h"
#include "writing/text_export.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>

namespace yinjian {

namespace {

std::function<std::unique_ptr<QPrinter>()> g_printerSource;

Result<void> PrintFailed(const QPrinter& printer)
{
    return Failure(QStringLiteral("打印失败：打印机“%1”没有接受打印任务。").arg(printer.printerName()));
}

}  // namespace

std::unique_ptr<QPrinter> DefaultPrinter()
{
    if (g_printerSource)
        return g_printerSource();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

void InstallPrinterSource(std::function<std::unique_ptr<QPrinter>()> source)
{
    g_printerSource = std::move(source);
}

Result<void> PrintWindowText(const QString& windowText, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintFailed(printer);
    const QFont font = SongTi(12);
    painter.setFont(font);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const qreal emptyLineHeight = QFontMetricsF(font, &printer).lineSpacing();

    qreal y = 0;
    const auto placeLine = [&](qreal height) {
        if (y > 0 && y + height > page.height()) {
            y = 0;
            return printer.newPage();
        }
        return true;
    };
    for (const QString& line : PrintedLines(windowText)) {
        if (line.isEmpty()) {
            if (!placeLine(emptyLineHeight))
                return PrintFailed(printer);
            y += emptyLineHeight;
            continue;
        }
        QTextLayout layout(line, font, &printer);
        layout.beginLayout();
        for (QTextLine textLine = layout.createLine(); textLine.isValid(); textLine = layout.createLine())
            textLine.setLineWidth(page.width());
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine textLine = layout.lineAt(i);
            if (!placeLine(textLine.height()))
                return PrintFailed(printer);
            textLine.draw(&painter, QPointF(0, y - textLine.y()));
            y += textLine.height();
        }
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return PrintFailed(printer);
    return {};
}

}  // namespace yinjian
