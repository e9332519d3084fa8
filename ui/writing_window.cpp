#include "ui/writing_window.h"

#include "check/check.h"
#include "check/marking.h"
#include "ui/cell_row_label.h"
#include "ui/command_bar.h"
#include "ui/dialogs.h"
#include "ui/fault_candidate_offer.h"
#include "ui/list_keys.h"
#include "ui/main_window.h"
#include "ui/pattern_search_box.h"
#include "ui/pictures.h"
#include "ui/slot_list.h"
#include "ui/twips.h"
#include "ui/verdict_panel.h"
#include "writing/check_refusal.h"
#include "writing/pasted_lines.h"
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
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>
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
// The 详评 pane: wide enough beside the sheet on a 1280-pixel screen, never
// narrower than its verdict can be read.
constexpr int kPanelWidth = 300;
constexpr int kNarrowestPanel = 200;
// The least of the sheet kept in sight above the commands on any screen.
constexpr int kSmallestSheetView = 120;
const QString kSettingsOrganisation = QStringLiteral("yinjian");
const QString kSettingsApplication = QStringLiteral("yinjian");
const QString kPanelOpenKey = QStringLiteral("writing/verdictPaneOpen");
const QString kPanelWidthKey = QStringLiteral("writing/verdictPaneWidth");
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

WritingWindow::WritingWindow(DataFolders folders, QWidget* parent)
    : PaperWindow(parent), folders_(std::move(folders))
{
    setWindowTitle(QStringLiteral("古典诗词写作"));
    setWindowIcon(QIcon(SealPicture(QSize(32, 32))));
    CreateFrame();
    CreateListControls();
    CreateHeadings();
    CreateSheetRows();
    CreateCommandButtons();
    SetTabOrder();
    openingProblems_ = OpenWritingWindow(state_, folders_.userDir);
    ShowSheet();
    ShowLists();
    ConnectLineBoxes();
    ConnectLists();
    ConnectCommands();
    ConnectCandidateOffer();
    if (QSettings(kSettingsOrganisation, kSettingsApplication).value(kPanelOpenKey, false).toBool())
        ShowPanel();
    titleEdit->setFocus();
}

QSize WritingWindow::sizeHint() const
{
    QSize size(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));
    if (panel_ != nullptr && !panel_->isHidden())
        size.rwidth() += splitter_->handleWidth() + panelWidthWanted_;
    return size;
}

// Small enough for any screen: the sheet scrolls and the commands narrow.
QSize WritingWindow::minimumSizeHint() const
{
    return {commands_->minimumSizeHint().width(), commands_->sizeHint().height() + kSmallestSheetView};
}

QPushButton* WritingWindow::AddCommand(const QString& name, const QString& caption)
{
    if (extraCommands_ == kCommonRhymeColumn)
        ++extraCommands_;
    Q_ASSERT(extraCommands_ < kExtraCommandSlots);
    return commands_->Add(name, caption,
                          QRect(360 + 1332 * extraCommands_++, kExtraCommandTop - kCommandTop, 1200, 330));
}

// The sheet and the command rows in one column, the 详评 pane beside it.
void WritingWindow::CreateFrame()
{
    splitter_ = Named(new QSplitter(Qt::Horizontal, this), QStringLiteral("sheetAndVerdict"));
    splitter_->setChildrenCollapsible(false);
    auto* column = new QWidget(splitter_);
    sheetView_ = Named(new QScrollArea(column), QStringLiteral("sheetView"));
    sheetView_->setFrameShape(QFrame::NoFrame);
    sheetView_->viewport()->setAutoFillBackground(false);
    sheet_ = Named(new QWidget, QStringLiteral("sheet"));
    sheet_->setFixedSize(TwipsToPixels(kWidthTwips), TwipsToPixels(kCommandTop));
    sheet_->installEventFilter(this);
    sheetView_->setWidget(sheet_);
    sheet_->setAutoFillBackground(false);  // the window's paper shows through
    commands_ = new CommandBar(kWidthTwips, kHeightTwips - kCommandTop, kBoxPoints, column);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    columnLayout->addWidget(sheetView_, 1);
    columnLayout->addWidget(commands_);
    splitter_->addWidget(column);
    splitter_->setStretchFactor(0, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_);
}

