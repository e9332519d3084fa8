#pragma once

#include "judgement/judgement.h"
#include "model/pattern_library.h"
#include "model/sheet.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QLabel;
class QListWidget;
class QRadioButton;

namespace yinjian {

// What a fault of the verdict asks for, for offering characters there.
struct FaultWish {
    int slot = 0;          // line slot, from 0
    int pos = 0;           // position in the line, from 1; 0 for the whole line
    int requiredTone = 0;  // 1 level, 2 oblique, 0 either
    int rhymeGroup = 0;    // group of the dictionary in use a rhyme must join, 0 none
    int ciSection = 0;     // 词林正韵 section a ci rhyme must join, 0 none
    RhymeSystem system = RhymeSystem::Pingshui;
    QString character;     // what is written there
};

// The 详评 panel beside the writing window: the judgement of the sheet's
// lines against its pattern rows, the verdict first, then one row per item.
// It never touches the sheet: the literal check and its marks stay as they are.
class VerdictPanel final : public QWidget {
    Q_OBJECT

public:
    explicit VerdictPanel(QString dataDir, QWidget* parent = nullptr);

    // The window's panel, made on first use and placed beside it, clear of
    // keepInSight (global: the lines and what the check writes beside them)
    // on a screen too small for both, judging the sheet now; goToLine puts
    // the cursor into a line box. recognition says which pattern was
    // recognised and laid for this judgement, if any.
    static VerdictPanel* ShowFor(QWidget* window, const QRect& keepInSight, const QString& dataDir,
                                 const Sheet& sheet, const std::function<void(int slot, int column)>& goToLine,
                                 const QString& recognition = {});

    void judge(const Sheet& sheet, const QString& recognition = {});

    // Characters to offer for a fault, shown in its row; asked for every
    // fault row each time the verdict is shown.
    using CandidateSource = std::function<QStringList(const FaultWish&)>;
    void setCandidateSource(CandidateSource source);

    const Verdict& verdict() const { return verdict_; }

    QLabel* Heading = nullptr;   // what was judged against
    QLabel* Summary = nullptr;   // 合律 / 出律
    QRadioButton* PingshuiOption = nullptr;
    QRadioButton* NewRhymeOption = nullptr;
    QRadioButton* CommonRhymeOption = nullptr;
    QListWidget* Items = nullptr;

Q_SIGNALS:
    // A row was clicked: the cursor belongs in that line, at that column.
    void lineChosen(int slot, int column);
    // A fault row was clicked.
    void faultChosen(const yinjian::FaultWish& wish);

private:
    Result<const RhymeBooks*> booksFor(RhymeSystem system);
    RhymeSystem chosenSystem() const;
    void rejudge();
    void showVerdict();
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
};

}  // namespace yinjian

Q_DECLARE_METATYPE(yinjian::FaultWish)
