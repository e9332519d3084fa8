#pragma once

#include "model/data_location.h"
#include "rhymebook/rhyme_dictionary.h"
#include "ui/look.h"
#include "writing/list_stepping.h"
#include "writing/pattern_search.h"
#include "writing/writing_state.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace yinjian {

class CellRowLabel;
class ClickableLabel;
class FaultCandidateOffer;

// The writing window: lines typed → sheet → MarkSheet → CheckSheet → labels.
// It keeps the writing state and binds its controls to it: typed lines, the
// title and the text source go into the sheet as they change; every command
// runs one logic operation on the state and shows the sheet and the lists
// again. Questions and reports go through CurrentDialogs().
class Form2 final : public PaperWindow {
    Q_OBJECT

public:
    explicit Form2(DataFolders folders, QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // A command button of the second row, below the eleven, for commands
    // beyond them; the row holds kExtraCommandSlots.
    static constexpr int kExtraCommandSlots = 11;
    QPushButton* AddCommand(const QString& name, const QString& caption);

    // The controls, named as the program has always named them.
    std::array<QLineEdit*, kSheetLines> Text1{};     // line boxes
    std::array<ClickableLabel*, kSheetLines> Label7{};  // model-text rows
    std::array<CellRowLabel*, kSheetLines> Label8{};    // pattern rows
    std::array<CellRowLabel*, kSheetLines> Label9{};    // tone rows
    std::array<CellRowLabel*, kSheetLines> Label10{};   // result rows
    std::array<ClickableLabel*, kWorksListSlots> Label4{};
    std::array<ClickableLabel*, kPatternListSlots> Label5{};
    std::array<ClickableLabel*, 2> Label6{};  // list headings
    ClickableLabel* Label1 = nullptr;  // pattern heading
    ClickableLabel* Label2 = nullptr;  // tone heading
    ClickableLabel* Label3 = nullptr;  // result heading
    QRadioButton* Option1 = nullptr;   // marks the model text
    QRadioButton* Option2 = nullptr;   // marks the lines
    QLineEdit* Text4 = nullptr;        // title
    QLineEdit* Text9 = nullptr;        // current-work index, hidden
    QScrollBar* VScroll1 = nullptr;    // works list
    QScrollBar* VScroll2 = nullptr;    // pattern list
    QLineEdit* patternSearch = nullptr;  // finds patterns for the pattern list
    QPushButton* Command7 = nullptr;   // 修改
    QPushButton* Command4 = nullptr;   // 删除
    QPushButton* Command6 = nullptr;   // 存成文本
    QPushButton* Command15 = nullptr;  // 打开文本
    QPushButton* Command13 = nullptr;  // 全部清空
    QPushButton* Command9 = nullptr;   // 清空写作栏
    QPushButton* Command3 = nullptr;   // 中华新韵
    QPushButton* Command12 = nullptr;  // 平水韵
    QPushButton* Command1 = nullptr;   // 判断正误
    QPushButton* Command5 = nullptr;   // 存储
    QPushButton* Command2 = nullptr;   // 退出
    QPushButton* CommandJudge = nullptr;  // 详评, below the row of commands

Q_SIGNALS:
    // "打开文本": the text window is to show this text, saved under this title.
    void textWindowRequested(const QString& title, const QString& windowText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void CreateControls();
    void ConnectControls();
    void ShowSheet();
    void ShowLists();
    void ShowWorksListFromStart();
    void Report(const QString& text);

    void ModifyCommand();
    void DeleteCommand();
    void StoreCommand();
    void MarkCommand(RhymeSystem system);
    void JudgeCommand();
    void RecognisePatternCommand();
    void SaveAsTextCommand();

    // The list a scrollbar, slot or keyboard choice belongs to.
    struct ListBinding {
        QScrollBar* bar;
        ScrollingList* list;
        QStringList entries;
        qsizetype* chosen;  // the entry chosen from the keyboard, -1 for none
    };
    ListBinding ListOf(QObject* control);
    std::optional<ListBinding> ListAt(QPoint position);
    void ScrollListTo(QScrollBar* bar, qsizetype firstShown);
    void StepList(QScrollBar* bar, int action);
    void TurnWheel(const ListBinding& binding, int angleDelta);
    bool ListKey(QScrollBar* bar, const QKeyEvent* key);
    void ChooseSlot(QScrollBar* bar, int slot);

    PatternSearch& Searcher();
    void SearchPatterns(const QString& query);
    bool SearchKey(const QKeyEvent* key);

    bool LineBoxKey(int line, const QKeyEvent* key);
    bool PasteIntoLine(int line, const QString& text);
    void ShowLineBoxMenu(int line, const QPoint& globalPosition);

    DataFolders folders_;
    WritingState state_;
    QStringList openingProblems_;
    WheelNotches wheel_;
    qsizetype worksChosen_ = -1;
    qsizetype patternChosen_ = -1;
    std::optional<PatternSearch> patternSearch_;
    FaultCandidateOffer* candidateOffer_ = nullptr;  // the 详评 panel's candidates
    int extraCommands_ = 0;
};

}  // namespace yinjian
