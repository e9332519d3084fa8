#include "ui/form6.h"

#include "ui/dialogs.h"
#include "ui/mdiform1.h"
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

Form6::Form6(const QString& windowText, const QString& title, QString dataDir, QWidget* parent)
    : PaperWindow(parent), dataDir_(std::move(dataDir))
{
    setWindowTitle(QString());
    setWindowIcon(QIcon(SealPicture(QSize(32, 32))));
    setFont(SongTi(10.5));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(TwipsRect(4320, 1080, 6975, 5415));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setTabChangesFocus(true);
    Text1->setPlainText(EditorText(windowText));

    Command3 = CommandButton(QStringLiteral("Command3"), QStringLiteral("存储"), TwipsRect(4320, 6600, 975, 375), this);
    Command5 = CommandButton(QStringLiteral("Command5"), QStringLiteral("打印"), TwipsRect(5400, 6600, 975, 375), this);
    Text2 = new QLineEdit(title, this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(TwipsRect(6600, 6600, 3375, 375));
    Text2->setReadOnly(true);
    Text2->setMaxLength(std::numeric_limits<int>::max());
    Command6 = CommandButton(QStringLiteral("Command6"), QStringLiteral("退出"), TwipsRect(10200, 6600, 1095, 375), this);

    setTabOrder(Command3, Command5);
    setTabOrder(Command5, Command6);
    setTabOrder(Command6, Text1);
    setTabOrder(Text1, Text2);

    connect(Command3, &QPushButton::clicked, this, &Form6::SaveCommand);
    connect(Command5, &QPushButton::clicked, this, &Form6::PrintCommand);
    connect(Command6, &QPushButton::clicked, this, [this] { CloseChild(this); });
}

QSize Form6::sizeHint() const
{
    return {TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips)};
}

QString Form6::windowText() const
{
    return FileText(Text1->toPlainText());
}

void Form6::SaveCommand()
{
    const Result<void> saved = SaveWindowText(windowText(), Text2->text(), dataDir_);
    CurrentDialogs().Report(this, saved.ok() ? TextSavedReport(Text2->text(), dataDir_) : saved.error());
}

void Form6::PrintCommand()
{
    const std::unique_ptr<QPrinter> printer = DefaultPrinter();
    if (!printer)
        return CurrentDialogs().Report(this, kNoPrinter);
    if (const Result<void> printed = PrintWindowText(windowText(), *printer); !printed.ok())
        CurrentDialogs().Report(this, printed.error());
}

// Letter paper, with the seal in the margin left of the text.
void Form6::DecoratePaper(QPixmap& paper)
{
    QPainter painter(&paper);
    const QRect seal = TwipsRect(1440, 1080, 1440, 1440);
    painter.drawPixmap(seal, SealPicture(seal.size()));
}

}  // namespace yinjian
