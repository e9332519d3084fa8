#include "ui/form2.h"

#include "prosody/check.h"
#include "prosody/marking.h"
#include "ui/cell_row_label.h"
#include "ui/dialogs.h"
#include "ui/mdiform1.h"
#include "ui/pictures.h"
#include "ui/twips.h"
#include "ui/verdict_panel.h"
#include "writing/sheet_edits.h"
#include "writing/text_export.h"
#include "writing/work_commands.h"

#include <algorithm>
#include <limits>

#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace yinjian {

namespace {

const QColor kHeadingColour(255, 224, 192);
constexpr int kWidthTwips = 15270;
constexpr int kHeightTwips = 10065;
constexpr int kSlotsPerWheelNotch = 3;
constexpr int kWheelNotch = 120;  // angle delta of one notch, in eighths of a degree
constexpr qreal kLabelPoints = 12;
constexpr qreal kBoxPoints = 10.5;
constexpr qreal kSmallestPoints = 8;
// A box would cut a longer stored line at its default 32767 characters, and
// the next "修改" would store it cut.
constexpr int kNoLengthLimit = std::numeric_limits<int>::max();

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
QFont FittingFont(const QString& text, int room)
{
    QFont font = SongTi(kLabelPoints);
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
// readable in the narrow slot; the tooltip gives it at full size.
void ShowListSlot(ClickableLabel* slot, const QString& text)
{
    ShowHeading(slot, text);
    slot->setToolTip(text);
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

Form2::Form2(QString dataDir, QWidget* parent) : QWidget(parent), dataDir_(std::move(dataDir))
{
    setWindowTitle(QStringLiteral("古典诗词写作"));
    setWindowIcon(QIcon(SealPicture(QSize(32, 32))));
    CreateControls();
    openingProblems_ = OpenWritingWindow(state_, dataDir_);
    ShowSheet();
    ShowLists();
    ConnectControls();
    Text4->setFocus();
}

QSize Form2::sizeHint() const
{
    return {TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips)};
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
    Label6[1] = label(Indexed("Label6", 1), TwipsRect(360, 3960, 2055, 255), QStringLiteral("词牌"));
    for (int i = 0; i < kPatternListSlots; ++i)
        Label5[i] = label(Indexed("Label5", i), TwipsRect(360, 4320 + 317 * i, 1700, 255));
    VScroll2 = Named(new QScrollBar(Qt::Vertical, this), QStringLiteral("VScroll2"));
    VScroll2->setGeometry(TwipsRect(2160, 4320, 255, 4695));
    for (QScrollBar* bar : {VScroll1, VScroll2}) {
        bar->setRange(0, kScrollMaximum);
        bar->setTracking(false);  // a dragged thumb scrolls the list when released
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
        (*button.control)->setGeometry(TwipsRect(360 + 1332 * k, 9240, 1200, 330));
        (*button.control)->setFont(boxFont);
    }
    CommandJudge = Named(new QPushButton(QStringLiteral("详评"), this), QStringLiteral("CommandJudge"));
    CommandJudge->setGeometry(TwipsRect(360, 9660, 1200, 330));
    CommandJudge->setFont(boxFont);
}

void Form2::ConnectControls()
{
    for (int i = 0; i < kSheetLines; ++i) {
        connect(Text1[i], &QLineEdit::textChanged, this,
                [this, i](const QString& text) { state_.sheet.lines[i].text = text; });
    }
    connect(Text4, &QLineEdit::textChanged, this, [this](const QString& text) { state_.sheet.title = text; });
    connect(Option2, &QRadioButton::toggled, this, [this](bool lines) {
        state_.sheet.source = lines ? TextSource::Lines : TextSource::ModelText;
    });

    for (int i = 0; i < kWorksListSlots; ++i) {
        connect(Label4[i], &ClickableLabel::clicked, this, [this, i] {
            OpenWorkInSlot(state_, i);
            ShowSheet();
        });
    }
    for (int i = 0; i < kPatternListSlots; ++i) {
        connect(Label5[i], &ClickableLabel::clicked, this, [this, i] {
            LayPatternInSlot(state_, i);
            ShowSheet();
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
    for (ClickableLabel* slot : Label4)
        slot->installEventFilter(this);
    for (ClickableLabel* slot : Label5)
        slot->installEventFilter(this);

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
    connect(Command2, &QPushButton::clicked, this, [this] { CloseChild(this); });
    connect(CommandJudge, &QPushButton::clicked, this, [this] {
        VerdictPanel::ShowFor(this, dataDir_, state_.sheet, state_.patterns.patterns, [this](int slot, int column) {
            Text1[slot]->setFocus();
            Text1[slot]->setCursorPosition(column);
        });
    });
}

void Form2::ShowSheet()
{
    const Sheet& sheet = state_.sheet;
    for (int i = 0; i < kSheetLines; ++i) {
        const SheetLine& line = sheet.lines[i];
        ShowText(Text1[i], line.text);
        Label7[i]->setText(line.modelText);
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
    for (int i = 0; i < kWorksListSlots; ++i)
        ShowListSlot(Label4[i], state_.worksList.texts[i]);
    for (int i = 0; i < kPatternListSlots; ++i)
        ShowListSlot(Label5[i], state_.patternList.texts[i]);
}

void Form2::ShowWorksListFromStart()
{
    RedrawWorksList(state_);
    const QSignalBlocker quiet(VScroll1);
    VScroll1->setValue(0);
    ShowLists();
}

void Form2::Report(const QString& text)
{
    CurrentDialogs().Report(this, text);
}

void Form2::ModifyCommand()
{
    if (const QString refusal = ModifyRefusal(state_.sheet, state_.works); !refusal.isEmpty())
        return Report(refusal);
    if (!CurrentDialogs().Ask(this, kModifyQuestion))
        return;
    const Status modified = ModifyWork(state_.sheet, state_.works, dataDir_);
    ShowWorksListFromStart();
    if (!modified.ok())
        Report(modified.error);
}

void Form2::DeleteCommand()
{
    if (const QString refusal = DeleteRefusal(state_.sheet, state_.works); !refusal.isEmpty())
        return Report(refusal);
    if (!CurrentDialogs().Ask(this, kDeleteQuestion))
        return;
    const Status deleted = DeleteWork(state_.sheet, state_.works, dataDir_);
    ShowWorksListFromStart();
    ShowSheet();
    Report(deleted.ok() ? kDeletedReport : deleted.error);
}

void Form2::StoreCommand()
{
    if (!CanStoreWork(state_.sheet) || !CurrentDialogs().Ask(this, kStoreQuestion))
        return;
    const Status stored = StoreWork(state_.sheet, state_.works, dataDir_);
    ShowWorksListFromStart();
    ShowSheet();
    Report(stored.ok() ? kStoredReport : stored.error);
}

void Form2::MarkCommand(RhymeSystem system)
{
    const Status marked = MarkSheet(state_.sheet, system, dataDir_);
    ShowSheet();
    if (!marked.ok())
        Report(marked.error);
}

void Form2::SaveAsTextCommand()
{
    const Status saved = SaveSheetAsText(state_.sheet.title, SheetLineTexts(state_.sheet), dataDir_);
    Report(saved.ok() ? kTextSavedReport : saved.error);
}

Form2::ListBinding Form2::ListOf(QObject* control)
{
    const bool works = control == VScroll1 || std::find(Label4.begin(), Label4.end(), control) != Label4.end();
    if (works)
        return {VScroll1, &state_.worksList, state_.works.titles()};
    return {VScroll2, &state_.patternList, PatternNames(state_.patterns)};
}

void Form2::ScrollListTo(QScrollBar* bar, qsizetype firstShown)
{
    const ListBinding binding = ListOf(bar);
    const qsizetype count = binding.entries.size();
    bar->setValue(PositionShowing(count, std::clamp<qsizetype>(firstShown, 0, count)));
}

// The arrows move a list by one slot and the track by a page of slots,
// exactly, whatever the size of the library.
void Form2::StepList(QScrollBar* bar, int action)
{
    const ListBinding binding = ListOf(bar);
    qsizetype step = 0;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: step = 1; break;
    case QAbstractSlider::SliderSingleStepSub: step = -1; break;
    case QAbstractSlider::SliderPageStepAdd: step = binding.list->slotCount; break;
    case QAbstractSlider::SliderPageStepSub: step = -binding.list->slotCount; break;
    default: return;
    }
    const qsizetype count = binding.entries.size();
    const qsizetype target = std::clamp<qsizetype>(binding.list->firstShown + step, 0, count);
    bar->setSliderPosition(PositionShowing(count, target));
}

bool Form2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return QWidget::eventFilter(watched, event);
    const auto* wheel = static_cast<QWheelEvent*>(event);
    wheelRemainder_ += wheel->angleDelta().y();
    const int notches = wheelRemainder_ / kWheelNotch;
    wheelRemainder_ -= notches * kWheelNotch;
    if (notches != 0) {
        const ListBinding binding = ListOf(watched);
        ScrollListTo(binding.bar, binding.list->firstShown - notches * kSlotsPerWheelNotch);
    }
    return true;
}

void Form2::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}

void Form2::resizeEvent(QResizeEvent* event)
{
    background_ = PaperBackground(event->size());
    QWidget::resizeEvent(event);
}

void Form2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const QStringList problems = std::exchange(openingProblems_, {});
    for (const QString& problem : problems)
        Report(problem);
}

}  // namespace yinjian
