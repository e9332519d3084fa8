#include "ui/rhyme_desk.h"

#include "desk/character_lookup.h"
#include "desk/rhyme_group_listing.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace yinjian;

namespace {

QString ReadingsHtml(RhymeBook book, const QList<BookReading>& readings)
{
    if (readings.isEmpty())
        return QStringLiteral("<span style='color:gray'>未收</span>");
    QStringList parts;
    for (const BookReading& named : readings) {
        QString part = ReadingLabel(book, named.reading).toHtmlEscaped();
        if (named.decidesCheck)
            part = QStringLiteral("<b>%1</b>（判）").arg(part);
        parts.append(part);
    }
    return parts.join(QStringLiteral("<br>"));
}

QString LookupHtml(const RhymeBookShelf& books, const QList<CharacterLookup>& lookups)
{
    QString html = QStringLiteral("<table border='1' cellspacing='0' cellpadding='4'><tr><th>字</th><th>拼音</th>");
    for (const RhymeBook book : kRhymeBookShelf) {
        if (books.has(book))
            html += QStringLiteral("<th>%1</th>").arg(RhymeBookTitle(book));
    }
    html += QStringLiteral("</tr>");
    for (const CharacterLookup& lookup : lookups) {
        html += QStringLiteral("<tr><td style='font-size:x-large'>%1</td><td>%2</td>")
                    .arg(lookup.character.toHtmlEscaped(), lookup.pinyin.join(QStringLiteral("<br>")));
        for (const RhymeBook book : kRhymeBookShelf) {
            if (!books.has(book))
                continue;
            QString cell = ReadingsHtml(book, lookup.readingsIn(book));
            if (book == RhymeBook::Pingshui && lookup.standing.kind != PolyphoneStanding::Undecided)
                cell += QStringLiteral("<br><i>%1</i>").arg(StandingLabel(lookup.standing).toHtmlEscaped());
            html += QStringLiteral("<td>%1</td>").arg(cell);
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><p>（判）：“判断正误”所取的读音；两读：平仄两读皆可；异读：另一读为另一词，详评只在其词中取它</p>");
    return html;
}

}  // namespace

RhymeDesk::RhymeDesk(const QString& dataDir, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("韵书查询"));

    lookupBox = new QLineEdit(this);
    lookupBox->setObjectName(QStringLiteral("lookupBox"));
    lookupBox->setPlaceholderText(QStringLiteral("输入要查的字"));
    lookupButton = new QPushButton(QStringLiteral("查询"), this);
    lookupButton->setObjectName(QStringLiteral("lookupButton"));
    lookupView = new QTextBrowser(this);
    lookupView->setObjectName(QStringLiteral("lookupView"));

    bookBox = new QComboBox(this);
    bookBox->setObjectName(QStringLiteral("bookBox"));
    // Filled once the books are read: the ci sections may be missing.
    groupBox = new QComboBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setMaxVisibleItems(20);
    toneBox = new QComboBox(this);
    toneBox->setObjectName(QStringLiteral("toneBox"));
    toneBox->addItem(QStringLiteral("平声"), static_cast<int>(Tone::Level));
    toneBox->addItem(QStringLiteral("仄声"), static_cast<int>(Tone::Oblique));
    toneBox->addItem(QStringLiteral("平仄"), static_cast<int>(Tone::Either));
    groupList = new QListWidget(this);
    groupList->setObjectName(QStringLiteral("groupList"));
    groupList->setViewMode(QListView::IconMode);
    groupList->setFlow(QListView::LeftToRight);
    groupList->setWrapping(true);
    groupList->setResizeMode(QListView::Adjust);
    groupList->setMovement(QListView::Static);
    groupList->setUniformItemSizes(false);
    groupList->setSpacing(2);
    QFont listFont = groupList->font();
    listFont.setPointSizeF(listFont.pointSizeF() * 1.4);
    groupList->setFont(listFont);
    messageLabel = new QLabel(this);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->setWordWrap(true);
    messageLabel->hide();

    auto* lookupRow = new QHBoxLayout;
    lookupRow->addWidget(new QLabel(QStringLiteral("查字："), this));
    lookupRow->addWidget(lookupBox, 1);
    lookupRow->addWidget(lookupButton);
    auto* browseRow = new QHBoxLayout;
    browseRow->addWidget(new QLabel(QStringLiteral("韵部："), this));
    browseRow->addWidget(bookBox);
    browseRow->addWidget(groupBox, 1);
    browseRow->addWidget(toneBox);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(messageLabel);
    layout->addLayout(lookupRow);
    layout->addWidget(lookupView, 2);
    layout->addLayout(browseRow);
    layout->addWidget(groupList, 3);

    Result<RhymeDeskData> loaded = LoadRhymeDeskData(dataDir);
    if (!loaded) {
        messageLabel->setText(loaded.error());
        messageLabel->show();
        for (QWidget* control : {static_cast<QWidget*>(lookupBox), static_cast<QWidget*>(lookupButton),
                                 static_cast<QWidget*>(bookBox), static_cast<QWidget*>(groupBox),
                                 static_cast<QWidget*>(toneBox)}) {
            control->setEnabled(false);
        }
        return;
    }
    data_ = std::move(loaded).value();
    for (const RhymeBook book : kRhymeBookShelf) {
        if (data_->books.has(book))
            bookBox->addItem(RhymeBookTitle(book), static_cast<int>(book));
    }

    connect(lookupButton, &QPushButton::clicked, this, [this] { LookUp(lookupBox->text()); });
    connect(lookupBox, &QLineEdit::returnPressed, this, [this] { LookUp(lookupBox->text()); });
    connect(bookBox, &QComboBox::currentIndexChanged, this, [this] {
        FillGroups();
        ShowChosenGroup();
    });
    connect(groupBox, &QComboBox::currentIndexChanged, this, [this] { ShowChosenGroup(); });
    connect(toneBox, &QComboBox::currentIndexChanged, this, [this] { ShowChosenGroup(); });
    connect(groupList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        lookupBox->setText(item->text().remove(u' '));
        LookUp(lookupBox->text());
    });
    FillGroups();
    ShowChosenGroup();
}