ClickableLabel* WritingWindow::Label(const QString& name, const QRect& place, const QString& caption)
{
    auto* created = Named(new ClickableLabel(caption, sheet_), name);
    created->setGeometry(place);
    created->setFont(SongTi(kLabelPoints));
    return created;
}

void WritingWindow::CreateListControls()
{
    listHeadings[0] = Label(Indexed("Label6", 0), TwipsRect(360, 360, 2055, 255), QStringLiteral("作品"));
    QList<QRect> worksPlaces;
    for (int i = 0; i < kWorksListSlots; ++i)
        worksPlaces.append(TwipsRect(360, 720 + 306 * i, 1700, 255));
    worksList_ = CreateSlotList("Label4", worksPlaces, TwipsRect(360, 360, 2055, 3375), worksScroll, state_.worksList,
                                [this] { return state_.works.titles(); });
    worksScroll->setObjectName(QStringLiteral("VScroll1"));
    worksScroll->setGeometry(TwipsRect(2160, 720, 255, 3015));
    // The heading leaves the rest of its row to the search box.
    listHeadings[1] = Label(Indexed("Label6", 1), TwipsRect(360, 3960, 555, 255), QStringLiteral("词牌"));
    patternSearchEdit = new PatternSearchBox(sheet_, QStringLiteral("查找词牌"), QStringLiteral("选用"));
    patternSearchEdit->setGeometry(TwipsRect(945, 3930, 1470, 315));
    patternSearchEdit->setFont(SongTi(kBoxPoints));
    QList<QRect> patternPlaces;
    for (int i = 0; i < kPatternListSlots; ++i)
        patternPlaces.append(TwipsRect(360, 4320 + 317 * i, 1700, 255));
    patternList_ = CreateSlotList("Label5", patternPlaces, TwipsRect(360, 3960, 2055, 5055), patternScroll,
                                  state_.patternList, [this] { return PatternViewNames(state_); });
    patternScroll->setObjectName(QStringLiteral("VScroll2"));
    patternScroll->setGeometry(TwipsRect(2160, 4320, 255, 4695));
    patternSearchEdit->setListBelow(patternList_);
    for (int i = 0; i < kWorksListSlots; ++i)
        worksSlots[i] = worksList_->slotAt(i);
    for (int i = 0; i < kPatternListSlots; ++i)
        patternSlots[i] = patternList_->slotAt(i);
}

// A list's slots, and its scrollbar, which holds its keys; the list takes
// the wheel anywhere over wheelArea (its slots, heading and gaps).
SlotList* WritingWindow::CreateSlotList(const char* slotName, const QList<QRect>& places, const QRect& wheelArea,
                                        QScrollBar*& bar, ScrollingList& list, std::function<QStringList()> entries)
{
    const auto scrollTo = [entries, &bar](qsizetype firstShown) {
        const qsizetype count = entries().size();
        bar->setValue(PositionShowing(count, std::clamp<qsizetype>(firstShown, 0, count)));
    };
    auto* created = new SlotList(sheet_, QString::fromLatin1(slotName), places, wheelArea,
                                 {.count = [entries] { return entries().size(); },
                                  .firstShown = [&list] { return list.firstShown; },
                                  .scrollTo = scrollTo});
    for (int i = 0; i < created->slotCount(); ++i)
        created->slotAt(i)->setFont(SongTi(kLabelPoints));
    bar = new QScrollBar(Qt::Vertical, sheet_);
    bar->setRange(0, kScrollMaximum);
    bar->setTracking(false);  // a dragged thumb scrolls the list when released
    created->setKeyHolder(bar);
    connect(bar, &QScrollBar::valueChanged, this, [this, &list, entries](int position) {
        ScrollList(list, entries(), position);
        ShowLists();
    });
    connect(bar, &QScrollBar::actionTriggered, this,
            [this, bar, &list, entries](int action) { StepList(bar, list, entries().size(), action); });
    connect(created, &SlotList::redrawWanted, this, &WritingWindow::ShowLists);
    return created;
}

