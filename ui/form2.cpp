#include "ui/form2.h"

#include "check/check.h"
#include "check/marking.h"
#include "ui/cell_row_label.h"
#include "ui/dialogs.h"
#include "ui/fault_candidate_offer.h"
#include "ui/list_keys.h"
#include "ui/mdiform1.h"
#include "ui/pictures.h"
#include "ui/twips.h"
#include "ui/verdict_panel.h"
#include "writing/pasted_lines.h"
#include "writing/pattern_key_sources.h"
#include "writing/pattern_recognition.h"
#include "writing/sheet_edits.h"
#include "writing/text_export.h"
#include "writing/work_commands.h"
#include "writing/work_questions.h"

#include <algorithm>
#include <limits>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QWheelEvent>

namespace yinjian {

namespace {

constexpr int kWidthTwips = 15270;
constexpr int kHeightTwips = 10065;
constexpr qreal kLabelPoints = 12;
constexpr qreal kBoxPoints = 10.5;
constexpr qreal kSmallestPoints = 8;
constexpr int kCommandTop = 9240;
constexpr int kExtraCommandTop = 9660;
// A box would cut a longer stored line at its default 32767 characters, and
// the next "修改" would store it cut.
constexpr int kNoLengthLimit = std::numeric_limits<int>::max();

const QColor kOpenWorkColour(150, 20, 20);

template <typename Widget>
Widget* Named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QString Indexed(const char* name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

// The labels' font, smaller only where a text would not fit its room (the
// check heading is a little wider than its box at full size).
QFont FittingFont(const QString& text, int room, bool bold = false)
{
    QFont font = SongTi(kLabelPoints);
    font.setBold(bold);
    while (font.pointSizeF() > kSmallestPoints && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

void ShowHeading(ClickableLabel* heading, const QString& text)
{
    heading->setFont(FittingFont(text, heading->contentsRect().width()));
    heading->setText(text);
}

// A long pattern name ("七绝·平起首句不入韵") keeps its distinguishing end
// readable in the narrow slot; the tooltip gives it at full size. The open
// work stands out in bold red, the entry chosen from the keyboard highlighted.
void ShowListSlot(ClickableLabel* slot, const QString& text, bool open, bool chosen)
{
    slot->setFont(FittingFont(text, slot->contentsRect().width(), open));
    slot->setText(text);
    slot->setToolTip(text);
    QPalette palette = slot->parentWidget()->palette();
    if (open)
        palette.setColor(QPalette::WindowText, kOpenWorkColour);
    if (chosen) {
        palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
        palette.setColor(QPalette::WindowText, palette.color(QPalette::HighlightedText));
    }
    slot->setPalette(palette);
    slot->setAutoFillBackground(chosen);
}

void ShowOptionCaption(QRadioButton* option, const QString& text)
{
    const int indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option)
                          + option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option);
    option->setFont(FittingFont(text, option->width() - indicator));
    option->setText(text);
}

// An option button that a click anywhere on its heading sets, not only on
// its indicator and caption.
class HeadingOption final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

// Sets a line box only when it differs, so typing keeps its cursor.
void ShowText(QLineEdit* box, const QString& text)
{
    if (box->text() != text)
        box->setText(text);
}

}  // namespace

Form2::Form2(DataFolders folders, QWidget* parent) : PaperWindow(parent), folders_(std::move(folders))
{
    setWindowTitle(QStringLiteral("古典诗词写作"));
    setWindowIcon(QIcon(SealPicture(QSize(32, 32))));
    CreateControls();
    openingProblems_ = OpenWritingWindow(state_, folders_.userDir);
    ShowSheet();
    ShowLists();
    ConnectControls();
    Text4->setFocus();
}

QSize Form2::sizeHint() const
{
    return {TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips)};
}

QPushButton* Form2::AddCommand(const QString& name, const QString& caption)
{
    Q_ASSERT(extraCommands_ < kExtraCommandSlots);
    auto* button = Named(new QPushButton(caption, this), name);
    button->setGeometry(TwipsRect(360 + 1332 * extraCommands_++, kExtraCommandTop, 1200, 330));
    button->setFont(SongTi(kBoxPoints));
    button->show();
    return button;
}

void Form2::CreateControls()
{
    const QFont labelFont = SongTi(kLabelPoints);
    const QFont boxFont = SongTi(kBoxPoints);
    const auto label = [&](const QString& name, const QRect& place, const QString& caption = {}) {
        auto* created = Named(new ClickableLabel(caption, this), name);
        created->setGeometry(place);
        created->setFont(labelFont);
        return created;
    };
    const auto row = [&](const QString& name, const QRect& place) {
        auto* created = Named(new CellRowLabel(this), name);
        created->setGeometry(place);
        created->setFont(labelFont);
        return created;
    };

    Label6[0] = label(Indexed("Label6", 0), TwipsRect(360, 360, 2055, 255), QStringLiteral("作品"));
    for (int i = 0; i < kWorksListSlots; ++i)
        Label4[i] = label(Indexed("Label4", i), TwipsRect(360, 720 + 306 * i, 1700, 255));
    VScroll1 = Named(new QScrollBar(Qt::Vertical, this), QStringLiteral("VScroll1"));
    VScroll1->setGeometry(TwipsRect(2160, 720, 255, 3015));
    // The heading leaves the rest of its row to the search box.
    Label6[1] = label(Indexed("Label6", 1), TwipsRect(360, 3960, 555, 255), QStringLiteral("词牌"));
    patternSearch = Named(new QLineEdit(this), QStringLiteral("patternSearch"));
    patternSearch->setGeometry(TwipsRect(945, 3930, 1470, 315));
    patternSearch->setFont(boxFont);
    patternSearch->setPlaceholderText(QStringLiteral("查找词牌"));
    patternSearch->setToolTip(QStringLiteral("按词牌名、别名、拼音或其首字母（如 yll）、字数（如 103）查找；"
                                             "回车选用第一个，Esc 清除"));
    patternSearch->setClearButtonEnabled(true);
    for (int i = 0; i < kPatternListSlots; ++i)
        Label5[i] = label(Indexed("Label5", i), TwipsRect(360, 4320 + 317 * i, 1700, 255));
    VScroll2 = Named(new QScrollBar(Qt::Vertical, this), QStringLiteral("VScroll2"));
    VScroll2->setGeometry(TwipsRect(2160, 4320, 255, 4695));
    for (QScrollBar* bar : {VScroll1, VScroll2}) {
        bar->setRange(0, kScrollMaximum);
        bar->setTracking(false);  // a dragged thumb scrolls the list when released
        bar->setFocusPolicy(Qt::StrongFocus);  // the list's keys go through its scrollbar
    }

    Option1 = Named(new HeadingOption(this), QStringLiteral("Option1"));
    Option1->setGeometry(TwipsRect(2520, 360, 2535, 320));
    Option1->setFont(labelFont);
    Option2 = Named(new HeadingOption(this), QStringLiteral("Option2"));
    Option2->setGeometry(TwipsRect(5040, 360, 255, 320));
    Text4 = Named(new QLineEdit(this), QStringLiteral("Text4"));
    Text4->setGeometry(TwipsRect(5280, 345, 2280, 360));
    Text4->setFont(boxFont);
    Text4->setMaxLength(kNoLengthLimit);
    Text9 = Named(new QLineEdit(this), QStringLiteral("Text9"));
    Text9->hide();
    Label1 = label(QStringLiteral("Label1"), TwipsRect(7560, 360, 2505, 315));
    Label2 = label(QStringLiteral("Label2"), TwipsRect(10080, 360, 2505, 315));
    Label3 = label(QStringLiteral("Label3"), TwipsRect(12600, 360, 2355, 315));
    for (QWidget* heading : {static_cast<QWidget*>(Label6[0]), static_cast<QWidget*>(Label6[1]),
                             static_cast<QWidget*>(Option1), static_cast<QWidget*>(Option2),
                             static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                             static_cast<QWidget*>(Label3)})
        MakeHeading(heading);

    for (int i = 0; i < kSheetLines; ++i) {
        const int top = 660 + 300 * i;
        Label7[i] = label(Indexed("Label7", i), TwipsRect(2520, top, 2500, 300));
        Text1[i] = Named(new QLineEdit(this), Indexed("Text1", i));
        Text1[i]->setGeometry(TwipsRect(5040, top, 2500, 320));
        Text1[i]->setFont(boxFont);
        Text1[i]->setMaxLength(kNoLengthLimit);
        Label8[i] = row(Indexed("Label8", i), TwipsRect(7560, top, 2505, 300));
        Label9[i] = row(Indexed("Label9", i), TwipsRect(10080, top, 2500, 300));
        Label10[i] = row(Indexed("Label10", i), TwipsRect(12600, top, 2355, 300));
    }

    struct Button {
        QPushButton** control;
        const char* name;
        QString caption;
    };
    const std::array<Button, 11> buttons = {{
        {&Command7, "Command7", QStringLiteral("修改")},
        {&Command4, "Command4", QStringLiteral("删除")},
        {&Command6, "Command6", QStringLiteral("存成文本")},
        {&Command15, "Command15", QStringLiteral("打开文本")},
        {&Command13, "Command13", QStringLiteral("全部清空")},
        {&Command9, "Command9", QStringLiteral("清空写作栏")},
        {&Command3, "Command3", QStringLiteral("中华新韵")},
        {&Command12, "Command12", QStringLiteral("平水韵")},
        {&Command1, "Command1", QStringLiteral("判断正误")},
        {&Command5, "Command5", QStringLiteral("存储")},
        {&Command2, "Command2", QStringLiteral("退出")},
    }};
    for (int k = 0; k < static_cast<int>(buttons.size()); ++k) {
        const Button& button = buttons[static_cast<std::size_t>(k)];
        *button.control = Named(new QPushButton(button.caption, this), QLatin1String(button.name));
        (*button.control)->setGeometry(TwipsRect(360 + 1332 * k, kCommandTop, 1200, 330));
        (*button.control)->setFont(boxFont);
    }

    // Tab goes title, lines, then the lists and the search, then the buttons.
    setTabOrder(Text4, Text1[0]);
    for (int i = 1; i < kSheetLines; ++i)
        setTabOrder(Text1[i - 1], Text1[i]);
    setTabOrder(Text1[kSheetLines - 1], VScroll1);
    setTabOrder(VScroll1, patternSearch);
    setTabOrder(patternSearch, VScroll2);
}

void Form2::ConnectControls()
{
    for (int i = 0; i < kSheetLines; ++i) {
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i](const QString& text) {
            const bool wasWritten = !state_.sheet.lines[i].text.trimmed().isEmpty();
            state_.sheet.lines[i].text = text;
            if (wasWritten != !text.trimmed().isEmpty())
                ShowSheet();  // the rows beside it are greyed or not
        });
        Text1[i]->installEventFilter(this);
        Text1[i]->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(Text1[i], &QWidget::customContextMenuRequested, this,
                [this, i](const QPoint& position) { ShowLineBoxMenu(i, Text1[i]->mapToGlobal(position)); });
    }
    connect(Text4, &QLineEdit::textChanged, this, [this](const QString& text) { state_.sheet.title = text; });
    Text4->installEventFilter(this);
    connect(Option2, &QRadioButton::toggled, this, [this](bool lines) {
        state_.sheet.source = lines ? TextSource::Lines : TextSource::ModelText;
        ShowSheet();
    });

    for (int i = 0; i < kWorksListSlots; ++i) {
        connect(Label4[i], &ClickableLabel::clicked, this, [this, i] {
            ChooseSlot(VScroll1, i);
            OpenWorkInSlot(state_, i);
            ShowSheet();
            ShowLists();
        });
    }
    for (int i = 0; i < kPatternListSlots; ++i) {
        connect(Label5[i], &ClickableLabel::clicked, this, [this, i] {
            ChooseSlot(VScroll2, i);
            LayPatternInSlot(state_, i);
            ShowSheet();
            ShowLists();
        });
    }
    connect(Label1, &ClickableLabel::doubleClicked, this, [this] {
        TitleFromPattern(state_.sheet);
        ShowSheet();
    });

    for (QScrollBar* bar : {VScroll1, VScroll2}) {
        connect(bar, &QScrollBar::valueChanged, this, [this, bar](int position) {
            const ListBinding binding = ListOf(bar);
            ScrollList(*binding.list, binding.entries, position);
            ShowLists();
        });
        connect(bar, &QScrollBar::actionTriggered, this, [this, bar](int action) { StepList(bar, action); });
        bar->installEventFilter(this);
    }
    connect(patternSearch, &QLineEdit::textChanged, this, &Form2::SearchPatterns);
    patternSearch->installEventFilter(this);
    for (ClickableLabel* slot : Label4)
        slot->installEventFilter(this);
    for (ClickableLabel* slot : Label5)
        slot->installEventFilter(this);
    for (ClickableLabel* heading : Label6)
        heading->installEventFilter(this);

    connect(Command7, &QPushButton::clicked, this, &Form2::ModifyCommand);
    connect(Command4, &QPushButton::clicked, this, &Form2::DeleteCommand);
    connect(Command6, &QPushButton::clicked, this, &Form2::SaveAsTextCommand);
    connect(Command15, &QPushButton::clicked, this, [this] {
        Q_EMIT textWindowRequested(state_.sheet.title,
                                   BuildWindowText(state_.sheet.title, SheetLineTexts(state_.sheet)));
    });
    connect(Command13, &QPushButton::clicked, this, [this] {
        ClearAll(state_.sheet);
        ShowSheet();
    });
    connect(Command9, &QPushButton::clicked, this, [this] {
        ClearLines(state_.sheet);
        ShowSheet();
    });
    connect(Command3, &QPushButton::clicked, this, [this] { MarkCommand(RhymeSystem::NewRhyme); });
    connect(Command12, &QPushButton::clicked, this, [this] { MarkCommand(RhymeSystem::Pingshui); });
    connect(Command1, &QPushButton::clicked, this, [this] {
        CheckSheet(state_.sheet);
        ShowSheet();
    });
    connect(Command5, &QPushButton::clicked, this, &Form2::StoreCommand);
    connect(AddCommand(QStringLiteral("CommandRecognise"), QStringLiteral("识别格律")), &QPushButton::clicked, this,
            &Form2::RecognisePatternCommand);
    connect(Command2, &QPushButton::clicked, this, [this] { CloseChild(this); });
    CommandJudge = AddCommand(QStringLiteral("CommandJudge"), QStringLiteral("详评"));
    connect(CommandJudge, &QPushButton::clicked, this, &Form2::JudgeCommand);
    candidateOffer_ = new FaultCandidateOffer(
        folders_.shippedDir, [this](int slot) { return slot >= 0 && slot < kSheetLines ? Text1[slot] : nullptr; }, this);
    connect(candidateOffer_, &FaultCandidateOffer::replaced, this, [this](const FaultWish& wish) {
        MarkCommand(wish.system);
        JudgeCommand();
    });
}

