#pragma once

#include "model/data_location.h"
#include "patterns/pattern_manager.h"
#include "ui/look.h"

#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace yinjian {

class PatternSearchBox;
class SlotList;

// The pattern manager window: twenty name slots scrolled by a dragged thumb,
// the three boxes of a pattern, the editing buttons and the commands that
// rewrite gl.dat. Everything it shows comes from its PatternManager; the
// window only converts between editor text (LF) and box text (CR LF) and
// between pixels and twips. A search narrows the name list to the patterns
// it finds; the wheel, the keys and clicks on the rail move the list too.
class PatternManagerWindow : public PaperWindow {
    Q_OBJECT

public:
    explicit PatternManagerWindow(DataFolders folders, QWidget* parent = nullptr);

    const PatternManager& manager() const { return manager_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void BuildControls();
    QPushButton* AddButton(const char* name, const QString& caption, int left, int top, int width);
    void BuildButtons();

    void BuildNameList();
    void ShowNames();
    void PlaceThumb();
    bool HandleThumbMouse(QEvent* event);
    float PointerTwipsY(const QPointF& thumbPosition) const;
    void ShowPattern(int slot);

    void ScrollTo(qsizetype firstShown);
    void Search(const QString& query);
    void ShowFirstFound();
    void PageFromRail(const QPoint& railPosition);

    PatternBoxes Boxes() const;
    void EditBox(QPlainTextEdit* box, const std::function<QString(const QString&)>& tool);
    void ReplaceInRhythmTableBox();
    void Finish(const Result<void>& done, const QString& successReport);
    void Add();
    void Modify();
    void Delete();

    PatternManager manager_;

    SlotList* names_ = nullptr;
    QLabel* thumb_ = nullptr;
    QWidget* rail_ = nullptr;
    PatternSearchBox* searchBox_ = nullptr;
    QPlainTextEdit* rhythmTableBox_ = nullptr;
    QPlainTextEdit* modelTextBox_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
};

}  // namespace yinjian
