#include "rhymebook/polyphone_standing.h"

#include "model/whole_file.h"

#include <QDir>

namespace yinjian {

QString PolyphoneStanding::name() const
{
    switch (kind) {
    case BothLive:
        return QStringLiteral("两读");
    case Distinct:
        return QStringLiteral("异读");
    case Undecided:
        break;
    }
    return {};
}

QString PolyphoneStanding::rareWordAt(QStringView text, qsizetype position) const
{
    for (const qsizetype start : {position - 1, position}) {
        if (start < 0 || start + 2 > text.size())
            continue;
        const QStringView word = text.mid(start, 2);
        if (words.contains(word))
            return word.toString();
    }
    return {};
}

namespace {

// What is wrong with a line "character,standing,tone,gloss,words,uses", empty when nothing.
QString LineFault(const QList<QStringView>& fields)
{
    if (fields.size() != 6)
        return QStringLiteral("一行应有六栏");
    if (fields.at(0).toString().toUcs4().size() != 1)
        return QStringLiteral("第一栏应是一个字");
    if (fields.at(1) != u"两读" && fields.at(1) != u"异读")
        return QStringLiteral("第二栏应是“两读”或“异读”");
    if (fields.at(2) != u"0" && fields.at(2) != u"1")
        return QStringLiteral("第三栏应是声调的代码0或1");
    return {};
}

}  // namespace

Result<PolyphoneStandings> ParsePolyphoneStandings(QStringView text)
{
    // Line ends after the last record shift nothing: an editor may leave them.
    QStringView records = text;
    while (!records.isEmpty() && (records.back() == u'\n' || records.back() == u'\r'))
        records.chop(1);
    if (records.isEmpty())
        return Failure(QStringLiteral("没有一条记录"));
    PolyphoneStandings standings;
    qsizetype number = 0;
    for (QStringView line : records.split(u'\n')) {
        ++number;
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QList<QStringView> fields = line.split(u',');
        if (const QString fault = LineFault(fields); !fault.isEmpty())
            return Failure(QStringLiteral("第%1行“%2”：%3").arg(number).arg(line, fault));
        PolyphoneStanding standing;
        standing.kind = fields.at(1) == u"两读" ? PolyphoneStanding::BothLive : PolyphoneStanding::Distinct;
        standing.commonTone = fields.at(2) == u"0" ? Tone::Level : Tone::Oblique;
        standing.gloss = fields.at(3).toString();
        standing.words = fields.at(4).toString().split(u' ', Qt::SkipEmptyParts);
        standings.standings_.insert(fields.at(0).toString(), std::move(standing));
    }
    return standings;
}

Result<PolyphoneStandings> LoadPolyphoneStandings(const QString& filePath)
{
    const QString label = QStringLiteral("“%1”").arg(QDir::toNativeSeparators(filePath));
    const Result<std::optional<QString>> file = ReadWholeGbkFile(filePath, QStringLiteral("多音字文件") + label);
    if (!file)
        return Failure(file.error());
    if (!file->has_value())
        return Failure(QStringLiteral("找不到多音字文件%1。").arg(label));
    Result<PolyphoneStandings> standings = ParsePolyphoneStandings(**file);
    if (!standings)
        return Failure(QStringLiteral("多音字文件%1已损坏，%2。为免错判平仄，不读取它。").arg(label, standings.error()));
    return standings;
}

}  // namespace yinjian