void Form2::JudgeCommand()
{
    // With no pattern laid, the one recognised is laid first, as 识别格律 does.
    QString recognition;
    if (!PatternLaid(state_.sheet)) {
        const Result<QString> said = LayRecognisedPattern(state_, folders_.shippedDir);
        if (said.ok() && PatternLaid(state_.sheet)) {
            ShowSheet();
            recognition = *said;
        }
    }
    // The lines and the rows the check writes beside them stay in sight.
    const QRect lines(Text1[0]->mapToGlobal(QPoint(0, 0)),
                      Label10[kSheetLines - 1]->mapToGlobal(QPoint(Label10[kSheetLines - 1]->width(),
                                                                   Label10[kSheetLines - 1]->height())));
    VerdictPanel* panel = VerdictPanel::ShowFor(
        this, lines, folders_.shippedDir, state_.sheet,
        [this](int slot, int column) {
            Text1[slot]->setFocus();
            Text1[slot]->setCursorPosition(column);
        },
        recognition);
    candidateOffer_->attach(panel);
}

void Form2::ShowSheet()
{
    const Sheet& sheet = state_.sheet;
    for (int i = 0; i < kSheetLines; ++i) {
        const SheetLine& line = sheet.lines[i];
        ShowText(Text1[i], line.text);
        Label7[i]->setText(line.modelText);
        // Rows beside a line not written yet read as not yet in play; what
        // the check put there stays as it is.
        const bool unwritten = sheet.source == TextSource::Lines && line.text.trimmed().isEmpty();
        for (CellRowLabel* cells : {Label8[i], Label9[i], Label10[i]})
            cells->setFaded(unwritten);
        Label8[i]->setText(line.pattern);
        Label9[i]->setText(line.tones);
        Label10[i]->setText(line.result);
    }
    ShowText(Text4, sheet.title);
    Text9->setText(QString::number(sheet.currentWork));
    ShowHeading(Label1, sheet.patternHeading);
    ShowHeading(Label2, sheet.toneHeading);
    ShowHeading(Label3, sheet.resultHeading);
    ShowOptionCaption(Option1, sheet.patternHeading);
    (sheet.source == TextSource::Lines ? Option2 : Option1)->setChecked(true);
}

