#pragma once

#include "patterns/pattern_manager.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace yinjian {

// The pattern manager window: twenty name slots scrolled by a dragged thumb,
// the three boxes of a pattern, the editing buttons and the commands that
// rewrite gl.dat. Everything it shows comes from its PatternManager; the
// window only converts between editor text (LF) and box text (CR LF) and
// between pixels and twips.
class Form4 : public QWidget {
    Q_OBJECT

public:
    explicit Form4(QString dataDir, QWidget* parent = nullptr);

    const PatternManager& manager() const { return manager_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildControls();
    QPushButton* AddButton(const char* name, const QString& caption, int left, int top, int width);
    void BuildButtons();

    void ShowNames();
    void PlaceThumb();
    bool HandleThumbMouse(QEvent* event);
    float PointerTwipsY(const QPointF& thumbPosition) const;
    void ShowPattern(int slot);

    PatternBoxes Boxes() const;
    void EditBox(QPlainTextEdit* box, const std::function<QString(const QString&)>& tool);
    void ReplaceInRhythmTableBox();
    void Finish(const Result<void>& done, const QString& successReport);
    void Add();
    void Modify();
    void Delete();

    PatternManager manager_;
    QPixmap background_;

    std::array<QLabel*, PatternManager::kSlotCount> nameSlots_{};
    QLabel* thumb_ = nullptr;
    QPlainTextEdit* rhythmTableBox_ = nullptr;
    QPlainTextEdit* modelTextBox_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
};

}  // namespace yinjian