QSize RhymeDesk::sizeHint() const
{
    return {640, 560};
}

void RhymeDesk::LookUp(const QString& text)
{
    if (!data_)
        return;
    lookupView->setHtml(LookupHtml(data_->books, LookUpCharacters(data_->books, text)));
}

void RhymeDesk::ShowGroup(RhymeBook book, int group, Tone tone)
{
    bookBox->setCurrentIndex(bookBox->findData(static_cast<int>(book)));
    groupBox->setCurrentIndex(groupBox->findData(group));
    toneBox->setCurrentIndex(toneBox->findData(static_cast<int>(tone)));
    ShowChosenGroup();
}

void RhymeDesk::FillGroups()
{
    const QSignalBlocker blocker(groupBox);
    const auto book = static_cast<RhymeBook>(bookBox->currentData().toInt());
    groupBox->clear();
    for (int group = 1; group <= RhymeBookGroupCount(book); ++group)
        groupBox->addItem(QStringLiteral("%1 %2").arg(group).arg(RhymeBookGroupName(book, group)), group);
    // A Pingshui group is of one tone already.
    toneBox->setEnabled(book != RhymeBook::Pingshui);
}

void RhymeDesk::ShowChosenGroup()
{
    if (!data_)
        return;
    const auto book = static_cast<RhymeBook>(bookBox->currentData().toInt());
    const Tone tone = book == RhymeBook::Pingshui ? Tone::Either : static_cast<Tone>(toneBox->currentData().toInt());
    groupList->clear();
    for (const QStringList& forms :
         ListRhymeGroup(data_->books, data_->usage, book, groupBox->currentData().toInt(), tone)) {
        groupList->addItem(forms.join(u' '));
    }
}
