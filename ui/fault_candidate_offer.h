#pragma once

#include "desk/rhyme_desk_data.h"
#include "ui/verdict_panel.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class QLineEdit;
class QMenu;

namespace yinjian {

// Candidate characters for the 详评 panel's faults, taken from the line boxes
// of a writing window; choosing one writes it into its box as typing would,
// so Ctrl+Z there takes it back. The books and usage counts are read on the
// first question and kept.
class FaultCandidateOffer final : public QObject {
    Q_OBJECT

public:
    using LineBoxes = std::function<QLineEdit*(int slot)>;
    FaultCandidateOffer(QString dataDir, LineBoxes lineBoxes, QObject* parent);

    // Lets the panel list candidates in its fault rows and offer them in a
    // menu when a fault row is clicked; once per panel.
    void attach(VerdictPanel* panel);

    // Empty when the fault is not at a character of its line box.
    QStringList candidates(const FaultWish& wish);
    // Writes the candidate over the fault's character, as an edit of the box.
    bool replace(const FaultWish& wish, const QString& candidate);

    QMenu* menu() const { return menu_; }

Q_SIGNALS:
    void replaced(const yinjian::FaultWish& wish);

private:
    // The column of the fault's character in its box, if it is still there.
    std::optional<int> columnOf(const FaultWish& wish) const;
    const RhymeDeskData* data();
    void offer(const FaultWish& wish);

    QString dataDir_;
    LineBoxes lineBoxes_;
    std::optional<Result<RhymeDeskData>> data_;
    QPointer<VerdictPanel> panel_;
    QMenu* menu_ = nullptr;
};

}  // namespace yinjian
