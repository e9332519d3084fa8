#include "ui/verdict_panel.h"

#include "check/pattern_layout.h"
#include "check/rows_of_text.h"
#include "judgement/verdict_text.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace yinjian {

namespace {

constexpr int kItemRole = Qt::UserRole;
// How long the sheet rests before the candidates of its faults are sought.
constexpr int kCandidatesAfterMs = 600;

// The books the verdict may be judged by, in the order offered.
struct BookChoice {
    RhymeSystem system;
    QString caption;
    QString name;
};
const BookChoice kBookChoices[] = {
    {RhymeSystem::Pingshui, QStringLiteral("平水韵"), QStringLiteral("VerdictPingshui")},
    {RhymeSystem::NewRhyme, QStringLiteral("中华新韵"), QStringLiteral("VerdictNewRhyme")},
    {RhymeSystem::CommonRhyme, QStringLiteral("中华通韵"), QStringLiteral("VerdictCommonRhyme")},
};

QColor KindColour(VerdictItem::Kind kind)
{
    switch (kind) {
    case VerdictItem::Fault:
        return QColor(0xb0, 0x10, 0x10);
    case VerdictItem::Excused:
        return QColor(0x1a, 0x6e, 0x2a);
    case VerdictItem::Note:
        break;
    }
    return QColor(0x33, 0x4d, 0x80);
}

}  // namespace

VerdictPanel::VerdictPanel(QString dataDir, QWidget* parent)
    : QWidget(parent), dataDir_(std::move(dataDir))
{
    setObjectName(QStringLiteral("VerdictPanel"));
    setWindowTitle(QStringLiteral("详评"));
    setAutoFillBackground(true);
    auto* title = new QLabel(QStringLiteral("详评"), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    CloseButton = new QToolButton(this);
    CloseButton->setObjectName(QStringLiteral("VerdictClose"));
    CloseButton->setText(QStringLiteral("×"));
    CloseButton->setToolTip(QStringLiteral("关闭详评（Esc）"));
    CloseButton->setAutoRaise(true);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &VerdictPanel::closeRequested);
    connect(CloseButton, &QToolButton::clicked, this, &VerdictPanel::closeRequested);
    candidatesLater_ = new QTimer(this);
    candidatesLater_->setSingleShot(true);
    candidatesLater_->setInterval(kCandidatesAfterMs);
    connect(candidatesLater_, &QTimer::timeout, this, [this] { showVerdict(); });

    Heading = new QLabel(this);
    Heading->setObjectName(QStringLiteral("VerdictHeading"));
    Heading->setWordWrap(true);
    Summary = new QLabel(this);
    Summary->setObjectName(QStringLiteral("VerdictSummary"));
    QFont summaryFont = Summary->font();
    summaryFont.setPointSize(summaryFont.pointSize() + 6);
    summaryFont.setBold(true);
    Summary->setFont(summaryFont);
    Items = new QListWidget(this);
    Items->setObjectName(QStringLiteral("VerdictItems"));
    Items->setWordWrap(true);
    Items->setSpacing(2);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(title);
    titleRow->addStretch();
    titleRow->addWidget(CloseButton);
    auto* systems = new QHBoxLayout;
    addBookChoices(systems);
    systems->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 2, 2, 2);
    layout->addLayout(titleRow);
    layout->addWidget(Summary);
    layout->addWidget(Heading);
    layout->addLayout(systems);
    layout->addWidget(Items, 1);
    connect(Items, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { chooseRow(Items->row(item)); });
}

void VerdictPanel::addBookChoices(QLayout* row)
{
    Books = new QButtonGroup(this);
    for (const BookChoice& choice : kBookChoices) {
        auto* option = new QRadioButton(choice.caption, this);
        option->setObjectName(choice.name);
        Books->addButton(option, static_cast<int>(choice.system));
        row->addWidget(option);
    }
    Books->buttons().constFirst()->setChecked(true);
    connect(Books, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            rejudge();
    });
}

RhymeSystem VerdictPanel::system() const
{
    return static_cast<RhymeSystem>(Books->checkedId());
}

void VerdictPanel::judge(const Sheet& sheet, const QString& recognition)
{
    sheet_ = sheet;
    recognition_ = recognition;
    rejudge();
}

void VerdictPanel::follow(const Sheet& sheet)
{
    if (sheet.patternHeading != sheet_.patternHeading)
        recognition_.clear();
    sheet_ = sheet;
    rejudge(false);
    if (candidates_)
        candidatesLater_->start();
}

void VerdictPanel::setCandidateSource(CandidateSource source)
{
    candidates_ = std::move(source);
    showVerdict();
}

// The dictionaries are read once a rhyme system, on its first judgement.
Result<const RhymeBooks*> VerdictPanel::booksFor(RhymeSystem system)
{
    auto found = books_.find(system);
    if (found == books_.end()) {
        Result<RhymeBooks> loaded = LoadRhymeBooks(system, dataDir_);
        if (!loaded)
            return Failure(loaded.error());
        found = books_.emplace(system, std::move(*loaded)).first;
    }
    return &found->second;
}

