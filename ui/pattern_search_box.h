#pragma once

#include <QLineEdit>

namespace yinjian {

class SlotList;

// The box that finds patterns for a list below it: names, aliases, pinyin
// or its initials, a count of characters. Enter takes the first pattern
// found, Esc clears the query, Down goes on into the list.
class PatternSearchBox final : public QLineEdit {
    Q_OBJECT

public:
    // firstTaken says what Enter does with the first pattern found ("选用").
    PatternSearchBox(QWidget* parent, const QString& placeholder, const QString& firstTaken);
    void setListBelow(SlotList* list) { list_ = list; }

Q_SIGNALS:
    // The box took the focus: a search may soon be wanted.
    void searchWanted();
    void firstChosen();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SlotList* list_ = nullptr;
};

}  // namespace yinjian
