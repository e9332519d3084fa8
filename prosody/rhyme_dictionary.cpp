#include "prosody/rhyme_dictionary.h"

#include "model/data_files.h"
#include "model/gbk.h"
#include "model/symbols.h"

#include <QDir>
#include <QFile>

namespace {

std::vector<RhymeGroup> GroupTable(const QString& names)
{
    std::vector<RhymeGroup> groups;
    groups.reserve(static_cast<std::size_t>(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        groups.push_back({QString::number(i + 1), names.mid(i, 1)});
    return groups;
}

// Group numbers and tone codes are plain numerals: "7" names group 7,
// "07", " 7" and "7.0" name none.
int PlainNumeral(QStringView text, int largest)
{
    if (text.isEmpty() || text.size() > 3 || text.front() == u'0')
        return 0;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return 0;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value <= largest ? value : 0;
}

constexpr int kPingshuiGroups = 108;
constexpr int kNewRhymeGroups = 14;

// Answer packed into 16 bits: tone in bits 0-1, Pingshui group in bits 2-8,
// new-rhyme group in bits 9-12.
std::uint16_t Pack(const RhymeDictionary::Answer& answer)
{
    return static_cast<std::uint16_t>(answer.tone | answer.pingshuiGroup << 2 | answer.newRhymeGroup << 9);
}

RhymeDictionary::Answer Unpack(std::uint16_t packed)
{
    return {packed & 0x3, packed >> 2 & 0x7f, packed >> 9 & 0xf};
}

// Lets a later record override an earlier one only where it has a
// recognised code, as the file-order scan does.
std::uint16_t Overlay(std::uint16_t packed, int tone, int pingshuiGroup, int newRhymeGroup)
{
    RhymeDictionary::Answer answer = Unpack(packed);
    if (tone != 0)
        answer.tone = tone;
    if (pingshuiGroup != 0)
        answer.pingshuiGroup = pingshuiGroup;
    if (newRhymeGroup != 0)
        answer.newRhymeGroup = newRhymeGroup;
    return Pack(answer);
}

// Walks the fields of a dictionary text without copying them.
class FieldScanner {
public:
    explicit FieldScanner(const QString& text)
        : begin_(text.constData()), at_(begin_), end_(begin_ + text.size())
    {
    }

    bool atEnd() const { return at_ == end_; }

    // The next field, its separator consumed. At the end of the text a field
    // reads as empty.
    QStringView next()
    {
        while (at_ != end_ && (*at_ == u' ' || *at_ == u'\t'))
            ++at_;
        if (at_ != end_ && *at_ == u'"')
            return nextQuoted();
        const QChar* start = at_;
        while (at_ != end_ && !isSeparator(*at_))
            ++at_;
        const QChar* stop = at_;
        while (stop != start && (stop[-1] == u' ' || stop[-1] == u'\t'))
            --stop;
        skipSeparator();
        return QStringView(start, stop);
    }

    qsizetype offsetOf(QStringView field) const { return field.data() - begin_; }

private:
    static bool isSeparator(QChar c) { return c == u',' || c == u'\n' || c == u'\r'; }

    // Text between the closing quote and the separator is dropped.
    QStringView nextQuoted()
    {
        const QChar* start = ++at_;
        while (at_ != end_ && *at_ != u'"')
            ++at_;
        const QChar* stop = at_;
        while (at_ != end_ && !isSeparator(*at_))
            ++at_;
        skipSeparator();
        return QStringView(start, stop);
    }

    // CR LF, LF and a lone CR each end one line.
    void skipSeparator()
    {
        if (at_ == end_)
            return;
        const QChar separator = *at_++;
        if (separator == u'\r' && at_ != end_ && *at_ == u'\n')
            ++at_;
    }

    const QChar* begin_;
    const QChar* at_;
    const QChar* end_;
};

QString FileLabel(const QString& path)
{
    return QStringLiteral("“%1”").arg(QDir::toNativeSeparators(path));
}

}  // namespace

QString RhymeFileName(RhymeSystem system)
{
    return system == RhymeSystem::Pingshui ? kPingshuiFileName : kNewRhymeFileName;
}

const std::vector<RhymeGroup>& RhymeGroups(RhymeSystem system)
{
    static const std::vector<RhymeGroup> pingshui = GroupTable(QStringLiteral(
        "东冬江支缁微鱼虞齐佳灰真文元寒删先萧肴豪歌麻阳筐青蒸尤侵覃盐咸"
        "董肿讲纸尾语雨荠蟹贿轸吻阮旱潸铣小巧皓哿马养梗迥有寝感琰槛"
        "送宋绛置邃未御遇霁泰卦队震问愿翰谏霰啸效号个驾漾敬径宥沁勘艳陷"
        "屋沃觉质物月曷黠屑药陌锡职缉合叶洽"));
    static const std::vector<RhymeGroup> newRhyme = GroupTable(QStringLiteral("麻波皆开微豪尤寒文唐庚齐支姑"));
    return system == RhymeSystem::Pingshui ? pingshui : newRhyme;
}

RhymeRecord RhymeDictionary::record(qsizetype index) const
{
    const RecordSpans& spans = records_.at(static_cast<std::size_t>(index));
    const auto text = [this](Span span) { return text_.mid(span.start, span.length); };
    return {text(spans.character), text(spans.groupNumber), text(spans.toneCode)};
}

RhymeDictionary::Answer RhymeDictionary::answerFor(const QString& character) const
{
    if (character.size() == 1 && !singleUnitAnswers_.empty())
        return Unpack(singleUnitAnswers_[character.at(0).unicode()]);
    return Unpack(longerAnswers_.value(character));
}

RhymeDictionary ParseRhymeDictionary(const QString& text)
{
    RhymeDictionary dictionary;
    dictionary.text_ = text;
    // One record per line of some ten characters is the ordinary layout;
    // reserving for it avoids regrowing, the unused tail costs nothing.
    dictionary.records_.reserve(static_cast<std::size_t>(text.size() / 8 + 1));
    dictionary.singleUnitAnswers_.assign(0x10000, 0);

    FieldScanner scanner(dictionary.text_);
    while (!scanner.atEnd()) {
        const QStringView character = scanner.next();
        const QStringView groupNumber = scanner.next();
        const QStringView toneCode = scanner.next();
        scanner.next();  // the fourth field is not used

        const auto span = [&scanner](QStringView field) {
            return RhymeDictionary::Span{static_cast<std::int32_t>(scanner.offsetOf(field)),
                                         static_cast<std::int32_t>(field.size())};
        };
        dictionary.records_.push_back({span(character), span(groupNumber), span(toneCode)});

        if (character.isEmpty())
            continue;
        const int tone = toneCode == u"0" ? 1 : toneCode == u"1" ? 2 : 0;
        const int pingshuiGroup = PlainNumeral(groupNumber, kPingshuiGroups);
        const int newRhymeGroup = PlainNumeral(groupNumber, kNewRhymeGroups);
        if (tone == 0 && pingshuiGroup == 0)
            continue;
        std::uint16_t& answer = character.size() == 1
                                    ? dictionary.singleUnitAnswers_[character.front().unicode()]
                                    : dictionary.longerAnswers_[character.toString()];
        answer = Overlay(answer, tone, pingshuiGroup, newRhymeGroup);
    }
    return dictionary;
}

RhymeDictionaryLoad LoadRhymeDictionary(RhymeSystem system, const QString& dataDir)
{
    RhymeDictionaryLoad load;
    const QString path = DataFilePath(dataDir, RhymeFileName(system));
    QFile file(path);
    if (!file.exists()) {
        load.error = QStringLiteral("找不到韵书文件%1。").arg(FileLabel(path));
        return load;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        load.error = QStringLiteral("无法读取韵书文件%1：%2").arg(FileLabel(path), file.errorString());
        return load;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        load.error = QStringLiteral("无法读取韵书文件%1：%2").arg(FileLabel(path), file.errorString());
        return load;
    }
    file.close();

    const GbkDecoded decoded = DecodeGbk(bytes);
    if (!decoded.error.isEmpty()) {
        load.error = QStringLiteral("韵书文件%1不是有效的GBK文本（%2）。").arg(FileLabel(path), decoded.error);
        return load;
    }
    load.dictionary = ParseRhymeDictionary(decoded.text);
    return load;
}

QString ToneMarkOf(const RhymeDictionary& dictionary, const QString& character)
{
    switch (dictionary.answerFor(character).tone) {
    case 1:
        return QString(sym::Level);
    case 2:
        return QString(sym::Oblique);
    default:
        return QString(sym::Unlisted);
    }
}

QString GroupNameOf(const RhymeDictionary& dictionary, RhymeSystem system, const QString& character)
{
    const RhymeDictionary::Answer answer = dictionary.answerFor(character);
    const int group = system == RhymeSystem::Pingshui ? answer.pingshuiGroup : answer.newRhymeGroup;
    if (group == 0)
        return QString(sym::Unlisted);
    return RhymeGroups(system)[static_cast<std::size_t>(group - 1)].name;
}
