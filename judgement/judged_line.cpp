#include "judgement/judged_line.h"

namespace yinjian {

bool JudgedCharacter::canBe(int tone) const
{
    for (const Reading& reading : readings) {
        if (reading.tone == tone)
            return true;
    }
    return false;
}

int JudgedCharacter::usualTone() const
{
    return standing.rareTone() != 0 && canBe(standing.commonTone) ? standing.commonTone : literalTone();
}

void JudgedCharacter::take(int tone)
{
    for (qsizetype i = readings.size() - 1; i >= 0; --i) {
        if (readings.at(i).tone == tone) {
            taken = static_cast<int>(i);
            return;
        }
    }
}

QString ChineseNumber(int n)
{
    static const QString digits = QStringLiteral("零一二三四五六七八九");
    if (n < 10)
        return digits.at(n);
    const QString tens = n / 10 == 1 ? QString() : QString(digits.at(n / 10));
    return tens + QStringLiteral("十") + (n % 10 == 0 ? QString() : QString(digits.at(n % 10)));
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

QString RareReadingFault(const JudgedCharacter& character, int required)
{
    return QStringLiteral("%1，此处当读%2声，应%3而%4")
        .arg(character.rareReading, ToneName(character.standing.commonTone), ToneName(required),
             ToneName(character.standing.commonTone));
}

VerdictItem Item(int line, int pos, VerdictItem::Kind kind, const QString& rule, const QString& message)
{
    return {line, pos, kind, rule, message};
}

VerdictItem Needing(VerdictItem item, int tone, int rhymeGroup, int ciSection)
{
    item.requiredTone = tone;
    item.rhymeGroup = rhymeGroup;
    item.ciSection = ciSection;
    return item;
}

}  // namespace yinjian