void Form2::ShowLists()
{
    const int worksChosenSlot =
        VScroll1->hasFocus() ? ChosenSlot({worksChosen_, state_.worksList.firstShown}, kWorksListSlots) : -1;
    for (int i = 0; i < kWorksListSlots; ++i) {
        const bool open = state_.worksList.firstShown + i == state_.sheet.currentWork
                          && state_.works.holds(state_.sheet.currentWork);
        ShowListSlot(Label4[i], state_.worksList.texts[i], open, i == worksChosenSlot);
    }
    const int patternChosenSlot =
        VScroll2->hasFocus() ? ChosenSlot({patternChosen_, state_.patternList.firstShown}, kPatternListSlots) : -1;
    for (int i = 0; i < kPatternListSlots; ++i)
        ShowListSlot(Label5[i], state_.patternList.texts[i], false, i == patternChosenSlot);
}

void Form2::ShowWorksListFromStart()
{
    RedrawWorksList(state_);
    const QSignalBlocker quiet(VScroll1);
    VScroll1->setValue(0);
    ShowLists();
}

void Form2::RecognisePatternCommand()
{
    const Result<QString> said = LayRecognisedPattern(state_, folders_.shippedDir);
    ShowSheet();
    Report(said.ok() ? *said : said.error());
}

void Form2::Report(const QString& text)
{
    CurrentDialogs().Report(this, text);
}

