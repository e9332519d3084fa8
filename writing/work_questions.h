#pragma once

#include "model/sheet.h"
#include "writing/works_library.h"

#include <QString>
#include <QStringList>

namespace yinjian {

// The questions before a work command, naming the work they act on, so a
// sheet cleared or refilled since the work was opened cannot replace it
// unnoticed.

// "真的要修改当前数据吗？" with the title and place of the work the sheet
// replaces, and a warning when the sheet's pattern rows differ from the
// rhythm table stored with that work.
QString ModifyQuestion(const Sheet& sheet);

// "真要删除当前数据吗？" with the title and place of the work.
QString DeleteQuestion(const Sheet& sheet);

// "真保存当前数据吗？" with the title the new work is stored under.
QString StoreQuestion(const Sheet& sheet);

// What was written on the sheet: its title and its lines.
struct WrittenText {
    QString title;
    QStringList lines;

    bool operator==(const WrittenText&) const = default;
};

WrittenText WrittenTextOf(const Sheet& sheet);

inline const QString kCloseQuestion = QStringLiteral("写作栏里的诗改过以后还没有存储或修改，关闭后将丢失。\n仍要关闭吗？");
// Asked the same way before "全部清空", "清空写作栏" or opening a work
// replaces such writing.
inline const QString kClearQuestion = QStringLiteral("写作栏里的诗改过以后还没有存储或修改，清空后将丢失。\n仍要清空吗？");
inline const QString kOpenWorkQuestion = QStringLiteral("写作栏里的诗改过以后还没有存储或修改，打开另一篇后将丢失。\n仍要打开吗？");

// Closing would lose writing: title or lines changed since the sheet was last
// opened, stored or modified, and something is written that could be lost.
bool WritingWouldBeLost(const Sheet& sheet, const WrittenText& lastKept);

}  // namespace yinjian
