#include "ui/fault_candidate_offer.h"

#include "desk/fault_candidates.h"

#include <QCursor>
#include <QLineEdit>
#include <QMenu>

namespace yinjian {

namespace {

// The character at a column, a surrogate pair whole.
QString CharacterAt(const QString& line, int column)
{
    if (column < 0 || column >= line.size())
        return {};
    return line.mid(column, line.at(column).isHighSurrogate() && column + 1 < line.size() ? 2 : 1);
}

// A neighbour within the phrase: punctuation and brackets end it.
QString Neighbour(const QString& line, int column)
{
    QString character = CharacterAt(line, column);
    if (character.isEmpty())
        return {};
    if (character.size() == 1 && !character.at(0).isLetter())
        return {};
    return character;
}

}  // namespace

FaultCandidateOffer::FaultCandidateOffer(QString dataDir, LineBoxes lineBoxes, QObject* parent)
    : QObject(parent), dataDir_(std::move(dataDir)), lineBoxes_(std::move(lineBoxes))
{
}

void FaultCandidateOffer::attach(VerdictPanel* panel)
{
    if (panel == panel_)
        return;
    panel_ = panel;
    menu_ = new QMenu(panel);
    menu_->setObjectName(QStringLiteral("CandidateMenu"));
    connect(panel, &VerdictPanel::faultChosen, this, &FaultCandidateOffer::offer);
    panel->setCandidateSource([this](const FaultWish& wish) { return candidates(wish); });
}

const RhymeDeskData* FaultCandidateOffer::data()
{
    if (!data_)
        data_ = LoadRhymeDeskData(dataDir_);
    return data_->ok() ? &data_->value() : nullptr;
}

std::optional<int> FaultCandidateOffer::columnOf(const FaultWish& wish) const
{
    if (wish.pos <= 0 || wish.character.isEmpty())
        return std::nullopt;
    QLineEdit* box = lineBoxes_(wish.slot);
    if (box == nullptr)
        return std::nullopt;
    // A recognised pattern may cut the poem into phrases other than the boxes.
    const int column = CharacterColumn(box->text(), wish.pos);
    if (CharacterAt(box->text(), column) != wish.character)
        return std::nullopt;
    return column;
}

QStringList FaultCandidateOffer::candidates(const FaultWish& wish)
{
    const std::optional<int> column = columnOf(wish);
    const RhymeDeskData* loaded = column ? data() : nullptr;
    if (loaded == nullptr)
        return {};
    const QString line = lineBoxes_(wish.slot)->text();
    FaultSpot spot;
    spot.written = wish.character;
    spot.left = *column > 0 ? Neighbour(line, *column - (*column > 1 && line.at(*column - 1).isLowSurrogate() ? 2 : 1))
                            : QString();
    spot.right = Neighbour(line, *column + int(wish.character.size()));
    spot.tone = wish.requiredTone;
    spot.rhymeGroup = wish.rhymeGroup;
    spot.ciSection = wish.ciSection;
    const RhymeBook book = BookOf(wish.system);
    if (!loaded->books.has(book))
        return {};
    return FaultCandidates(spot, loaded->books, book, loaded->usage);
}

bool FaultCandidateOffer::replace(const FaultWish& wish, const QString& candidate)
{
    const std::optional<int> column = columnOf(wish);
    if (!column || candidate.isEmpty())
        return false;
    QLineEdit* box = lineBoxes_(wish.slot);
    box->setSelection(*column, int(wish.character.size()));
    box->insert(candidate);
    Q_EMIT replaced(wish);
    return true;
}

void FaultCandidateOffer::offer(const FaultWish& wish)
{
    const QStringList offered = candidates(wish);
    if (offered.isEmpty() || menu_ == nullptr)
        return;
    menu_->clear();
    for (const QString& candidate : offered)
        connect(menu_->addAction(candidate), &QAction::triggered, this,
                [this, wish, candidate] { replace(wish, candidate); });
    menu_->popup(QCursor::pos());
}

}  // namespace yinjian