void Form2::ModifyCommand()
{
    if (const QString refusal = ModifyRefusal(state_.sheet, state_.works); !refusal.isEmpty())
        return Report(refusal);
    if (!CurrentDialogs().Ask(this, ModifyQuestion(state_.sheet, state_.works), Dialogs::Preselect::No))
        return;
    const Result<void> modified = ModifyWork(state_.sheet, state_.works, folders_.userDir);
    if (modified.ok())
        KeepWriting(state_);
    ShowWorksListFromStart();
    if (!modified.ok())
        Report(modified.error());
}

void Form2::DeleteCommand()
{
    if (const QString refusal = DeleteRefusal(state_.sheet, state_.works); !refusal.isEmpty())
        return Report(refusal);
    if (!CurrentDialogs().Ask(this, DeleteQuestion(state_.sheet, state_.works), Dialogs::Preselect::No))
        return;
    const Result<void> deleted = DeleteWork(state_.sheet, state_.works, folders_.userDir);
    ShowWorksListFromStart();
    ShowSheet();
    Report(deleted.ok() ? kDeletedReport : deleted.error());
}

void Form2::StoreCommand()
{
    if (!CanStoreWork(state_.sheet) || !CurrentDialogs().Ask(this, kStoreQuestion))
        return;
    const Result<void> stored = StoreWork(state_.sheet, state_.works, folders_.userDir);
    if (stored.ok())
        KeepWriting(state_);
    ShowWorksListFromStart();
    ShowSheet();
    Report(stored.ok() ? kStoredReport : stored.error());
}

