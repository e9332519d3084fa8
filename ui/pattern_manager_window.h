#pragma once

#include "model/data_location.h"
#include "patterns/pattern_manager.h"
#include "ui/look.h"
#include "writing/list_stepping.h"
#include "writing/pattern_search.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace yinjian {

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

    void ShowNames();
    void PlaceThumb();
    bool HandleThumbMouse(QEvent* event);
    float PointerTwipsY(const QPointF& thumbPosition) const;
    void ShowPattern(int slot);

    // The list as shown: the whole library, or what the search found.
    bool Searching() const { return matches_.has_value(); }
    qsizetype ListCount() const;
    qsizetype FirstShown() const;
    void ScrollTo(qsizetype firstShown);
    PatternSearch& Searcher();
    void Search(const QString& query);
    bool SearchKey(const QKeyEvent* key);
    bool ListKey(const QKeyEvent* key);
    void PageFromRail(const QPoint& railPosition);
    bool TurnWheel(QWidget* over, const QWheelEvent* wheel);

    PatternBoxes Boxes() const;
    void EditBox(QPlainTextEdit* box, const std::function<QString(const QString&)>& tool);
    void ReplaceInRhythmTableBox();
    void Finish(const Result<void>& done, const QString& successReport);
    void Add();
    void Modify();
    void Delete();

    QString shippedDir_;
    PatternManager manager_;
    std::optional<PatternSearch> search_;
    std::optional<QList<FoundPattern>> matches_;  // what a search found, when searching
    qsizetype firstMatchShown_ = 0;
    qsizetype chosen_ = -1;  // the entry of the list chosen from the keyboard
    WheelNotches wheel_;

    std::array<QLabel*, PatternManager::kSlotCount> nameSlots_{};
    QLabel* thumb_ = nullptr;
    QWidget* rail_ = nullptr;
    QLineEdit* searchBox_ = nullptr;
    QPlainTextEdit* rhythmTableBox_ = nullptr;
    QPlainTextEdit* modelTextBox_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
};

}  // namespace yinjian
