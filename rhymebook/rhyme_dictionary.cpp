#include "rhymebook/rhyme_dictionary.h"

#include "model/data_files.h"
#include "model/symbols.h"
#include "rhymebook/rhyme_fields.h"

namespace yinjian {

namespace {

std::vector<RhymeGroup> GroupTable(const QString& names)
{
    std::vector<RhymeGroup> groups;
    groups.reserve(static_cast<std::size_t>(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        groups.push_back({QString::number(i + 1), names.mid(i, 1)});
    return groups;
}

constexpr int kPingshuiGroups = 108;
constexpr int kNewRhymeGroups = 14;
constexpr int kCommonRhymeGroups = 16;

// Group numbers are plain numerals: "7" names group 7; "07", "7.0" and "+7"
// name none. Returns 0 for no Pingshui group.
int GroupNumber(QStringView text)
{
    const auto digit = [&text](qsizetype i) { return static_cast<unsigned>(text[i].unicode() - u'0'); };
    unsigned value = 0;
    bool plain = false;
    switch (text.size()) {
    case 1:
        value = digit(0);
        plain = value - 1 < 9;
        break;
    case 2:
        value = digit(0) * 10 + digit(1);
        plain = digit(0) - 1 < 9 && digit(1) < 10;
        break;
    case 3:
        value = digit(0) * 100 + digit(1) * 10 + digit(2);
        plain = digit(0) - 1 < 9 && digit(1) < 10 && digit(2) < 10;
        break;
    default:
        break;
    }
    return plain && value <= kPingshuiGroups ? static_cast<int>(value) : 0;
}

// None for no recognised code, Level for "0", Oblique for "1".
Tone ToneCode(QStringView text)
{
    if (text.size() != 1)
        return Tone::None;
    return text.front() == u'0' ? Tone::Level : text.front() == u'1' ? Tone::Oblique
                                                                     : Tone::None;
}

// Answer packed into 32 bits: tone in bits 0-1, Pingshui group in bits 2-8,
// new-rhyme group in bits 9-12, 通韵 group in bits 13-17.
constexpr unsigned kToneBits = 0x3;
constexpr unsigned kPingshuiBits = 0x7f << 2;
constexpr unsigned kNewRhymeBits = 0xf << 9;
constexpr unsigned kCommonRhymeBits = 0x1f << 13;

RhymeDictionary::Answer Unpack(std::uint32_t packed)
{
    return {static_cast<Tone>(packed & kToneBits), int(packed >> 2 & 0x7f), int(packed >> 9 & 0xf),
            int(packed >> 13 & 0x1f)};
}

// Lets a later record override an earlier one only where it has a
// recognised code, as the file-order scan does.
std::uint32_t Overlay(std::uint32_t packed, Tone tone, int group)
{
    const int newRhymeGroup = group <= kNewRhymeGroups ? group : 0;
    const int commonRhymeGroup = group <= kCommonRhymeGroups ? group : 0;
    const unsigned kept = (tone != Tone::None ? 0 : kToneBits) | (group != 0 ? 0 : kPingshuiBits)
                          | (newRhymeGroup != 0 ? 0 : kNewRhymeBits)
                          | (commonRhymeGroup != 0 ? 0 : kCommonRhymeBits);
    return (packed & kept) | unsigned(tone) | unsigned(group) << 2 | unsigned(newRhymeGroup) << 9
           | unsigned(commonRhymeGroup) << 13;
}

}  // namespace

QString RhymeFileName(RhymeSystem system)
{
    switch (system) {
    case RhymeSystem::Pingshui:
        return kPingshuiFileName;
    case RhymeSystem::NewRhyme:
        return kNewRhymeFileName;
    case RhymeSystem::CommonRhyme:
        break;
    }
    return kCommonRhymeFileName;
}

QString RhymeSystemTitle(RhymeSystem system)
{
    switch (system) {
    case RhymeSystem::Pingshui:
        return QStringLiteral("平水韵");
    case RhymeSystem::NewRhyme:
        return QStringLiteral("中华新韵");
    case RhymeSystem::CommonRhyme:
        break;
    }
    return QStringLiteral("中华通韵");
}

const std::vector<RhymeGroup>& RhymeGroups(RhymeSystem system)
{
    static const std::vector<RhymeGroup> pingshui = GroupTable(QStringLiteral(
        "东冬江支缁微鱼虞齐佳灰真文元寒删先萧肴豪歌麻阳筐青蒸尤侵覃盐咸"
        "董肿讲纸尾语雨荠蟹贿轸吻阮旱潸铣小巧皓哿马养梗迥有寝感琰槛"
        "送宋绛置邃未御遇霁泰卦队震问愿翰谏霰啸效号个驾漾敬径宥沁勘艳陷"
        "屋沃觉质物月曷黠屑药陌锡职缉合叶洽"));
    static const std::vector<RhymeGroup> newRhyme = GroupTable(QStringLiteral("麻波皆开微豪尤寒文唐庚齐支姑"));
    // The standard names a group by its ordinal and this character: 一啊 … 十六儿.
    static const std::vector<RhymeGroup> commonRhyme = GroupTable(QStringLiteral("啊喔鹅衣乌迂哀欸熬欧安恩昂英雍儿"));
    switch (system) {
    case RhymeSystem::Pingshui:
        return pingshui;
    case RhymeSystem::NewRhyme:
        return newRhyme;
    case RhymeSystem::CommonRhyme:
        break;
    }
    return commonRhyme;
}

QString ClassicalGroupName(RhymeSystem system, int group)
{
    const auto& groups = RhymeGroups(system);
    if (group < 1 || group > static_cast<int>(groups.size()))
        return {};
    if (system == RhymeSystem::CommonRhyme) {
        static const QStringList ordinals = QStringLiteral("一 二 三 四 五 六 七 八 九 十 十一 十二 十三 十四 十五 十六").split(u' ');
        return ordinals.at(group - 1) + groups[static_cast<std::size_t>(group - 1)].name;
    }
    if (system == RhymeSystem::Pingshui) {
        switch (group) {
        case 24: return QStringLiteral("庚");
        case 64: return QStringLiteral("寘");
        case 83: return QStringLiteral("祃");
        default: break;
        }
    }
    return groups[static_cast<std::size_t>(group - 1)].name;
}

RhymeRecord RhymeDictionary::record(qsizetype index) const
{
    RhymeFieldScanner scanner(text_);
    scanner.seek(recordStarts_.at(static_cast<std::size_t>(index)));
    const RhymeFieldScanner::Record record = scanner.nextRecord();
    return {record.character.toString(), record.groupNumber.toString(), record.toneCode.toString()};
}

int RhymeDictionary::Answer::groupIn(RhymeSystem system) const
{
    switch (system) {
    case RhymeSystem::Pingshui:
        return pingshuiGroup;
    case RhymeSystem::NewRhyme:
        return newRhymeGroup;
    case RhymeSystem::CommonRhyme:
        break;
    }
    return commonRhymeGroup;
}

RhymeDictionary::Answer RhymeDictionary::answerFor(QStringView character) const
{
    if (!isIndexed(character))
        return scanFor(character);
    if (character.size() != 1)
        return Unpack(longerAnswers_.value(character.toString()));
    return Unpack(singleUnitAnswers_.value(character.front().unicode()));
}

bool RhymeDictionary::isIndexedLonger(QStringView character) const
{
    return indexedLonger_.contains(character.toString());
}

void RhymeDictionary::addToIndex(QStringView character, QStringView groupNumber, QStringView toneCode)
{
    const Tone tone = ToneCode(toneCode);
    const int group = GroupNumber(groupNumber);
    if (character.isEmpty() || (tone == Tone::None && group == 0))
        return;
    std::uint32_t& answer = character.size() == 1 ? singleUnitAnswers_[character.front().unicode()]
                                                  : longerAnswers_[character.toString()];
    answer = Overlay(answer, tone, group);
}

RhymeDictionary::Answer RhymeDictionary::scanFor(QStringView character) const
{
    std::uint32_t answer = 0;
    RhymeFieldScanner scanner(text_);
    while (!scanner.atEnd()) {
        const RhymeFieldScanner::Record record = scanner.nextRecord();
        if (!character.isEmpty() && record.character == character)
            answer = Overlay(answer, ToneCode(record.toneCode), GroupNumber(record.groupNumber));
    }
    return Unpack(answer);
}

RhymeDictionary ParseRhymeDictionary(const QString& text, const QStringList* texts)
{
    RhymeDictionary dictionary;
    dictionary.text_ = text;
    // One record per line of some twenty characters is the ordinary layout.
    dictionary.recordStarts_.reserve(static_cast<std::size_t>(text.size() / 16 + 1));
    if (texts != nullptr) {
        dictionary.indexesAll_ = false;
        dictionary.indexedSingleUnits_.assign(0x10000 / 64, 0);
        for (const QString& wantedText : *texts) {
            for (const char32_t codePoint : wantedText.toUcs4()) {
                if (QChar::requiresSurrogates(codePoint)) {
                    dictionary.indexedLonger_.insert(QStringView(QChar::fromUcs4(codePoint)).toString());
                    continue;
                }
                dictionary.indexedSingleUnits_[codePoint / 64] |= std::uint64_t(1) << codePoint % 64;
            }
        }
    }

    // Most records start with a Chinese character that the index does not
    // want, neither alone nor, when no longer field is wanted, as the start
    // of one: they are passed by without reading their fields. The loop
    // works on locals so that nothing is reloaded from the dictionary.
    const QStringView view(dictionary.text_);
    std::vector<std::int32_t> recordStarts = std::move(dictionary.recordStarts_);
    const bool skipUnwanted = !dictionary.indexesAll_ && dictionary.indexedLonger_.isEmpty();
    const std::uint64_t* wanted = dictionary.indexedSingleUnits_.data();
    ForEachRecordStart(view, [&, view](qsizetype start) YINJIAN_ALWAYS_INLINE_LAMBDA {
        recordStarts.push_back(static_cast<std::int32_t>(start));
        const char16_t first = view[start].unicode();
        if (skipUnwanted && first >= 0x80 && (wanted[first / 64] >> (first % 64) & 1) == 0)
            return;
        RhymeFieldScanner scanner(view);
        scanner.seek(start);
        const RhymeFieldScanner::Record record = scanner.nextRecord();
        if (dictionary.isIndexed(record.character))
            dictionary.addToIndex(record.character, record.groupNumber, record.toneCode);
    });
    dictionary.recordStarts_ = std::move(recordStarts);
    return dictionary;
}

QString ToneMarkOf(const RhymeDictionary& dictionary, QStringView character)
{
    // Shared, so that marking a sheet does not allocate a mark per character.
    static const QString level(sym::Level);
    static const QString oblique(sym::Oblique);
    static const QString unlisted(sym::Unlisted);
    switch (dictionary.answerFor(character).tone) {
    case Tone::Level:
        return level;
    case Tone::Oblique:
        return oblique;
    default:
        return unlisted;
    }
}

QString GroupNameOf(const RhymeDictionary& dictionary, RhymeSystem system, QStringView character)
{
    static const QString unlisted(sym::Unlisted);
    const int group = dictionary.answerFor(character).groupIn(system);
    if (group == 0)
        return unlisted;
    return RhymeGroups(system)[static_cast<std::size_t>(group - 1)].name;
}

}  // namespace yinjian