void Form2::MarkCommand(RhymeSystem system)
{
    const Result<void> marked = MarkSheet(state_.sheet, system, folders_.shippedDir);
    ShowSheet();
    if (!marked.ok())
        Report(marked.error());
}

void Form2::SaveAsTextCommand()
{
    const Result<void> saved = SaveSheetAsText(state_.sheet.title, SheetLineTexts(state_.sheet), folders_.userDir);
    Report(saved.ok() ? TextSavedReport(state_.sheet.title, folders_.userDir) : saved.error());
}

Form2::ListBinding Form2::ListOf(QObject* control)
{
    const bool works = control == VScroll1 || std::find(Label4.begin(), Label4.end(), control) != Label4.end();
    if (works)
        return {VScroll1, &state_.worksList, state_.works.titles(), &worksChosen_};
    return {VScroll2, &state_.patternList, PatternViewNames(state_), &patternChosen_};
}

// The lists take the wheel anywhere over their slots, headings and gaps.
std::optional<Form2::ListBinding> Form2::ListAt(QPoint position)
{
    if (TwipsRect(360, 360, 2055, 3375).contains(position))
        return ListOf(VScroll1);
    if (TwipsRect(360, 3960, 2055, 5055).contains(position))
        return ListOf(VScroll2);
    return std::nullopt;
}