void WritingWindow::CreateHeadings()
{
    modelTextOption = Named(new HeadingOption(sheet_), QStringLiteral("Option1"));
    modelTextOption->setGeometry(TwipsRect(2520, 360, 2535, 320));
    modelTextOption->setFont(SongTi(kLabelPoints));
    linesOption = Named(new HeadingOption(sheet_), QStringLiteral("Option2"));
    linesOption->setGeometry(TwipsRect(5040, 360, 255, 320));
    titleEdit = Named(new QLineEdit(sheet_), QStringLiteral("Text4"));
    titleEdit->setGeometry(TwipsRect(5280, 345, 2280, 360));
    titleEdit->setFont(SongTi(kBoxPoints));
    titleEdit->setMaxLength(kNoLengthLimit);
    workIndexEdit = Named(new QLineEdit(sheet_), QStringLiteral("Text9"));
    workIndexEdit->hide();
    patternHeading = Label(QStringLiteral("Label1"), TwipsRect(7560, 360, 2505, 315));
    toneHeading = Label(QStringLiteral("Label2"), TwipsRect(10080, 360, 2505, 315));
    resultHeading = Label(QStringLiteral("Label3"), TwipsRect(12600, 360, 2355, 315));
    for (QWidget* heading : std::initializer_list<QWidget*>{listHeadings[0], listHeadings[1], modelTextOption,
                                                            linesOption, patternHeading, toneHeading, resultHeading})
        MakeHeading(heading);
}

void WritingWindow::CreateSheetRows()
{
    const auto row = [this](const QString& name, const QRect& place) {
        auto* created = Named(new CellRowLabel(sheet_), name);
        created->setGeometry(place);
        created->setFont(SongTi(kLabelPoints));
        return created;
    };
    for (int i = 0; i < kSheetLines; ++i) {
        const int top = 660 + 300 * i;
        modelTextRows[i] = Label(Indexed("Label7", i), TwipsRect(2520, top, 2500, 300));
        linesEdit[i] = Named(new QLineEdit(sheet_), Indexed("Text1", i));
        linesEdit[i]->setGeometry(TwipsRect(5040, top, 2500, 320));
        linesEdit[i]->setFont(SongTi(kBoxPoints));
        linesEdit[i]->setMaxLength(kNoLengthLimit);
        patternRows[i] = row(Indexed("Label8", i), TwipsRect(7560, top, 2505, 300));
        toneRows[i] = row(Indexed("Label9", i), TwipsRect(10080, top, 2500, 300));
        resultRows[i] = row(Indexed("Label10", i), TwipsRect(12600, top, 2355, 300));
    }
}

void WritingWindow::CreateCommandButtons()
{
    struct Button {
        QPushButton** control;
        const char* name;
        QString caption;
    };
    const std::array<Button, 11> buttons = {{
        {&modifyButton, "Command7", QStringLiteral("修改")},
        {&deleteButton, "Command4", QStringLiteral("删除")},
        {&saveAsTextButton, "Command6", QStringLiteral("存成文本")},
        {&openTextButton, "Command15", QStringLiteral("打开文本")},
        {&clearAllButton, "Command13", QStringLiteral("全部清空")},
        {&clearLinesButton, "Command9", QStringLiteral("清空写作栏")},
        {&newRhymeButton, "Command3", QStringLiteral("中华新韵")},
        {&pingshuiButton, "Command12", QStringLiteral("平水韵")},
        {&checkButton, "Command1", QStringLiteral("判断正误")},
        {&storeButton, "Command5", QStringLiteral("存储")},
        {&exitButton, "Command2", QStringLiteral("退出")},
    }};
    for (int k = 0; k < static_cast<int>(buttons.size()); ++k) {
        const Button& button = buttons[static_cast<std::size_t>(k)];
        *button.control = commands_->Add(QLatin1String(button.name), button.caption, QRect(360 + 1332 * k, 0, 1200, 330));
    }
    recogniseButton = AddCommand(QStringLiteral("CommandRecognise"), QStringLiteral("识别格律"));
    judgeButton = AddCommand(QStringLiteral("CommandJudge"), QStringLiteral("详评"));
    // The third rhyme book stands below 中华新韵; the first row keeps its eleven.
    commonRhymeButton = commands_->Add(QStringLiteral("CommandCommonRhyme"), QStringLiteral("通韵"),
                                       QRect(360 + 1332 * kCommonRhymeColumn, kExtraCommandTop - kCommandTop, 1200, 330));
    commonRhymeButton->setToolTip(QStringLiteral("按中华通韵标出平仄和韵部"));
}

