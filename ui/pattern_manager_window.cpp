#include "ui/pattern_manager_window.h"

#include "patterns/editing_tools.h"
#include "ui/clickable_label.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/pattern_search_box.h"
#include "ui/pictures.h"
#include "ui/slot_list.h"
#include "ui/twips.h"
#include "writing/line_ends.h"
#include "writing/pattern_key_sources.h"

#include <algorithm>
#include <cmath>

#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWheelEvent>

namespace yinjian {

namespace {

constexpr int kClientWidth = 15360;
constexpr int kClientHeight = 9930;
// The name slots reach left over the empty margin so that names show in full.
constexpr int kSlotLeft = 360;
constexpr int kSlotWidth = 2640;
constexpr qreal kSlotPoints = 12;
constexpr qreal kSmallestSlotPoints = 9;
constexpr int kSlotHeight = 255;
constexpr std::array<int, PatternManager::kSlotCount> kSlotTops = {
    2040, 2340, 2640, 2955, 3255, 3555, 3855, 4155, 4470, 4770,
    5070, 5370, 5670, 5985, 6285, 6585, 6885, 7185, 7500, 7800};
constexpr int kTwipsPerPixel = 15;

QString BoxTextOfEditor(const QPlainTextEdit* editor)
{
    return FileText(editor->toPlainText());
}

void SetBoxText(QPlainTextEdit* editor, const QString& boxText)
{
    editor->setPlainText(EditorText(boxText));
    editor->moveCursor(QTextCursor::End);
}

// A name longer than its slot gets a smaller font, down to a readable size.
void ShowSlotName(QLabel* slot, const QString& name, bool chosen)
{
    QFont font = SongTi(kSlotPoints);
    while (font.pointSizeF() > kSmallestSlotPoints
           && QFontMetrics(font).horizontalAdvance(name) > slot->contentsRect().width())
        font.setPointSizeF(font.pointSizeF() - 0.5);
    slot->setFont(font);
    slot->setText(name);
    slot->setToolTip(name);
    slot->setAutoFillBackground(chosen);
    slot->setBackgroundRole(chosen ? QPalette::Highlight : QPalette::Window);
    slot->setForegroundRole(chosen ? QPalette::HighlightedText : QPalette::WindowText);
}

// Names and heading stand on the paper in the system's highlight colour;
// the highlighted-text colour (white) would not show on it.
QPalette ListPalette(const QPalette& window)
{
    QPalette list = window;
    list.setColor(QPalette::WindowText, window.color(QPalette::Highlight));
    return list;
}

QPlainTextEdit* MultiLineBox(QWidget* parent, const char* name, QRect geometry)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setFont(SongTi(14.25));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

QLabel* BoxHeading(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    MakeHeading(label);
    return label;
}

}  // namespace

PatternManagerWindow::PatternManagerWindow(DataFolders folders, QWidget* parent)
    : PaperWindow(parent),
      manager_(std::move(folders.userDir), [shippedDir = folders.shippedDir] { return PatternKeySourcesIn(shippedDir); })
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("古典诗词格律"));
    setWindowIcon(QIcon(SealPicture(QSize(32, 32))));
    setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
    BuildControls();
    BuildButtons();

    const Result<void> opened = manager_.Open();
    ShowNames();
    PlaceThumb();
    if (!opened.ok())
        CurrentDialogs().Report(this, opened.error());
}