void Form2::ScrollListTo(QScrollBar* bar, qsizetype firstShown)
{
    const ListBinding binding = ListOf(bar);
    const qsizetype count = binding.entries.size();
    bar->setValue(PositionShowing(count, std::clamp<qsizetype>(firstShown, 0, count)));
}

// The arrows move a list by one slot and the track by a page of slots.
void Form2::StepList(QScrollBar* bar, int action)
{
    ListStep step{};
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: step = ListStep::Down; break;
    case QAbstractSlider::SliderSingleStepSub: step = ListStep::Up; break;
    case QAbstractSlider::SliderPageStepAdd: step = ListStep::PageDown; break;
    case QAbstractSlider::SliderPageStepSub: step = ListStep::PageUp; break;
    default: return;
    }
    const ListBinding binding = ListOf(bar);
    const qsizetype count = binding.entries.size();
    bar->setSliderPosition(
        PositionShowing(count, FirstShownAfterStep(binding.list->firstShown, step, count, binding.list->slotCount)));
}

void Form2::TurnWheel(const ListBinding& binding, int angleDelta)
{
    const int notches = wheel_.Take(angleDelta);
    if (notches == 0)
        return;
    ScrollListTo(binding.bar, FirstShownAfterWheel(binding.list->firstShown, notches, binding.entries.size(),
                                                   binding.list->slotCount));
}

void Form2::wheelEvent(QWheelEvent* event)
{
    const std::optional<ListBinding> binding = ListAt(event->position().toPoint());
    if (!binding)
        return QWidget::wheelEvent(event);
    TurnWheel(*binding, event->angleDelta().y());
}

void Form2::ChooseSlot(QScrollBar* bar, int slot)
{
    const ListBinding binding = ListOf(bar);
    const qsizetype position = binding.list->firstShown + slot;
    *binding.chosen = position < binding.entries.size() ? position : -1;
    bar->setFocus(Qt::MouseFocusReason);
}

// Arrow and page keys move the chosen entry of a focused list, which follows
// it; Enter opens the chosen work or lays the chosen pattern.
bool Form2::ListKey(QScrollBar* bar, const QKeyEvent* key)
{
    const ListBinding binding = ListOf(bar);
    const ListChoice current{*binding.chosen, binding.list->firstShown};
    if (IsEnter(key)) {
        const int slot = ChosenSlot(current, binding.list->slotCount);
        if (slot < 0)
            return true;
        if (bar == VScroll1)
            OpenWorkInSlot(state_, slot);
        else
            LayPatternInSlot(state_, slot);
        ShowSheet();
        ShowLists();
        return true;
    }
    const std::optional<ListStep> step = StepOfKey(key->key());
    if (!step)
        return false;
    const ListChoice next = StepChoice(current, *step, binding.entries.size(), binding.list->slotCount);
    *binding.chosen = next.chosen;
    if (next.firstShown != binding.list->firstShown)
        ScrollListTo(bar, next.firstShown);
    ShowLists();
    return true;
}

// The keys are read when the search is first wanted (about a tenth of a
// second with the shipped data), so opening the window costs nothing more.
PatternSearch& Form2::Searcher()
{
    if (!patternSearch_)
        patternSearch_.emplace(PatternSearchKeysOf(state_.patterns, PatternKeySourcesIn(folders_.shippedDir)));
    return *patternSearch_;
}

