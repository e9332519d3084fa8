#include "rhymebook/rhyme_book_file.h"

#include "model/data_files.h"
#include "model/whole_file.h"
#include "rhymebook/ci_rhyme_sections.h"
#include "rhymebook/rhyme_dictionary.h"
#include "rhymebook/rhyme_fields.h"

#include <QFileInfo>

#include <algorithm>

namespace yinjian {

namespace {

bool IsLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// What ended the field the scanner has just read.
enum class Ending {
    Comma,
    LineEnd,
    TextEnd
};

// The scanner was at `before` and is now at `after`: past a separator, or at
// the end of the text with none.
Ending EndingOf(QStringView text, qsizetype before, qsizetype after)
{
    if (after == before || (after == text.size() && text.back() != u',' && !IsLineEnd(text.back())))
        return Ending::TextEnd;
    return text.at(after - 1) == u',' ? Ending::Comma : Ending::LineEnd;
}

bool OnlyLineEndsFrom(QStringView text, qsizetype offset)
{
    return std::all_of(text.begin() + offset, text.end(), IsLineEnd);
}

bool IsPlainNumberUpTo(QStringView field, int highest)
{
    if (field.isEmpty() || field.size() > 4 || field.front() == u'0')
        return false;
    int value = 0;
    for (const QChar c : field) {
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    return highest == 0 || value <= highest;
}

// What is wrong with the record whose four fields were just read, or empty.
QString FieldFault(const QStringView fields[4], const Ending endings[4], int groupCount)
{
    for (int i = 0; i < 3; ++i) {
        if (endings[i] != Ending::Comma)
            return QStringLiteral("一行应有四栏，以“,”分开");
    }
    if (endings[3] == Ending::Comma)
        return QStringLiteral("一行应有四栏，这一行多了");
    if (fields[0].toUcs4().size() != 1 || fields[0].front().isSpace())
        return QStringLiteral("第一栏应是一个字");
    if (!IsPlainNumberUpTo(fields[1], groupCount))
        return groupCount == 0 ? QStringLiteral("第二栏应是韵部的编号")
                               : QStringLiteral("第二栏应是1至%1的韵部编号").arg(groupCount);
    if (fields[2] != u"0" && fields[2] != u"1" && fields[2] != u"2")
        return QStringLiteral("第三栏应是声调的代码0、1或2");
    return {};
}

qsizetype LineEndsIn(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\n' || (text.at(i) == u'\r' && (i + 1 == text.size() || text.at(i + 1) != u'\n')))
            ++count;
    }
    return count;
}

}  // namespace

QString FirstBadRecord(QStringView text, int groupCount)
{
    RhymeFieldScanner scanner(text);
    qsizetype line = 1;
    bool anyRecord = false;
    // Line ends at the end of the file shift nothing: an editor may leave them.
    while (!scanner.atEnd() && !OnlyLineEndsFrom(text, scanner.offset())) {
        const qsizetype start = scanner.offset();
        QStringView fields[4];
        Ending endings[4];
        for (int i = 0; i < 4; ++i) {
            const qsizetype before = scanner.offset();
            fields[i] = scanner.next();
            endings[i] = EndingOf(text, before, scanner.offset());
        }
        if (const QString fault = FieldFault(fields, endings, groupCount); !fault.isEmpty()) {
            qsizetype lineEnd = start;
            while (lineEnd < text.size() && !IsLineEnd(text.at(lineEnd)))
                ++lineEnd;
            return QStringLiteral("第%1行“%2”：%3").arg(line).arg(text.sliced(start, lineEnd - start), fault);
        }
        line += LineEndsIn(text.sliced(start, scanner.offset() - start));
        anyRecord = true;
    }
    return anyRecord ? QString() : QStringLiteral("没有一条记录");
}

int GroupCountOfRhymeFile(const QString& fileName)
{
    for (const RhymeSystem system : {RhymeSystem::Pingshui, RhymeSystem::NewRhyme, RhymeSystem::CommonRhyme}) {
        if (fileName == RhymeFileName(system))
            return static_cast<int>(RhymeGroups(system).size());
    }
    if (fileName == kCiSectionsFileName)
        return kCiRhymeSectionCount;
    return 0;
}

Result<std::optional<QString>> ReadRhymeBookFile(const QString& path, const QString& fileCalled)
{
    Result<std::optional<QString>> file = ReadWholeGbkFile(path, fileCalled);
    if (!file || !file->has_value())
        return file;
    const QString fault = FirstBadRecord(**file, GroupCountOfRhymeFile(QFileInfo(path).fileName()));
    if (!fault.isEmpty())
        return Failure(QStringLiteral("%1已损坏，%2。为免标错平仄，不读取它。").arg(fileCalled, fault));
    return file;
}

}  // namespace yinjian
