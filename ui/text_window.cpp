#include "ui/text_window.h"

#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/printing.h"
#include "ui/twips.h"
#include "writing/line_ends.h"
#include "writing/text_export.h"

#include <limits>

#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>

namespace yinjian {

namespace {

constexpr int kWidthTwips = 11655;
constexpr int kHeightTwips = 7335;

QPushButton* CommandButton(const QString& name, const QString& caption, const QRect& place, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

}  // namespace

TextWindow::TextWindow(const QString& windowText, const QString& title, QString dataDir, QWidget* parent)
    : PaperWindow(parent), dataDir_(std::move(dataDir))
{
    setWindowTitle(QString());
    setWindowIcon(QIcon(SealPicture(QSize(32, 32))));
    setFont(SongTi(10.5));

    textEdit = new QPlainTextEdit(this);
    textEdit->setObjectName(QStringLiteral("Text1"));
    textEdit->setGeometry(TwipsRect(4320, 1080, 6975, 5415));
    textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textEdit->setTabChangesFocus(true);
    textEdit->setPlainText(EditorText(windowText));

    storeButton = CommandButton(QStringLiteral("Command3"), QStringLiteral("存储"), TwipsRect(4320, 6600, 975, 375), this);
    printButton = CommandButton(QStringLiteral("Command5"), QStringLiteral("打印"), TwipsRect(5400, 6600, 975, 375), this);
    titleEdit = new QLineEdit(title, this);
    titleEdit->setObjectName(QStringLiteral("Text2"));
    titleEdit->setGeometry(TwipsRect(6600, 6600, 3375, 375));
    titleEdit->setReadOnly(true);
    titleEdit->setMaxLength(std::numeric_limits<int>::max());
    exitButton = CommandButton(QStringLiteral("Command6"), QStringLiteral("退出"), TwipsRect(10200, 6600, 1095, 375), this);

    setTabOrder(storeButton, printButton);
    setTabOrder(printButton, exitButton);
    setTabOrder(exitButton, textEdit);
    setTabOrder(textEdit, titleEdit);

    connect(storeButton, &QPushButton::clicked, this, &TextWindow::SaveCommand);
    connect(printButton, &QPushButton::clicked, this, &TextWindow::PrintCommand);
    connect(exitButton, &QPushButton::clicked, this, [this] { CloseChild(this); });
}

QSize TextWindow::sizeHint() const
{
    return {TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips)};
}

QString TextWindow::windowText() const
{
    return FileText(textEdit->toPlainText());
}

void TextWindow::SaveCommand()
{
    const Result<void> saved = SaveWindowText(windowText(), titleEdit->text(), dataDir_);
    CurrentDialogs().Report(this, saved.ok() ? TextSavedReport(titleEdit->text(), dataDir_) : saved.error());
}

void TextWindow::PrintCommand()
{
    const std::unique_ptr<QPrinter> printer = DefaultPrinter();
    if (!printer)
        return CurrentDialogs().Report(this, kNoPrinter);
    if (const Result<void> printed = PrintWindowText(windowText(), *printer); !printed.ok())
        CurrentDialogs().Report(this, printed.error());
}

// Letter paper, with the seal in the margin left of the text.
void TextWindow::DecoratePaper(QPixmap& paper)
{
    QPainter painter(&paper);
    const QRect seal = TwipsRect(1440, 1080, 1440, 1440);
    painter.drawPixmap(seal, SealPicture(seal.size()));
}

}  // namespace yinjian
