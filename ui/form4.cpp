#include "ui/form4.h"

#include "patterns/editing_tools.h"
#include "ui/clickable_label.h"
#include "ui/dialogs.h"
#include "ui/mdiform1.h"
#include "ui/pictures.h"
#include "ui/twips.h"

#include <cmath>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace yinjian {

namespace {

constexpr int kClientWidth = 15360;
constexpr int kClientHeight = 9930;
constexpr int kSlotLeft = 1800;
constexpr int kSlotWidth = 1200;
constexpr int kSlotHeight = 255;
constexpr std::array<int, PatternManager::kSlotCount> kSlotTops = {
    2040, 2340, 2640, 2955, 3255, 3555, 3855, 4155, 4470, 4770,
    5070, 5370, 5670, 5985, 6285, 6585, 6885, 7185, 7500, 7800};
constexpr int kTwipsPerPixel = 15;

const QColor kBoxHeadingColour(255, 224, 192);

QFont SongFont(double points)
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(points);
    return font;
}

// The logic ends box lines with CR LF; Qt's editors hold LF.
QString EditorTextOf(const QString& boxText)
{
    QString text = boxText;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString BoxTextOfEditor(const QPlainTextEdit* editor)
{
    return editor->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void SetBoxText(QPlainTextEdit* editor, const QString& boxText)
{
    editor->setPlainText(EditorTextOf(boxText));
    editor->moveCursor(QTextCursor::End);
}

QPlainTextEdit* MultiLineBox(QWidget* parent, const char* name, QRect geometry)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setFont(SongFont(14.25));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

QLabel* BoxHeading(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, kBoxHeadingColour);
    label->setPalette(palette);
    return label;
}

}  // namespace

Form4::Form4(QString dataDir, QWidget* parent) : QWidget(parent), manager_(std::move(dataDir))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Form4"));
    setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
    background_ = PaperBackground(size());
    BuildControls();
    BuildButtons();

    const Result<void> opened = manager_.Open();
    ShowNames();
    PlaceThumb();
    if (!opened.ok())
        CurrentDialogs().Report(this, opened.error());
}

void Form4::BuildControls()
{
    // Names and heading stand on the paper in the system's highlight colour;
    // the highlighted-text colour (white) would not show on it.
    QPalette listPalette = palette();
    listPalette.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));

    auto* heading = new QLabel(QStringLiteral("诗词格律管理窗口（请不要在这里写作）"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setGeometry(TwipsRect(1800, 1560, 3975, 375));
    heading->setFont(SongFont(10.5));
    heading->setPalette(listPalette);

    for (int slot = 0; slot < PatternManager::kSlotCount; ++slot) {
        auto* label = new ClickableLabel(this);
        label->setObjectName(QStringLiteral("Label4_%1").arg(slot));
        label->setGeometry(TwipsRect(kSlotLeft, kSlotTops[static_cast<std::size_t>(slot)], kSlotWidth, kSlotHeight));
        label->setFont(SongFont(12));
        label->setPalette(listPalette);
        label->setCursor(Qt::PointingHandCursor);
        connect(label, &ClickableLabel::clicked, this, [this, slot] { ShowPattern(slot); });
        nameSlots_[static_cast<std::size_t>(slot)] = label;
    }

    auto* rail = new QFrame(this);
    rail->setObjectName(QStringLiteral("Line1"));
    rail->setFrameShape(QFrame::VLine);
    rail->setFrameShadow(QFrame::Plain);
    rail->setGeometry(TwipsToPixels(3195), TwipsToPixels(2040), 1, TwipsToPixels(8040 - 2040));

    thumb_ = new QLabel(this);
    thumb_->setObjectName(QStringLiteral("Picture1"));
    const int thumbSide = TwipsToPixels(static_cast<int>(thumb::kSize));
    thumb_->setPixmap(ThumbPicture(QSize(thumbSide, thumbSide)));
    thumb_->resize(thumbSide, thumbSide);
    thumb_->setCursor(Qt::SizeVerCursor);
    thumb_->installEventFilter(this);

    BoxHeading(this, "Label2", QStringLiteral("符号"), TwipsRect(3360, 2040, 3255, 375));
    rhythmTableBox_ = MultiLineBox(this, "Text7", TwipsRect(3360, 2400, 3255, 5655));
    BoxHeading(this, "Label3", QStringLiteral("诗词"), TwipsRect(6720, 2040, 3255, 375));
    modelTextBox_ = MultiLineBox(this, "Text8", TwipsRect(6720, 2400, 3255, 5655));

    auto* decoration = new QLabel(this);
    decoration->setObjectName(QStringLiteral("Image1"));
    const QRect decorationRect = TwipsRect(10200, 2040, 2775, 3615);
    decoration->setGeometry(decorationRect);
    decoration->setPixmap(SealPicture(decorationRect.size()));

    nameBox_ = new QLineEdit(this);
    nameBox_->setObjectName(QStringLiteral("Text4"));
    nameBox_->setGeometry(TwipsRect(10200, 5760, 2775, 375));
}

QPushButton* Form4::AddButton(const char* name, const QString& caption, int left, int top, int width)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(TwipsRect(left, top, width, 375));
    return button;
}

