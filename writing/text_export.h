#pragma once

#include "model/result.h"
#include "model/sheet.h"

#include <QString>
#include <QStringList>

namespace yinjian {

// A poem leaves the program as a GBK text file with CR LF line ends, named
// by a title and ".txt", in the data folder; an existing file of that name is
// replaced. A title that would put the file anywhere else is refused.

inline const QString kTextSavedReport = QStringLiteral("存储完毕！");

// The file a title is saved in, as a full path for the user to find it.
QString TextFilePath(const QString& title, const QString& dataDir);

// "存储完毕！" and where the file went.
QString TextSavedReport(const QString& title, const QString& dataDir);

// The texts of the 28 line boxes, in order.
QStringList SheetLineTexts(const Sheet& sheet);

// "存成文本": the title, an empty line, then the 28 lines with every "|"
// removed.
Result<void> SaveSheetAsText(const QString& title, const QStringList& lines, const QString& dataDir);

// The text window's text: the title, an empty line, then the 28 lines as
// they are, each line ended by CR LF.
QString BuildWindowText(const QString& title, const QStringList& lines);

// "存储" of the text window: the text as edited and one more CR LF, under
// the title the window was opened with.
Result<void> SaveWindowText(const QString& windowText, const QString& title, const QString& dataDir);

// The lines "打印" prints: the window text followed by a line end, cut at
// its line ends (CR LF, LF or a lone CR).
QStringList PrintedLines(const QString& windowText);

}  // namespace yinjian
