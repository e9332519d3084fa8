#include "rhymebook/pinyin.h"

namespace yinjian {

namespace {

QChar Marked(QChar vowel, int tone)
{
    static const QString marked = QStringLiteral("āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜ");
    static const QString vowels = QStringLiteral("aeiouü");
    const qsizetype row = vowels.indexOf(vowel);
    return row < 0 ? vowel : marked.at(row * 4 + tone - 1);
}

}  // namespace

QString PinyinWithToneMark(QStringView numbered)
{
    QString syllable = numbered.toString().replace(u'v', u'ü');
    if (syllable.isEmpty())
        return syllable;
    const int tone = syllable.back().unicode() - u'0';
    if (tone < 1 || tone > 5)
        return syllable;
    syllable.chop(1);
    if (tone == 5)
        return syllable;
    qsizetype at = syllable.indexOf(u'a');
    if (at < 0)
        at = syllable.indexOf(u'e');
    if (at < 0)
        at = syllable.indexOf(QStringLiteral("ou"));
    if (at < 0) {
        for (qsizetype i = syllable.size() - 1; i >= 0 && at < 0; --i) {
            if (QStringLiteral("iouü").contains(syllable.at(i)))
                at = i;
        }
    }
    if (at >= 0)
        syllable[at] = Marked(syllable.at(at), tone);
    return syllable;
}

}  // namespace yinjian