// Tab goes title, lines, then the lists and the search, then the buttons.
void WritingWindow::SetTabOrder()
{
    setTabOrder(titleEdit, linesEdit[0]);
    for (int i = 1; i < kSheetLines; ++i)
        setTabOrder(linesEdit[i - 1], linesEdit[i]);
    setTabOrder(linesEdit[kSheetLines - 1], worksScroll);
    setTabOrder(worksScroll, patternSearchEdit);
    setTabOrder(patternSearchEdit, patternScroll);
    setTabOrder(patternScroll, modifyButton);
}

void WritingWindow::ConnectLineBoxes()
{
    for (int i = 0; i < kSheetLines; ++i) {
        connect(linesEdit[i], &QLineEdit::textChanged, this, [this, i](const QString& text) {
            const bool wasWritten = !state_.sheet.lines[i].text.trimmed().isEmpty();
            state_.sheet.lines[i].text = text;
            if (wasWritten != !text.trimmed().isEmpty())
                ShowSheet();  // the rows beside it are greyed or not
            else
                SheetChanged();
        });
        linesEdit[i]->installEventFilter(this);
        linesEdit[i]->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(linesEdit[i], &QWidget::customContextMenuRequested, this,
                [this, i](const QPoint& position) { ShowLineBoxMenu(i, linesEdit[i]->mapToGlobal(position)); });
    }
    // Only what the user writes: the box shows an untitled sheet's title as
    // its placeholder, and that empty text is no title of the user's.
    connect(titleEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        state_.sheet.title = text;
        titleEdit->setPlaceholderText(QString());
    });
    titleEdit->installEventFilter(this);
    connect(linesOption, &QRadioButton::toggled, this, [this](bool lines) {
        state_.sheet.source = lines ? TextSource::Lines : TextSource::ModelText;
        ShowSheet();
    });
    connect(patternHeading, &ClickableLabel::doubleClicked, this, [this] {
        TitleFromPattern(state_.sheet);
        ShowSheet();
    });
}

void WritingWindow::ConnectLists()
{
    connect(worksList_, &SlotList::slotClicked, this, &WritingWindow::OpenWorkInList);
    connect(worksList_, &SlotList::slotOpened, this, &WritingWindow::OpenWorkInList);
    connect(patternList_, &SlotList::slotClicked, this, &WritingWindow::LayPatternInList);
    connect(patternList_, &SlotList::slotOpened, this, &WritingWindow::LayPatternInList);
    connect(patternSearchEdit, &QLineEdit::textChanged, this, &WritingWindow::SearchPatterns);
    connect(patternSearchEdit, &PatternSearchBox::searchWanted, this,
            [this] { PreparePatternSearch(state_, folders_.shippedDir); });
    connect(patternSearchEdit, &PatternSearchBox::firstChosen, this, &WritingWindow::LayFirstFound);
    patternSearchEdit->installEventFilter(this);  // for the wheel over it
    for (ClickableLabel* heading : listHeadings)
        heading->installEventFilter(this);
}

void WritingWindow::ConnectCommands()
{
    connect(modifyButton, &QPushButton::clicked, this, &WritingWindow::ModifyCommand);
    connect(deleteButton, &QPushButton::clicked, this, &WritingWindow::DeleteCommand);
    connect(saveAsTextButton, &QPushButton::clicked, this, &WritingWindow::SaveAsTextCommand);
    connect(openTextButton, &QPushButton::clicked, this, [this] {
        Q_EMIT textWindowRequested(state_.sheet.title,
                                   BuildWindowText(state_.sheet.title, SheetLineTexts(state_.sheet)));
    });
    connect(clearAllButton, &QPushButton::clicked, this, [this] {
        if (!MayReplaceWriting(kClearQuestion))
            return;
        ClearAll(state_.sheet);
        ShowSheet();
    });
    connect(clearLinesButton, &QPushButton::clicked, this, [this] {
        if (!MayReplaceWriting(kClearQuestion))
            return;
        ClearLines(state_.sheet);
        ShowSheet();
    });
    connect(newRhymeButton, &QPushButton::clicked, this, [this] { MarkCommand(RhymeSystem::NewRhyme); });
    connect(pingshuiButton, &QPushButton::clicked, this, [this] { MarkCommand(RhymeSystem::Pingshui); });
    connect(checkButton, &QPushButton::clicked, this, &WritingWindow::CheckCommand);
    connect(commonRhymeButton, &QPushButton::clicked, this, [this] { MarkCommand(RhymeSystem::CommonRhyme); });
    connect(storeButton, &QPushButton::clicked, this, &WritingWindow::StoreCommand);
    connect(exitButton, &QPushButton::clicked, this, [this] { CloseChild(this); });
    connect(recogniseButton, &QPushButton::clicked, this, &WritingWindow::RecognisePatternCommand);
    connect(judgeButton, &QPushButton::clicked, this, &WritingWindow::JudgeCommand);
}

