#include "judgement/judged_line.h"

namespace yinjian {

bool JudgedCharacter::canBe(Tone tone) const
{
    for (const Reading& reading : readings) {
        if (reading.tone == tone)
            return true;
    }
    return false;
}

Tone JudgedCharacter::usualTone() const
{
    return standing.rareTone() != Tone::None && canBe(standing.commonTone) ? standing.commonTone : literalTone();
}

void JudgedCharacter::take(Tone tone)
{
    for (qsizetype i = readings.size() - 1; i >= 0; --i) {
        if (readings.at(i).tone == tone) {
            taken = static_cast<int>(i);
            return;
        }
    }
}

namespace {

const QString kDigits = QStringLiteral("零一二三四五六七八九");

// 0 … 9999 as 三千零五, the zeros inside read once.
QString FourDigitGroup(int group)
{
    static const QString units[] = {QStringLiteral("千"), QStringLiteral("百"), QStringLiteral("十"), QString()};
    QString text;
    bool zeroBetween = false;
    for (int place = 0, divisor = 1000; place < 4; ++place, divisor /= 10) {
        const int digit = group / divisor % 10;
        if (digit == 0) {
            zeroBetween = !text.isEmpty();
            continue;
        }
        if (zeroBetween)
            text += kDigits.at(0);
        text += kDigits.at(digit) + units[place];
        zeroBetween = false;
    }
    return text;
}

}  // namespace

QString ChineseNumber(qint64 n)
{
    if (n < 0)
        return QStringLiteral("负") + ChineseNumber(-n);
    if (n == 0)
        return kDigits.at(0);
    static const QString groupUnits[] = {QString(), QStringLiteral("万"), QStringLiteral("亿"), QStringLiteral("万亿"),
                                         QStringLiteral("亿亿")};
    QList<int> groups;  // least significant first
    for (qint64 rest = n; rest > 0; rest /= 10000)
        groups.append(static_cast<int>(rest % 10000));
    QString text;
    bool zeroBetween = false;
    for (qsizetype k = groups.size() - 1; k >= 0; --k) {
        const int group = groups.at(k);
        if (group == 0) {
            zeroBetween = !text.isEmpty();
            continue;
        }
        if (!text.isEmpty() && (zeroBetween || group < 1000))
            text += kDigits.at(0);
        text += FourDigitGroup(group) + groupUnits[k];
        zeroBetween = false;
    }
    // 十二, 十万: a leading 一十 is said without its 一.
    if (text.startsWith(QStringLiteral("一十")))
        text.remove(0, 1);
    return text;
}

QString LineName(int line)
{
    return line == 1 ? QStringLiteral("首句") : QStringLiteral("第%1句").arg(ChineseNumber(line));
}

QString PositionName(int line, int position)
{
    return QStringLiteral("%1第%2字").arg(LineName(line), ChineseNumber(position));
}

QString Quoted(const QString& text)
{
    return QStringLiteral("“%1”").arg(text);
}

QString RareReadingFault(const JudgedCharacter& character, Tone required)
{
    return QStringLiteral("%1，此处当读%2声，应%3而%4")
        .arg(character.rareReading, ToneName(character.standing.commonTone), ToneName(required),
             ToneName(character.standing.commonTone));
}

VerdictItem Item(int line, int pos, VerdictItem::Kind kind, const QString& rule, const QString& message)
{
    return {line, pos, kind, rule, message};
}

VerdictItem Needing(VerdictItem item, Tone tone, int rhymeGroup, int ciSection)
{
    item.requiredTone = tone;
    item.rhymeGroup = rhymeGroup;
    item.ciSection = ciSection;
    return item;
}

}  // namespace yinjian
