#include "writing/text_export.h"

#include "model/data_files.h"
#include "model/gbk.h"
#include "model/symbols.h"
#include "model/whole_file.h"

#include <QDir>
#include <QFileInfo>
namespace yinjian {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// The file must land directly in the data folder: no folder separators, and
// no name that means a folder.
QString TitleRefusal(const QString& title)
{
    if (title.contains(u'/') || title.contains(u'\\') || title.contains(QChar(0)) || title == u"."
        || title == u"..") {
        return QStringLiteral("标题“%1”不能用作文件名：标题里不能有“/”或“\\”，也不能只是“.”或“..”。"
                              "请改一改标题再存储。")
            .arg(title);
    }
    return {};
}

Result<void> WriteTextFile(const QString& title, const QString& text, const QString& dataDir)
{
    if (const QString refusal = TitleRefusal(title); !refusal.isEmpty())
        return Failure(refusal);
    const QString fileName = QFileInfo(TextFilePath(title, dataDir)).fileName();
    const GbkEncoded encoded = EncodeGbk(text);
    if (!encoded.badCharacter.isEmpty()) {
        return Failure(QStringLiteral("文中的字符%1不能用GBK编码，无法保存到文件“%2”。")
                           .arg(DescribeCharacter(encoded.badCharacter), fileName));
    }
    if (const Result<void> replaced = ReplaceWholeFile(TextFilePath(title, dataDir), encoded.bytes); !replaced)
        return Failure(QStringLiteral("无法写入文件“%1”：%2").arg(fileName, replaced.error()));
    return {};
}

}  // namespace

QString TextFilePath(const QString& title, const QString& dataDir)
{
    return QDir::toNativeSeparators(QFileInfo(DataFilePath(dataDir, title + QStringLiteral(".txt"))).absoluteFilePath());
}

QString TextSavedReport(const QString& title, const QString& dataDir)
{
    return kTextSavedReport + QStringLiteral("\n文件：") + TextFilePath(title, dataDir);
}

QStringList SheetLineTexts(const Sheet& sheet)
{
    QStringList lines;
    for (const SheetLine& line : sheet.lines)
        lines.append(line.text);
    return lines;
}

Result<void> SaveSheetAsText(const QString& title, const QStringList& lines, const QString& dataDir)
{
    QString text = title + kLineEnd + kLineEnd;
    for (QString line : lines)
        text += line.remove(sym::WorkLineSeparator) + kLineEnd;
    return WriteTextFile(title, text, dataDir);
}

QString BuildWindowText(const QString& title, const QStringList& lines)
{
    QString text = title + kLineEnd + kLineEnd;
    for (const QString& line : lines)
        text += line + kLineEnd;
    return text;
}

Result<void> SaveWindowText(const QString& windowText, const QString& title, const QString& dataDir)
{
    return WriteTextFile(title, windowText + kLineEnd, dataDir);
}

QStringList PrintedLines(const QString& windowText)
{
    QString text = windowText + kLineEnd;
    text.replace(kLineEnd, QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    lines.removeLast();  // after the final line end
    return lines;
}

}  // namespace yinjian