void WritingWindow::ConnectCandidateOffer()
{
    candidateOffer_ = new FaultCandidateOffer(
        folders_.shippedDir,
        [this](int slot) { return slot >= 0 && slot < kSheetLines ? linesEdit[slot] : nullptr; }, this);
    connect(candidateOffer_, &FaultCandidateOffer::replaced, this, [this](const FaultWish& wish) {
        MarkCommand(wish.system);
        JudgeCommand();
    });
}

void WritingWindow::JudgeCommand()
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
    ShowPanel();
    panel_->judge(state_.sheet, recognition);
}

// The pane takes its room beside the sheet, as wide as it was last time.
void WritingWindow::ShowPanel()
{
    if (panel_ == nullptr) {
        panel_ = new VerdictPanel(folders_.shippedDir);
        splitter_->addWidget(panel_);
        splitter_->setStretchFactor(1, 0);
        panel_->hide();  // shown below, as a pane opening
        connect(panel_, &VerdictPanel::lineChosen, this, [this](int slot, int column) {
            linesEdit[slot]->setFocus();
            linesEdit[slot]->setCursorPosition(column);
        });
        connect(panel_, &VerdictPanel::closeRequested, this, &WritingWindow::ClosePanel);
        candidateOffer_->attach(panel_);
    }
    if (!panel_->isHidden())
        return;
    QSettings settings(kSettingsOrganisation, kSettingsApplication);
    settings.setValue(kPanelOpenKey, true);
    const int remembered = settings.value(kPanelWidthKey, 0).toInt();
    panelWidthWanted_ = std::max(remembered, kPanelWidth);
    splitter_->setSizes({TwipsToPixels(kWidthTwips), panelWidthWanted_});
    panel_->show();
    Q_EMIT sizeWanted();
    layout()->activate();
    // The sheet keeps its native width while the pane can have its least.
    const int room = splitter_->width() - splitter_->handleWidth();
    const int sheet = std::min(TwipsToPixels(kWidthTwips), room - std::max(remembered, kNarrowestPanel));
    splitter_->setSizes({sheet, room - sheet});
    panel_->follow(state_.sheet);
}

void WritingWindow::ClosePanel()
{
    if (panel_ == nullptr || panel_->isHidden())
        return;
    QSettings settings(kSettingsOrganisation, kSettingsApplication);
    settings.setValue(kPanelWidthKey, panel_->width());
    settings.setValue(kPanelOpenKey, false);
    panel_->hide();
    Q_EMIT sizeWanted();
}

// The pane follows every change of the lines, the pattern or the marks: the
// judgement of a full sheet costs well under a millisecond.
void WritingWindow::SheetChanged()
{
    if (panel_ != nullptr && !panel_->isHidden())
        panel_->follow(state_.sheet);
}

void WritingWindow::CheckCommand()
{
    if (const QString refusal = CheckRefusal(state_.sheet); !refusal.isEmpty())
        return Report(refusal);
    CheckSheet(state_.sheet);
    ShowSheet();
}

void WritingWindow::ShowSheet()
{
    const Sheet& sheet = state_.sheet;
    for (int i = 0; i < kSheetLines; ++i) {
        const SheetLine& line = sheet.lines[i];
        ShowText(linesEdit[i], line.text);
        modelTextRows[i]->setText(line.modelText);
        // Rows beside a line not written yet read as not yet in play; what
        // the check put there stays as it is.
        const bool unwritten = sheet.source == TextSource::Lines && line.text.trimmed().isEmpty();
        for (CellRowLabel* cells : {patternRows[i], toneRows[i], resultRows[i]})
            cells->setFaded(unwritten);
        patternRows[i]->setText(line.pattern);
        toneRows[i]->setText(line.tones);
        resultRows[i]->setText(line.result);
    }
    // Typing replaces "标题未定" rather than adding to it; the sheet keeps
    // it as the title of a work stored untitled.
    ShowText(titleEdit, sheet.title == kUntitled ? QString() : sheet.title);
    titleEdit->setPlaceholderText(sheet.title == kUntitled ? kUntitled : QString());
    workIndexEdit->setText(QString::number(sheet.currentWork));
    ShowHeading(patternHeading, sheet.patternHeading);
    ShowHeading(toneHeading, sheet.toneHeading);
    ShowHeading(resultHeading, sheet.resultHeading);
    ShowOptionCaption(modelTextOption, sheet.patternHeading);
    (sheet.source == TextSource::Lines ? linesOption : modelTextOption)->setChecked(true);
    SheetChanged();
}