void Form4::BuildButtons()
{
    struct SymbolButton {
        const char* name;
        QString caption;
        int left;
        int top;
    };
    const SymbolButton symbolButtons[] = {
        {"Command1", QStringLiteral("○"), 11160, 6240}, {"Command2", QStringLiteral("●"), 11580, 6240},
        {"Command15", QStringLiteral("⊙"), 12090, 6240}, {"Command3", QStringLiteral("◎"), 12600, 6240},
        {"Command4", QStringLiteral("△"), 11640, 6720}, {"Command5", QStringLiteral("▲"), 12120, 6720},
        {"Command10", QStringLiteral("-"), 12600, 6720},
    };
    for (const SymbolButton& symbol : symbolButtons) {
        QPushButton* button = AddButton(symbol.name, symbol.caption, symbol.left, symbol.top, 375);
        connect(button, &QPushButton::clicked, this, [this, caption = symbol.caption] {
            EditBox(rhythmTableBox_, [&](const QString& text) { return AppendSymbol(text, caption); });
        });
    }
    connect(AddButton("Command14", QStringLiteral("换"), 10200, 6240, 375), &QPushButton::clicked, this,
            &Form4::ReplaceInRhythmTableBox);
    connect(AddButton("Command12", QStringLiteral("韵"), 10680, 6240, 375), &QPushButton::clicked, this,
            [this] { EditBox(modelTextBox_, MarkModelText); });
    connect(AddButton("Command16", QStringLiteral(")-"), 10200, 6720, 375), &QPushButton::clicked, this,
            [this] { EditBox(modelTextBox_, BreakAfterMarks); });
    connect(AddButton("Command13", QStringLiteral("，。"), 10680, 6720, 855), &QPushButton::clicked, this,
            [this] { EditBox(rhythmTableBox_, NormalisePunctuation); });

    connect(AddButton("Command8", QStringLiteral("修改"), 10200, 7200, 1335), &QPushButton::clicked, this,
            &Form4::Modify);
    connect(AddButton("Command7", QStringLiteral("删除"), 11640, 7200, 1335), &QPushButton::clicked, this,
            &Form4::Delete);
    connect(AddButton("Command6", QStringLiteral("加入"), 10200, 7680, 1335), &QPushButton::clicked, this,
            &Form4::Add);
    connect(AddButton("Command9", QStringLiteral("退出"), 11640, 7680, 1335), &QPushButton::clicked, this,
            [this] { CloseChild(this); });
}

void Form4::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}

void Form4::ShowNames()
{
    const QStringList names = manager_.SlotNames();
    for (int slot = 0; slot < PatternManager::kSlotCount; ++slot)
        nameSlots_[static_cast<std::size_t>(slot)]->setText(names.at(slot));
}

void Form4::PlaceThumb()
{
    const int top = static_cast<int>(std::lround(manager_.thumb().top() / kTwipsPerPixel));
    thumb_->move(TwipsToPixels(static_cast<int>(thumb::kLeft)), top);
}

float Form4::PointerTwipsY(const QPointF& thumbPosition) const
{
    return static_cast<float>(thumb_->mapTo(this, thumbPosition).y()) * kTwipsPerPixel;
}

bool Form4::HandleThumbMouse(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        manager_.PressThumb(PointerTwipsY(static_cast<QMouseEvent*>(event)->position()));
        thumb_->grabMouse();
        return true;
    case QEvent::MouseMove:
        if (manager_.MoveThumb(PointerTwipsY(static_cast<QMouseEvent*>(event)->position()))) {
            PlaceThumb();
            ShowNames();
        }
        return true;
    case QEvent::MouseButtonRelease:
        manager_.ReleaseThumb();
        thumb_->releaseMouse();
        return true;
    default:
        return false;
    }
}

bool Form4::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == thumb_)
        return HandleThumbMouse(event);
    return QWidget::eventFilter(watched, event);
}

void Form4::ShowPattern(int slot)
{
    const PatternBoxes boxes = manager_.ShowPattern(slot);
    SetBoxText(rhythmTableBox_, boxes.rhythmTable);
    SetBoxText(modelTextBox_, boxes.modelText);
    nameBox_->setText(nameSlots_[static_cast<std::size_t>(slot)]->text());
}

PatternBoxes Form4::Boxes() const
{
    return {nameBox_->text(), BoxTextOfEditor(rhythmTableBox_), BoxTextOfEditor(modelTextBox_)};
}

void Form4::EditBox(QPlainTextEdit* box, const std::function<QString(const QString&)>& tool)
{
    SetBoxText(box, tool(BoxTextOfEditor(box)));
}

void Form4::ReplaceInRhythmTableBox()
{
    const std::optional<Dialogs::Replacement> replacement = CurrentDialogs().AskReplacement(this);
    if (!replacement)
        return;
    EditBox(rhythmTableBox_, [&](const QString& text) {
        return ReplaceInRhythmTable(text, replacement->find, replacement->replaceWith);
    });
}

void Form4::Finish(const Result<void>& done, const QString& successReport)
{
    if (!done) {
        CurrentDialogs().Report(this, done.error());
        return;
    }
    ShowNames();
    PlaceThumb();
    CurrentDialogs().Report(this, successReport);
}

void Form4::Add()
{
    Finish(manager_.AddPattern(Boxes()), pattern_messages::Added);
}

void Form4::Modify()
{
    Finish(manager_.ModifyPattern(Boxes()), pattern_messages::Modified);
}

void Form4::Delete()
{
    if (const QString refusal = manager_.DeleteRefusal(); !refusal.isEmpty()) {
        CurrentDialogs().Report(this, refusal);
        return;
    }
    if (!CurrentDialogs().Ask(this, pattern_messages::ConfirmDelete))
        return;
    const Result<void> deleted = manager_.DeletePattern();
    if (deleted) {
        rhythmTableBox_->clear();
        modelTextBox_->clear();
    }
    Finish(deleted, pattern_messages::Deleted);
}

}  // namespace yinjian
