#pragma once

#include "model/result.h"
#include "model/sheet.h"
#include "writing/works_library.h"

#include <QString>

namespace yinjian {

// The writing window's work commands. The window asks the question between
// the check and the command; every changing command reads sc.dat again,
// rewrites it whole and leaves file, library and sheet as they were when it
// fails. Once sc.dat is rewritten the command has succeeded: the library
// then holds the file as read back, or what was written when it cannot be.

inline const QString kStoreQuestion = QStringLiteral("真保存当前数据吗？");
inline const QString kStoredReport = QStringLiteral("存储完毕！");
inline const QString kModifyQuestion = QStringLiteral("真的要修改当前数据吗？");
inline const QString kNoWorkToModify = QStringLiteral("未指定数据！或者未保存！");
inline const QString kDeleteQuestion = QStringLiteral("真要删除当前数据吗？");
inline const QString kNoWorkToDelete = QStringLiteral("未指定数据！");
inline const QString kDeletedReport = QStringLiteral("数据成功删除！");

// Fills the title and the 28 lines from the work at that position (a
// position without a work gives an empty title and empty lines) and makes
// it the current work. The other rows stay as they are.
void OpenWork(Sheet& sheet, const WorksLibrary& library, qsizetype position);

// "存储" does nothing at all, and asks nothing, without a title.
bool CanStoreWork(const Sheet& sheet);
// The refusal "修改" and "删除" report instead of asking, or empty when they
// may ask: both need a current work that the library holds, "修改" a title.
QString ModifyRefusal(const Sheet& sheet, const WorksLibrary& library);
QString DeleteRefusal(const Sheet& sheet, const WorksLibrary& library);

// Appends the sheet as a new work, dropping stored works without a title;
// the stored work becomes the current work.
Result<void> StoreWork(Sheet& sheet, WorksLibrary& library, const QString& dataDir);
// "修改" and "删除" act on the current work as it was read, wherever sc.dat
// holds it now (another window or program may have added or removed works
// before it); when it has been changed or removed since, they refuse with
// "作品库第2篇已被改动或删除，未修改" (未删除) and change nothing.

// Replaces the current work with the sheet.
Result<void> ModifyWork(Sheet& sheet, WorksLibrary& library, const QString& dataDir);
// Removes the current work and clears title, lines, pattern and model-text
// rows; no work is current afterwards.
Result<void> DeleteWork(Sheet& sheet, WorksLibrary& library, const QString& dataDir);

}  // namespace yinjian
