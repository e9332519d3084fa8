#include "ui/pattern_search_box.h"

#include "ui/list_keys.h"
#include "ui/slot_list.h"

#include <QKeyEvent>

namespace yinjian {

PatternSearchBox::PatternSearchBox(QWidget* parent, const QString& placeholder, const QString& firstTaken)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("patternSearch"));
    setPlaceholderText(placeholder);
    setToolTip(QStringLiteral("按词牌名、别名、拼音或其首字母（如 yll）、字数（如 103）查找；"
                              "回车%1第一个，Esc 清除")
                   .arg(firstTaken));
    setClearButtonEnabled(true);
}

void PatternSearchBox::focusInEvent(QFocusEvent* event)
{
    Q_EMIT searchWanted();
    QLineEdit::focusInEvent(event);
}

void PatternSearchBox::keyPressEvent(QKeyEvent* event)
{
    if (IsEnter(event))
        Q_EMIT firstChosen();
    else if (event->key() == Qt::Key_Escape)
        clear();
    else if (event->key() == Qt::Key_Down && list_ != nullptr)
        list_->enterFromAbove(event);
    else
        QLineEdit::keyPressEvent(event);
}

}  // namespace yinjian