void WritingWindow::ShowLists()
{
    const int worksChosenSlot = worksList_->highlightedSlot();
    for (int i = 0; i < kWorksListSlots; ++i) {
        const bool open = state_.worksList.firstShown + i == state_.sheet.currentWork
                          && state_.works.holds(state_.sheet.currentWork);
        ShowListSlot(worksSlots[i], state_.worksList.texts[i], open, i == worksChosenSlot);
    }
    const int patternChosenSlot = patternList_->highlightedSlot();
    for (int i = 0; i < kPatternListSlots; ++i)
        ShowListSlot(patternSlots[i], state_.patternList.texts[i], false, i == patternChosenSlot);
}

void WritingWindow::ShowWorksListFromStart()
{
    RedrawWorksList(state_);
    const QSignalBlocker quiet(worksScroll);
    worksScroll->setValue(0);
    ShowLists();
}

void WritingWindow::RecognisePatternCommand()
{
    const Result<QString> said = LayRecognisedPattern(state_, folders_.shippedDir);
    ShowSheet();
    Report(said.ok() ? *said : said.error());
}

void WritingWindow::Report(const QString& text)
{
    CurrentDialogs().Report(this, text);
}

bool WritingWindow::MayReplaceWriting(const QString& question)
{
    return !WritingWouldBeLost(state_.sheet, state_.lastKept)
           || CurrentDialogs().Ask(this, question, Dialogs::Preselect::No);
}

void WritingWindow::ModifyCommand()
{
    if (const QString refusal = ModifyRefusal(state_.sheet, state_.works); !refusal.isEmpty())
        return Report(refusal);
    if (!CurrentDialogs().Ask(this, ModifyQuestion(state_.sheet), Dialogs::Preselect::No))
        return;
    const Result<void> modified = ModifyWork(state_.sheet, state_.works, folders_.userDir);
    if (modified.ok())
        KeepWriting(state_);
    ShowWorksListFromStart();
    if (!modified.ok())
        Report(modified.error());
}

void WritingWindow::DeleteCommand()
{
    if (const QString refusal = DeleteRefusal(state_.sheet, state_.works); !refusal.isEmpty())
        return Report(refusal);
    if (!CurrentDialogs().Ask(this, DeleteQuestion(state_.sheet), Dialogs::Preselect::No))
        return;
    const Result<void> deleted = DeleteWork(state_.sheet, state_.works, folders_.userDir);
    ShowWorksListFromStart();
    ShowSheet();
    Report(deleted.ok() ? kDeletedReport : deleted.error());
}

void WritingWindow::StoreCommand()
{
    if (!CanStoreWork(state_.sheet) || !CurrentDialogs().Ask(this, StoreQuestion(state_.sheet)))
        return;
    const Result<void> stored = StoreWork(state_.sheet, state_.works, folders_.userDir);
    if (stored.ok())
        KeepWriting(state_);
    ShowWorksListFromStart();
    ShowSheet();
    Report(stored.ok() ? kStoredReport : stored.error());
}

void WritingWindow::MarkCommand(RhymeSystem system)
{
    const Result<void> marked = MarkSheet(state_.sheet, system, folders_.shippedDir);
    ShowSheet();
    if (!marked.ok())
        Report(marked.error());
}

void WritingWindow::SaveAsTextCommand()
{
    const Result<void> saved = SaveSheetAsText(state_.sheet.title, SheetLineTexts(state_.sheet), folders_.userDir);
    Report(saved.ok() ? TextSavedReport(state_.sheet.title, folders_.userDir) : saved.error());
}

void WritingWindow::OpenWorkInList(int slot)
{
    if (!MayReplaceWriting(kOpenWorkQuestion))
        return;
    OpenWorkInSlot(state_, slot);
    ShowSheet();
    ShowLists();
}

