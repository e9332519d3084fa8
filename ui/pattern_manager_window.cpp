#include "ui/pattern_manager_window.h"

#include "patterns/editing_tools.h"
#include "ui/clickable_label.h"
#include "ui/dialogs.h"
#include "ui/list_keys.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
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
    : PaperWindow(parent), shippedDir_(std::move(folders.shippedDir)), manager_(std::move(folders.userDir))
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
    // Names and heading stand on the paper in the system's highlight colour;
    // the highlighted-text colour (white) would not show on it.
    QPalette listPalette = palette();
    listPalette.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));

    auto* heading = new QLabel(QStringLiteral("诗词格律管理窗口（请不要在这里写作）"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setGeometry(TwipsRect(1800, 1560, 3975, 375));
    heading->setFont(SongTi(10.5));
    heading->setPalette(listPalette);

    for (int slot = 0; slot < PatternManager::kSlotCount; ++slot) {
        auto* label = new ClickableLabel(this);
        label->setObjectName(QStringLiteral("Label4_%1").arg(slot));
        label->setGeometry(TwipsRect(kSlotLeft, kSlotTops[static_cast<std::size_t>(slot)], kSlotWidth, kSlotHeight));
        label->setFont(SongTi(kSlotPoints));
        label->setPalette(listPalette);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        connect(label, &ClickableLabel::clicked, this, [this, slot] {
            chosen_ = FirstShown() + slot < ListCount() ? FirstShown() + slot : -1;
            thumb_->setFocus(Qt::MouseFocusReason);
            ShowPattern(slot);
            ShowNames();
        });
        nameSlots_[static_cast<std::size_t>(slot)] = label;
    }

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

    searchBox_ = new QLineEdit(this);
    searchBox_->setObjectName(QStringLiteral("patternSearch"));
    // Above the caption, as wide as the names it finds; the caption keeps its place.
    searchBox_->setGeometry(TwipsRect(kSlotLeft, 1110, kSlotWidth, 375));
    searchBox_->setPlaceholderText(QStringLiteral("查找"));
    searchBox_->setToolTip(QStringLiteral("按词牌名、别名、拼音或其首字母（如 yll）、字数（如 103）查找；"
                                          "回车显示第一个，Esc 清除"));
    searchBox_->setClearButtonEnabled(true);
    connect(searchBox_, &QLineEdit::textChanged, this, &PatternManagerWindow::Search);
    searchBox_->installEventFilter(this);

    thumb_ = new QLabel(this);
    thumb_->setObjectName(QStringLiteral("Picture1"));
    const int thumbSide = TwipsToPixels(static_cast<int>(thumb::kSize));
    thumb_->setPixmap(ThumbPicture(QSize(thumbSide, thumbSide)));
    thumb_->resize(thumbSide, thumbSide);
    thumb_->setCursor(Qt::SizeVerCursor);
    thumb_->setFocusPolicy(Qt::StrongFocus);  // the name list's keys go through the thumb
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

void PatternManagerWindow::ShowNames()
{
    QStringList names = manager_.SlotNames();
    if (Searching()) {
        const QStringList found = FoundPatternNames(
            *matches_, [this](qsizetype position) { return manager_.library().at(position).name; });
        for (int slot = 0; slot < PatternManager::kSlotCount; ++slot) {
            const qsizetype shown = firstMatchShown_ + slot;
            names[slot] = shown < found.size() ? found.at(shown) : QString();
        }
    }
    const int chosenSlot =
        thumb_->hasFocus() ? ChosenSlot({chosen_, FirstShown()}, PatternManager::kSlotCount) : -1;
    for (int slot = 0; slot < PatternManager::kSlotCount; ++slot)
        ShowSlotName(nameSlots_[static_cast<std::size_t>(slot)], names.at(slot), slot == chosenSlot);
}

void PatternManagerWindow::PlaceThumb()
{
    // While searching the thumb only shows how far down the matches the list is.
    const float twips = Searching() ? ThumbTopShowing(firstMatchShown_, matches_->size()) : manager_.thumb().top();
    const int top = static_cast<int>(std::lround(twips / kTwipsPerPixel));
    thumb_->move(TwipsToPixels(static_cast<int>(thumb::kLeft)), top);
}

qsizetype PatternManagerWindow::ListCount() const
{
    return Searching() ? matches_->size() : manager_.library().count();
}

qsizetype PatternManagerWindow::FirstShown() const
{
    return Searching() ? firstMatchShown_ : manager_.firstShownIndex();
}

void PatternManagerWindow::ScrollTo(qsizetype firstShown)
{
    if (Searching())
        firstMatchShown_ = std::clamp<qsizetype>(firstShown, 0, std::max<qsizetype>(0, matches_->size() - 1));
    else
        manager_.ScrollToShow(firstShown);
    PlaceThumb();
    ShowNames();
}

// The keys are read when the search is first wanted, not with the window.
PatternSearch& PatternManagerWindow::Searcher()
{
    if (!search_)
        search_.emplace(PatternSearchKeysOf(manager_.library(), PatternKeySourcesIn(shippedDir_)));
    return *search_;
}

void PatternManagerWindow::Search(const QString& query)
{
    if (query.trimmed().isEmpty()) {
        matches_.reset();
        manager_.RedrawNameList();
    } else {
        matches_ = Searcher().Find(query);
        firstMatchShown_ = 0;
    }
    chosen_ = -1;
    PlaceThumb();
    ShowNames();
}

// Enter shows the first pattern found, Esc clears the search, Down goes on
// into the list.
bool PatternManagerWindow::SearchKey(const QKeyEvent* key)
{
    if (IsEnter(key)) {
        if (ListCount() > 0) {
            ScrollTo(0);
            ShowPattern(0);
        }
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        searchBox_->clear();
        return true;
    }
    if (key->key() == Qt::Key_Down) {
        chosen_ = -1;
        thumb_->setFocus(Qt::TabFocusReason);
        return ListKey(key);
    }
    return false;
}

// Arrow and page keys move the chosen name, the list following it; Enter
// shows the chosen pattern.
bool PatternManagerWindow::ListKey(const QKeyEvent* key)
{
    const ListChoice current{chosen_, FirstShown()};
    if (IsEnter(key)) {
        if (const int slot = ChosenSlot(current, PatternManager::kSlotCount); slot >= 0)
            ShowPattern(slot);
        return true;
    }
    const std::optional<ListStep> step = StepOfKey(key->key());
    if (!step)
        return false;
    const ListChoice next = StepChoice(current, *step, ListCount(), PatternManager::kSlotCount);
    chosen_ = next.chosen;
    ScrollTo(next.firstShown);
    return true;
}

void PatternManagerWindow::PageFromRail(const QPoint& railPosition)
{
    const int pointer = rail_->mapTo(this, railPosition).y();
    const int page = pointer < thumb_->y() ? -PatternManager::kSlotCount : PatternManager::kSlotCount;
    ScrollTo(std::max<qsizetype>(0, FirstShown() + page));
}

// The wheel anywhere over the names, the rail or the thumb scrolls the names.
bool PatternManagerWindow::TurnWheel(QWidget* over, const QWheelEvent* wheel)
{
    const QPoint position = over->mapTo(this, wheel->position().toPoint());
    if (!TwipsRect(kSlotLeft, 2040, 3360 - kSlotLeft, 6015 + kSlotHeight).contains(position))
        return false;
    if (const int notches = wheel_.Take(wheel->angleDelta().y()); notches != 0)
        ScrollTo(FirstShownAfterWheel(FirstShown(), notches, ListCount(), PatternManager::kSlotCount));
    return true;
}

void PatternManagerWindow::wheelEvent(QWheelEvent* event)
{
    if (!TurnWheel(this, event))
        QWidget::wheelEvent(event);
}

float PatternManagerWindow::PointerTwipsY(const QPointF& thumbPosition) const
{
    return static_cast<float>(thumb_->mapTo(this, thumbPosition).y()) * kTwipsPerPixel;
}

bool PatternManagerWindow::HandleThumbMouse(QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return ListKey(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        ShowNames();
        return false;
    }
    if (Searching())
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
    if (event->type() == QEvent::Wheel)
        return TurnWheel(static_cast<QWidget*>(watched), static_cast<QWheelEvent*>(event));
    if (watched == thumb_)
        return HandleThumbMouse(event);
    if (watched == rail_ && event->type() == QEvent::MouseButtonPress) {
        PageFromRail(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    }
    if (watched == searchBox_ && event->type() == QEvent::FocusIn)
        Searcher();
    if (watched == searchBox_ && event->type() == QEvent::KeyPress)
        return SearchKey(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

void PatternManagerWindow::ShowPattern(int slot)
{
    const qsizetype shown = firstMatchShown_ + slot;
    const PatternBoxes boxes = !Searching()                ? manager_.ShowPattern(slot)
                               : shown < matches_->size() ? manager_.ShowPatternAt(matches_->at(shown).position)
                                                          : manager_.ShowPatternAt(-1);
    SetBoxText(rhythmTableBox_, boxes.rhythmTable);
    SetBoxText(modelTextBox_, boxes.modelText);
    // A pattern found by an alias is listed with it, but its name is its own.
    nameBox_->setText(Searching() ? boxes.name : nameSlots_[static_cast<std::size_t>(slot)]->text());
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
    // The library changed: a search in use runs again over it.
    search_.reset();
    if (Searching())
        Search(searchBox_->text());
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
