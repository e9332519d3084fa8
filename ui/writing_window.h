#pragma once

#include "model/data_location.h"
#include "rhymebook/rhyme_dictionary.h"
#include "ui/look.h"
#include "writing/writing_state.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QScrollBar;
class QSplitter;

namespace yinjian {

class CellRowLabel;
class ClickableLabel;
class CommandBar;
class FaultCandidateOffer;
class PatternSearchBox;
class SlotList;
class VerdictPanel;

// The writing window: lines typed → sheet → MarkSheet → CheckSheet → labels.
// It keeps the writing state and binds its controls to it: typed lines, the
// title and the text source go into the sheet as they change; every command
// runs one logic operation on the state and shows the sheet and the lists
// again. Questions and reports go through CurrentDialogs().
// The sheet keeps its layout at its native size inside a scroll area, the
// command rows under it narrow to fit, and the 详评 pane docks beside it.
class WritingWindow final : public PaperWindow {
    Q_OBJECT

public:
    explicit WritingWindow(DataFolders folders, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // A command button of the second row, below the eleven, for commands
    // beyond them; the row holds kExtraCommandSlots, one of them 通韵's.
    static constexpr int kExtraCommandSlots = 11;
    static constexpr int kCommonRhymeColumn = 6;  // below 中华新韵
    QPushButton* AddCommand(const QString& name, const QString& caption);

    // The controls by role; each keeps the program's old name (shown here)
    // as its objectName, which is how tests and scripts find it.
    std::array<QLineEdit*, kSheetLines> linesEdit{};                // Text1_i
    std::array<ClickableLabel*, kSheetLines> modelTextRows{};       // Label7_i
    std::array<CellRowLabel*, kSheetLines> patternRows{};           // Label8_i
    std::array<CellRowLabel*, kSheetLines> toneRows{};              // Label9_i
    std::array<CellRowLabel*, kSheetLines> resultRows{};            // Label10_i
    std::array<ClickableLabel*, kWorksListSlots> worksSlots{};      // Label4_i
    std::array<ClickableLabel*, kPatternListSlots> patternSlots{};  // Label5_i
    std::array<ClickableLabel*, 2> listHeadings{};                  // Label6_i: 作品, 词牌
    ClickableLabel* patternHeading = nullptr;                       // Label1
    ClickableLabel* toneHeading = nullptr;                          // Label2
    ClickableLabel* resultHeading = nullptr;                        // Label3
    QRadioButton* modelTextOption = nullptr;                        // Option1: marks the model text
    QRadioButton* linesOption = nullptr;                            // Option2: marks the lines
    QLineEdit* titleEdit = nullptr;                                 // Text4
    QLineEdit* workIndexEdit = nullptr;                             // Text9: current-work index, hidden
    QScrollBar* worksScroll = nullptr;                              // VScroll1
    QScrollBar* patternScroll = nullptr;                            // VScroll2
    PatternSearchBox* patternSearchEdit = nullptr;                  // patternSearch: finds patterns for the list
    QPushButton* modifyButton = nullptr;                            // Command7: 修改
    QPushButton* deleteButton = nullptr;                            // Command4: 删除
    QPushButton* saveAsTextButton = nullptr;                        // Command6: 存成文本
    QPushButton* openTextButton = nullptr;                          // Command15: 打开文本
    QPushButton* clearAllButton = nullptr;                          // Command13: 全部清空
    QPushButton* clearLinesButton = nullptr;                        // Command9: 清空写作栏
    QPushButton* newRhymeButton = nullptr;                          // Command3: 中华新韵
    QPushButton* pingshuiButton = nullptr;                          // Command12: 平水韵
    QPushButton* commonRhymeButton = nullptr;                       // CommandCommonRhyme: 通韵 (中华通韵), in the second row
    QPushButton* checkButton = nullptr;                             // Command1: 判断正误
    QPushButton* storeButton = nullptr;                             // Command5: 存储
    QPushButton* exitButton = nullptr;                              // Command2: 退出
    QPushButton* recogniseButton = nullptr;                         // CommandRecognise: 识别格律, below the row of commands
    QPushButton* judgeButton = nullptr;                             // CommandJudge: 详评, beside it

    // The 详评 pane, once first opened; hidden when closed.
    VerdictPanel* verdictPanel() const { return panel_; }
    QScrollArea* sheetView() const { return sheetView_; }

Q_SIGNALS:
    // "打开文本": the text window is to show this text, saved under this title.
    void textWindowRequested(const QString& title, const QString& windowText);
    // The window asks for another size: the 详评 pane opened or closed.
    void sizeWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateFrame();
    ClickableLabel* Label(const QString& name, const QRect& place, const QString& caption = {});
    void CreateListControls();
    void CreateHeadings();
    void CreateSheetRows();
    void CreateCommandButtons();
    void SetTabOrder();
    void ConnectLineBoxes();
    void ConnectLists();
    void ConnectCommands();
    void ConnectCandidateOffer();

    void ShowSheet();
    void SheetChanged();
    void ShowLists();
    void ShowWorksListFromStart();
    void Report(const QString& text);

    // Whether the lines may be replaced: writing never stored is given up
    // only after a Yes to the question, No preselected.
    bool MayReplaceWriting(const QString& question);
    void ModifyCommand();
    void DeleteCommand();
    void StoreCommand();
    void MarkCommand(RhymeSystem system);
    void JudgeCommand();
    void CheckCommand();
    void ShowPanel();
    void ClosePanel();
    void RecognisePatternCommand();
    void SaveAsTextCommand();

    SlotList* CreateSlotList(const char* slotName, const QList<QRect>& places, const QRect& wheelArea,
                             QScrollBar*& bar, ScrollingList& list, std::function<QStringList()> entries);
    void OpenWorkInList(int slot);
    void LayPatternInList(int slot);
    // Scrollbar arrows move a list by one slot and its track by a page of slots.
    void StepList(QScrollBar* bar, const ScrollingList& list, qsizetype count, int action);

    void SearchPatterns(const QString& query);
    void LayFirstFound();

    bool LineBoxKey(int line, const QKeyEvent* key);
    bool PasteIntoLine(int line, const QString& text);
    void ShowLineBoxMenu(int line, const QPoint& globalPosition);

    DataFolders folders_;
    WritingState state_;
    QStringList openingProblems_;
    QSplitter* splitter_ = nullptr;
    QScrollArea* sheetView_ = nullptr;
    QWidget* sheet_ = nullptr;  // the controls at their twips places
    CommandBar* commands_ = nullptr;
    VerdictPanel* panel_ = nullptr;
    int panelWidthWanted_ = 0;  // what the window asks for beside the sheet
    SlotList* worksList_ = nullptr;
    SlotList* patternList_ = nullptr;
    FaultCandidateOffer* candidateOffer_ = nullptr;  // the 详评 panel's candidates
    int extraCommands_ = 0;
};

}  // namespace yinjian