void WritingWindow::LayPatternInList(int slot)
{
    LayPatternInSlot(state_, slot);
    ShowSheet();
    ShowLists();
}

void WritingWindow::StepList(QScrollBar* bar, const ScrollingList& list, qsizetype count, int action)
{
    ListStep step{};
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: step = ListStep::Down; break;
    case QAbstractSlider::SliderSingleStepSub: step = ListStep::Up; break;
    case QAbstractSlider::SliderPageStepAdd: step = ListStep::PageDown; break;
    case QAbstractSlider::SliderPageStepSub: step = ListStep::PageUp; break;
    default: return;
    }
    bar->setSliderPosition(PositionShowing(count, FirstShownAfterStep(list.firstShown, step, count, list.slotCount)));
}

void WritingWindow::SearchPatterns(const QString& query)
{
    FindPatterns(state_, query, folders_.shippedDir);
    patternList_->forgetChoice();
    const QSignalBlocker quiet(patternScroll);
    patternScroll->setValue(0);
    ShowLists();
}

void WritingWindow::LayFirstFound()
{
    if (!state_.patternView.isEmpty()) {
        LayPatternInView(state_, 0);
        ShowSheet();
    }
}

// Enter and Down go to the next line, Up to the line before, as on paper.
bool WritingWindow::LineBoxKey(int line, const QKeyEvent* key)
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
        linesEdit[next]->setFocus(Qt::OtherFocusReason);
        linesEdit[next]->setCursorPosition(std::min(linesEdit[line]->cursorPosition(), int(linesEdit[next]->text().size())));
    } else if (next < 0) {
        titleEdit->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

// A poem pasted whole fills the lines from this one on, a sentence to a line;
// a single sentence is pasted as any box pastes it.
bool WritingWindow::PasteIntoLine(int line, const QString& text)
{
    if (PastedLines(text).size() < 2)
        return false;
    QLineEdit* box = linesEdit[line];
    const int start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    const int end = box->hasSelectedText() ? box->selectionEnd() : start;
    const PastedPlace place = PasteIntoLines(state_.sheet, line, start, end, text);
    ShowSheet();
    linesEdit[place.line]->setFocus(Qt::OtherFocusReason);
    linesEdit[place.line]->setCursorPosition(place.cursor);
    return true;
}

void WritingWindow::ShowLineBoxMenu(int line, const QPoint& globalPosition)
{
    QMenu* menu = linesEdit[line]->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this, line] {
            if (!PasteIntoLine(line, QApplication::clipboard()->text()))
                linesEdit[line]->paste();
        });
    }
    menu->popup(globalPosition);
}

bool WritingWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        // Over a list's controls and the gaps between them the wheel scrolls
        // the list, not the control; elsewhere it scrolls the sheet.
        const auto* wheel = static_cast<QWheelEvent*>(event);
        auto* over = static_cast<QWidget*>(watched);
        const QPoint onSheet = over == sheet_ ? wheel->position().toPoint() : over->mapTo(sheet_, wheel->position().toPoint());
        const int delta = wheel->angleDelta().y();
        if (worksList_->turnWheel(onSheet, delta) || patternList_->turnWheel(onSheet, delta))
            return true;
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == titleEdit && (IsEnter(key) || key->key() == Qt::Key_Down)) {
        linesEdit[0]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (const auto line = std::find(linesEdit.begin(), linesEdit.end(), watched); line != linesEdit.end())
        return LineBoxKey(static_cast<int>(line - linesEdit.begin()), key);
    return QWidget::eventFilter(watched, event);
}

// Closing by "退出", the close box or with the program asks before writing
// that was never stored is lost; No keeps the window.
void WritingWindow::closeEvent(QCloseEvent* event)
{
    if (WritingWouldBeLost(state_.sheet, state_.lastKept)
        && !CurrentDialogs().Ask(this, kCloseQuestion, Dialogs::Preselect::No)) {
        event->ignore();
        return;
    }
    if (panel_ != nullptr && !panel_->isHidden())
        QSettings(kSettingsOrganisation, kSettingsApplication).setValue(kPanelWidthKey, panel_->width());
    QWidget::closeEvent(event);
}

void WritingWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const QStringList problems = std::exchange(openingProblems_, {});
    for (const QString& problem : problems)
        Report(problem);
}

}  // namespace yinjian