void PatternManagerWindow::BuildControls()
{
    auto* heading = new QLabel(QStringLiteral("诗词格律管理窗口（请不要在这里写作）"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setGeometry(TwipsRect(1800, 1560, 3975, 375));
    heading->setFont(SongTi(10.5));
    heading->setPalette(ListPalette(palette()));

    BuildNameList();

    auto* rail = new QFrame(this);
    rail->setObjectName(QStringLiteral("Line1"));
    rail->setFrameShape(QFrame::VLine);
    rail->setFrameShadow(QFrame::Plain);
    rail->setGeometry(TwipsToPixels(3195), TwipsToPixels(2040), 1, TwipsToPixels(8040 - 2040));

    // Clicks beside the thumb page the list, as on a scroll bar's track.
    rail_ = new QWidget(this);
    rail_->setObjectName(QStringLiteral("railTrack"));
    rail_->setGeometry(TwipsRect(3000, 2040, 360, 6015 + static_cast<int>(thumb::kSize)));
    rail_->setCursor(Qt::PointingHandCursor);
    rail_->installEventFilter(this);

    searchBox_ = new PatternSearchBox(this, QStringLiteral("查找"), QStringLiteral("显示"));
    searchBox_->setListBelow(names_);
    // Above the caption, as wide as the names it finds; the caption keeps its place.
    searchBox_->setGeometry(TwipsRect(kSlotLeft, 1110, kSlotWidth, 375));
    connect(searchBox_, &QLineEdit::textChanged, this, &PatternManagerWindow::Search);
    connect(searchBox_, &PatternSearchBox::searchWanted, this, [this] { manager_.PrepareSearch(); });
    connect(searchBox_, &PatternSearchBox::firstChosen, this, &PatternManagerWindow::ShowFirstFound);

    thumb_ = new QLabel(this);
    thumb_->setObjectName(QStringLiteral("Picture1"));
    const int thumbSide = TwipsToPixels(static_cast<int>(thumb::kSize));
    thumb_->setPixmap(ThumbPicture(QSize(thumbSide, thumbSide)));
    thumb_->resize(thumbSide, thumbSide);
    thumb_->setCursor(Qt::SizeVerCursor);
    names_->setKeyHolder(thumb_);  // the name list's keys go through the thumb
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

QPushButton* PatternManagerWindow::AddButton(const char* name, const QString& caption, int left, int top, int width)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(TwipsRect(left, top, width, 375));
    return button;
}

void PatternManagerWindow::BuildButtons()
{
    struct SymbolButton {
        const char* name;
        QString caption;
        int left;
        int top;
    };
    const SymbolButton symbolButtons[] = {
        {"Command1", QStringLiteral("○"), 11160, 6240},
        {"Command2", QStringLiteral("●"), 11580, 6240},
        {"Command15", QStringLiteral("⊙"), 12090, 6240},
        {"Command3", QStringLiteral("◎"), 12600, 6240},
        {"Command4", QStringLiteral("△"), 11640, 6720},
        {"Command5", QStringLiteral("▲"), 12120, 6720},
        {"Command10", QStringLiteral("-"), 12600, 6720},
    };
    for (const SymbolButton& symbol : symbolButtons) {
        QPushButton* button = AddButton(symbol.name, symbol.caption, symbol.left, symbol.top, 375);
        connect(button, &QPushButton::clicked, this, [this, caption = symbol.caption] {
            EditBox(rhythmTableBox_, [&](const QString& text) { return AppendSymbol(text, caption); });
        });
    }
    connect(AddButton("Command14", QStringLiteral("换"), 10200, 6240, 375), &QPushButton::clicked, this,
            &PatternManagerWindow::ReplaceInRhythmTableBox);
    connect(AddButton("Command12", QStringLiteral("韵"), 10680, 6240, 375), &QPushButton::clicked, this,
            [this] { EditBox(modelTextBox_, MarkModelText); });
    connect(AddButton("Command16", QStringLiteral(")-"), 10200, 6720, 375), &QPushButton::clicked, this,
            [this] { EditBox(modelTextBox_, BreakAfterMarks); });
    connect(AddButton("Command13", QStringLiteral("，。"), 10680, 6720, 855), &QPushButton::clicked, this,
            [this] { EditBox(rhythmTableBox_, NormalisePunctuation); });

    connect(AddButton("Command8", QStringLiteral("修改"), 10200, 7200, 1335), &QPushButton::clicked, this,
            &PatternManagerWindow::Modify);
    connect(AddButton("Command7", QStringLiteral("删除"), 11640, 7200, 1335), &QPushButton::clicked, this,
            &PatternManagerWindow::Delete);
    connect(AddButton("Command6", QStringLiteral("加入"), 10200, 7680, 1335), &QPushButton::clicked, this,
            &PatternManagerWindow::Add);
    connect(AddButton("Command9", QStringLiteral("退出"), 11640, 7680, 1335), &QPushButton::clicked, this,
            [this] { CloseChild(this); });
}

void PatternManagerWindow::BuildNameList()
{
    QList<QRect> places;
    for (const int top : kSlotTops)
        places.append(TwipsRect(kSlotLeft, top, kSlotWidth, kSlotHeight));
    // The wheel anywhere over the names, the rail or the thumb scrolls the names.
    const QRect wheelArea = TwipsRect(kSlotLeft, 2040, 3360 - kSlotLeft, 6015 + kSlotHeight);
    names_ = new SlotList(this, QStringLiteral("Label4"), places, wheelArea,
                          {.count = [this] { return manager_.listCount(); },
                           .firstShown = [this] { return manager_.listFirstShown(); },
                           .scrollTo = [this](qsizetype firstShown) { ScrollTo(firstShown); }});
    for (int slot = 0; slot < names_->slotCount(); ++slot) {
        ClickableLabel* label = names_->slotAt(slot);
        label->setFont(SongTi(kSlotPoints));
        label->setPalette(ListPalette(palette()));
        label->setCursor(Qt::PointingHandCursor);
    }
    connect(names_, &SlotList::slotClicked, this, [this](int slot) {
        ShowPattern(slot);
        ShowNames();
    });
    connect(names_, &SlotList::slotOpened, this, &PatternManagerWindow::ShowPattern);
    connect(names_, &SlotList::redrawWanted, this, &PatternManagerWindow::ShowNames);
}

void PatternManagerWindow::ShowNames()
{
    const QStringList names = manager_.SlotNames();
    const int chosenSlot = names_->highlightedSlot();
    for (int slot = 0; slot < names_->slotCount(); ++slot)
        ShowSlotName(names_->slotAt(slot), names.at(slot), slot == chosenSlot);
}

void PatternManagerWindow::PlaceThumb()
{
    const int top = static_cast<int>(std::lround(manager_.thumbTop() / kTwipsPerPixel));
    thumb_->move(TwipsToPixels(static_cast<int>(thumb::kLeft)), top);
}

void PatternManagerWindow::ScrollTo(qsizetype firstShown)
{
    manager_.ScrollListTo(firstShown);
    PlaceThumb();
    ShowNames();
}

void PatternManagerWindow::Search(const QString& query)
{
    manager_.Search(query);
    names_->forgetChoice();
    PlaceThumb();
    ShowNames();
}

void PatternManagerWindow::ShowFirstFound()
{
    if (manager_.listCount() > 0) {
        ScrollTo(0);
        ShowPattern(0);
    }
}

void PatternManagerWindow::PageFromRail(const QPoint& railPosition)
{
    const int pointer = rail_->mapTo(this, railPosition).y();
    const int page = pointer < thumb_->y() ? -PatternManager::kSlotCount : PatternManager::kSlotCount;
    ScrollTo(std::max<qsizetype>(0, manager_.listFirstShown() + page));
}

void PatternManagerWindow::wheelEvent(QWheelEvent* event)
{
    if (!names_->turnWheel(event->position().toPoint(), event->angleDelta().y()))
        QWidget::wheelEvent(event);
}

float PatternManagerWindow::PointerTwipsY(const QPointF& thumbPosition) const
{
    return static_cast<float>(thumb_->mapTo(this, thumbPosition).y()) * kTwipsPerPixel;
}

bool PatternManagerWindow::HandleThumbMouse(QEvent* event)
{
    if (manager_.searching())
        return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove
               || event->type() == QEvent::MouseButtonRelease;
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

bool PatternManagerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        auto* over = static_cast<QWidget*>(watched);
        const auto* wheel = static_cast<QWheelEvent*>(event);
        return names_->turnWheel(over->mapTo(this, wheel->position().toPoint()), wheel->angleDelta().y());
    }
    if (watched == thumb_)
        return HandleThumbMouse(event);
    if (watched == rail_ && event->type() == QEvent::MouseButtonPress) {
        PageFromRail(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PatternManagerWindow::ShowPattern(int slot)
{
    const PatternBoxes boxes = manager_.ShowPattern(slot);
    SetBoxText(rhythmTableBox_, boxes.rhythmTable);
    SetBoxText(modelTextBox_, boxes.modelText);
    // A pattern found by an alias is listed with it, but its name is its own.
    nameBox_->setText(manager_.searching() ? boxes.name : names_->slotAt(slot)->text());
}

PatternBoxes PatternManagerWindow::Boxes() const
{
    return {nameBox_->text(), BoxTextOfEditor(rhythmTableBox_), BoxTextOfEditor(modelTextBox_)};
}

void PatternManagerWindow::EditBox(QPlainTextEdit* box, const std::function<QString(const QString&)>& tool)
{
    SetBoxText(box, tool(BoxTextOfEditor(box)));
}

void PatternManagerWindow::ReplaceInRhythmTableBox()
{
    const std::optional<Dialogs::Replacement> replacement = CurrentDialogs().AskReplacement(this);
    if (!replacement)
        return;
    EditBox(rhythmTableBox_, [&](const QString& text) {
        return ReplaceInRhythmTable(text, replacement->find, replacement->replaceWith);
    });
}

void PatternManagerWindow::Finish(const Result<void>& done, const QString& successReport)
{
    if (!done) {
        CurrentDialogs().Report(this, done.error());
        return;
    }
    // The library changed, and a search in use ran again over it.
    if (manager_.searching())
        names_->forgetChoice();
    ShowNames();
    PlaceThumb();
    CurrentDialogs().Report(this, successReport);
}

void PatternManagerWindow::Add()
{
    Finish(manager_.AddPattern(Boxes()), pattern_messages::Added);
}

void PatternManagerWindow::Modify()
{
    if (const QString refusal = manager_.ModifyRefusal(); !refusal.isEmpty()) {
        CurrentDialogs().Report(this, refusal);
        return;
    }
    if (!CurrentDialogs().Ask(this, manager_.ModifyQuestion(Boxes()), Dialogs::Preselect::No))
        return;
    Finish(manager_.ModifyPattern(Boxes()), pattern_messages::Modified);
}

void PatternManagerWindow::Delete()
{
    if (const QString refusal = manager_.DeleteRefusal(); !refusal.isEmpty()) {
        CurrentDialogs().Report(this, refusal);
        return;
    }
    if (!CurrentDialogs().Ask(this, manager_.DeleteQuestion(), Dialogs::Preselect::No))
        return;
    const Result<void> deleted = manager_.DeletePattern();
    if (deleted) {
        rhythmTableBox_->clear();
        modelTextBox_->clear();
    }
    Finish(deleted, pattern_messages::Deleted);
}

}  // namespace yinjian