void VerdictPanel::rejudge(bool withCandidates)
{
    const RhymeSystem system = this->system();
    candidatesLater_->stop();
    rows_.clear();
    lines_.clear();
    verdict_ = {};
    // The lines follow every row of the pattern, past the sheet's 28.
    QStringList written;
    for (const SheetLine& slot : sheet_.lines)
        written.append(slot.text);
    rows_ = LaidPatternRows(sheet_);
    lines_ = rows_.isEmpty() ? written : LayAlongRows(rows_, written.join(u'\n'));

    if (!PatternLaid(sheet_)) {
        Summary->setText(QStringLiteral("未选格律"));
        Heading->setText(lines_.join(QString()).trimmed().isEmpty()
                             ? QStringLiteral("写作栏是空的。")
                             : QStringLiteral("未在“词牌”列表里选格律，也未能认出此诗的格律：请先选一个格律。"));
        showVerdict(withCandidates);
        return;
    }
    const Result<const RhymeBooks*> books = booksFor(system);
    if (!books) {
        Summary->setText(QStringLiteral("无法详评"));
        Heading->setText(books.error());
        showVerdict(withCandidates);
        return;
    }
    const QString heading = sheet_.patternHeading.isEmpty() ? QStringLiteral("格律") : QStringLiteral("《%1》").arg(sheet_.patternHeading);
    verdict_ = JudgePoem(rows_, lines_, **books);
    Summary->setText(VerdictSummary(verdict_));
    QPalette palette = Summary->palette();
    palette.setColor(QPalette::WindowText, verdict_.ok ? KindColour(VerdictItem::Excused) : KindColour(VerdictItem::Fault));
    Summary->setPalette(palette);
    const auto count = [this](VerdictItem::Kind kind) {
        return std::count_if(verdict_.items.cbegin(), verdict_.items.cend(),
                             [kind](const VerdictItem& item) { return item.kind == kind; });
    };
    Heading->setText((recognition_.isEmpty() ? QString() : recognition_ + u'\n')
                     + QStringLiteral("按%1（%2）详评：出律 %3 处，可通融 %4 处，说明 %5 条。")
                           .arg(heading, RhymeSystemTitle(system))
                           .arg(count(VerdictItem::Fault))
                           .arg(count(VerdictItem::Excused))
                           .arg(count(VerdictItem::Note)));
    showVerdict(withCandidates);
}

void VerdictPanel::showVerdict(bool withCandidates)
{
    Items->clear();
    for (qsizetype i = 0; i < verdict_.items.size(); ++i) {
        const VerdictItem& item = verdict_.items.at(i);
        QString text = QStringLiteral("［%1］%2").arg(VerdictKindMark(item.kind), item.message);
        if (item.kind == VerdictItem::Fault && candidates_ && withCandidates) {
            const QStringList offered = candidates_(wishOf(item));
            if (!offered.isEmpty())
                text += QStringLiteral("\n　可换：") + offered.join(u'　');
        }
        auto* row = new QListWidgetItem(text, Items);
        row->setData(kItemRole, static_cast<int>(i));
        row->setForeground(KindColour(item.kind));
        row->setToolTip(QStringLiteral("%1 · %2").arg(VerdictPlace(item), item.rule));
    }
}

FaultWish VerdictPanel::wishOf(const VerdictItem& item) const
{
    FaultWish wish;
    wish.slot = std::max(0, item.line - 1);
    wish.pos = item.pos;
    wish.requiredTone = item.requiredTone;
    wish.rhymeGroup = item.rhymeGroup;
    wish.ciSection = item.ciSection;
    wish.system = system();
    if (wish.slot < lines_.size() && item.pos > 0) {
        const QString& line = lines_.at(wish.slot);
        const int column = CharacterColumn(line, item.pos);
        if (column < line.size())
            wish.character = line.mid(column, line.at(column).isHighSurrogate() ? 2 : 1);
    }
    return wish;
}

void VerdictPanel::chooseRow(int row)
{
    const int index = Items->item(row)->data(kItemRole).toInt();
    const VerdictItem& item = verdict_.items.at(index);
    const FaultWish wish = wishOf(item);
    // A recognised pattern may have laid the phrases differently from the
    // line boxes: the cursor then goes to the start of the line box.
    const bool sameLines = wish.slot < kSheetLines && lines_.value(wish.slot) == sheet_.lines[wish.slot].text;
    Q_EMIT lineChosen(std::min(wish.slot, kSheetLines - 1),
                      sameLines && item.pos > 0 ? CharacterColumn(lines_.at(wish.slot), item.pos) : 0);
    if (item.kind == VerdictItem::Fault)
        Q_EMIT faultChosen(wish);
}

}  // namespace yinjian
