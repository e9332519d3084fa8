#pragma once

#include "judgement/judgement.h"
#include "model/pattern_library.h"
#include "model/sheet.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QButtonGroup;
class QLayout;
class QLabel;
class QListWidget;
class QTimer;
class QToolButton;

namespace yinjian {

// What a fault of the verdict asks for, for offering characters there.
struct FaultWish {
    int slot = 0;  // line slot, from 0
    int pos = 0;   // position in the line, from 1; 0 for the whole line
    Tone requiredTone = Tone::Either;
    int rhymeGroup = 0;  // group of the dictionary in use a rhyme must join, 0 none
    int ciSection = 0;   // 词林正韵 section a ci rhyme must join, 0 none
    RhymeSystem system = RhymeSystem::Pingshui;
    QString character;  // what is written there
};

// The 详评 pane docked beside the writing window's sheet: the judgement of the
// sheet's lines against its pattern rows, the verdict first, then one row per
// item. It follows the sheet as it changes and never touches it: the literal
// check and its marks stay as they are. Escape or its × closes it.
class VerdictPanel final : public QWidget {
    Q_OBJECT

public:
    explicit VerdictPanel(QString dataDir, QWidget* parent = nullptr);

    // Judges the sheet now, the candidates of its faults included.
    // recognition says which pattern was recognised and laid for this
    // judgement, if any.
    void judge(const Sheet& sheet, const QString& recognition = {});
    // Judges the sheet as it changed: the verdict at once, the candidates
    // once the sheet has rested (they cost far more than the judgement). The
    // recognition said stays while the pattern does.
    void follow(const Sheet& sheet);

    RhymeSystem system() const;

    // Characters to offer for a fault, shown in its row; asked for every
    // fault row each time the verdict is shown.
    using CandidateSource = std::function<QStringList(const FaultWish&)>;
    void setCandidateSource(CandidateSource source);

    const Verdict& verdict() const { return verdict_; }

    QLabel* Heading = nullptr;      // what was judged against
    QLabel* Summary = nullptr;      // 合律 / 出律
    QButtonGroup* Books = nullptr;  // the rhyme book judged by, its id a RhymeSystem
    QListWidget* Items = nullptr;
    QToolButton* CloseButton = nullptr;

Q_SIGNALS:
    // A row was clicked: the cursor belongs in that line, at that column.
    void lineChosen(int slot, int column);
    // A fault row was clicked.
    void faultChosen(const yinjian::FaultWish& wish);
    // Escape or the × was pressed.
    void closeRequested();

private:
    Result<const RhymeBooks*> booksFor(RhymeSystem system);
    void rejudge(bool withCandidates = true);
    void showVerdict(bool withCandidates = true);
    void addBookChoices(QLayout* row);
    void chooseRow(int row);
    FaultWish wishOf(const VerdictItem& item) const;

    QString dataDir_;
    Sheet sheet_;
    QString recognition_;
    std::map<RhymeSystem, RhymeBooks> books_;
    QStringList rows_;   // the pattern rows judged against
    QStringList lines_;  // the lines judged, by slot
    Verdict verdict_;
    CandidateSource candidates_;
    QTimer* candidatesLater_ = nullptr;
};

}  // namespace yinjian

Q_DECLARE_METATYPE(yinjian::FaultWish)