void Form2::SearchPatterns(const QString& query)
{
    ShowPatternView(state_, Searcher().Find(query));
    patternChosen_ = -1;
    const QSignalBlocker quiet(VScroll2);
    VScroll2->setValue(0);
    ShowLists();
}

// Enter lays the first pattern found, Esc clears the search, Down goes on
// into the list.
bool Form2::SearchKey(const QKeyEvent* key)
{
    if (IsEnter(key)) {
        if (!state_.patternView.isEmpty()) {
            LayPatternInView(state_, 0);
            ShowSheet();
        }
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        patternSearch->clear();
        return true;
    }
    if (key->key() == Qt::Key_Down) {
        patternChosen_ = -1;
        VScroll2->setFocus(Qt::TabFocusReason);
        return ListKey(VScroll2, key);
    }
    return false;
}

// Enter and Down go to the next line, Up to the line before, as on paper.
bool Form2::LineBoxKey(int line, const QKeyEvent* key)
{
    if (key->matches(QKeySequence::Paste))
        return PasteIntoLine(line, QApplication::clipboard()->text());
    int next = line;
    if (IsEnter(key) || key->key() == Qt::Key_Down)
        next = line + 1;
    else if (key->key() == Qt::Key_Up)
        next = line - 1;
    else
        return false;
    if (next >= 0 && next < kSheetLines) {
        Text1[next]->setFocus(Qt::OtherFocusReason);
        Text1[next]->setCursorPosition(std::min(Text1[line]->cursorPosition(), int(Text1[next]->text().size())));
    } else if (next < 0) {
        Text4->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

// A poem pasted whole fills the lines from this one on, a sentence to a line;
// a single sentence is pasted as any box pastes it.
bool Form2::PasteIntoLine(int line, const QString& text)
{
    if (PastedLines(text).size() < 2)
        return false;
    QLineEdit* box = Text1[line];
    const int start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    const int end = box->hasSelectedText() ? box->selectionEnd() : start;
    const PastedPlace place = PasteIntoLines(state_.sheet, line, start, end, text);
    ShowSheet();
    Text1[place.line]->setFocus(Qt::OtherFocusReason);
    Text1[place.line]->setCursorPosition(place.cursor);
    return true;
}

void Form2::ShowLineBoxMenu(int line, const QPoint& globalPosition)
{
    QMenu* menu = Text1[line]->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this, line] {
            if (!PasteIntoLine(line, QApplication::clipboard()->text()))
                Text1[line]->paste();
        });
    }
    menu->popup(globalPosition);
}

bool Form2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        // Over a list's controls the wheel scrolls the list, not the control.
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const std::optional<ListBinding> binding =
            ListAt(static_cast<QWidget*>(watched)->mapTo(this, wheel->position().toPoint()));
        if (!binding)
            return QWidget::eventFilter(watched, event);
        TurnWheel(*binding, wheel->angleDelta().y());
        return true;
    }
    if (event->type() == QEvent::FocusIn && watched == patternSearch)
        Searcher();
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        if (watched == VScroll1 || watched == VScroll2)
            ShowLists();
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == VScroll1 || watched == VScroll2)
        return ListKey(static_cast<QScrollBar*>(watched), key);
    if (watched == patternSearch)
        return SearchKey(key);
    if (watched == Text4 && (IsEnter(key) || key->key() == Qt::Key_Down)) {
        Text1[0]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (const auto line = std::find(Text1.begin(), Text1.end(), watched); line != Text1.end())
        return LineBoxKey(static_cast<int>(line - Text1.begin()), key);
    return QWidget::eventFilter(watched, event);
}

// Closing by "退出", the close box or with the program asks before writing
// that was never stored is lost; No keeps the window.
void Form2::closeEvent(QCloseEvent* event)
{
    if (WritingWouldBeLost(state_.sheet, state_.lastKept)
        && !CurrentDialogs().Ask(this, kCloseQuestion, Dialogs::Preselect::No)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void Form2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const QStringList problems = std::exchange(openingProblems_, {});
    for (const QString& problem : problems)
        Report(problem);
}

}  // namespace yinjian
