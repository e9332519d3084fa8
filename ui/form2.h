#pragma once

#include "prosody/rhyme_dictionary.h"
#include "writing/writing_state.h"

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace yinjian {

class CellRowLabel;
class ClickableLabel;

// The writing window: lines typed → sheet → MarkSheet → CheckSheet → labels.
// It keeps the writing state and binds its controls to it: typed lines, the
// title and the text source go into the sheet as they change; every command
// runs one logic operation on the state and shows the sheet and the lists
// again. Questions and reports go through CurrentDialogs().
class Form2 final : public QWidget {
    Q_OBJECT

public:
    explicit Form2(QString dataDir, QWidget* parent = nullptr);

    QSize sizeHint() const override;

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
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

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
    void SaveAsTextCommand();

    // The list a scrollbar or slot belongs to, with its library's entries.
    struct ListBinding {
        QScrollBar* bar;
        ScrollingList* list;
        QStringList entries;
    };
    ListBinding ListOf(QObject* control);
    void ScrollListTo(QScrollBar* bar, qsizetype firstShown);
    void StepList(QScrollBar* bar, int action);

    QString dataDir_;
    WritingState state_;
    QStringList openingProblems_;
    QPixmap background_;
    int wheelRemainder_ = 0;
};

}  // namespace yinjian
