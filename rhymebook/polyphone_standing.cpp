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

PolyphoneStandings ParsePolyphoneStandings(QStringView text)
{
    PolyphoneStandings standings;
    for (QStringView line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QList<QStringView> fields = line.split(u',');
        if (fields.size() < 5 || fields.at(0).size() != 1 || (fields.at(2) != u"0" && fields.at(2) != u"1"))
            continue;
        PolyphoneStanding standing;
        if (fields.at(1) == u"两读")
            standing.kind = PolyphoneStanding::BothLive;
        else if (fields.at(1) == u"异读")
            standing.kind = PolyphoneStanding::Distinct;
        else
            continue;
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
    return ParsePolyphoneStandings(**file);
}

}  // namespace yinjian
