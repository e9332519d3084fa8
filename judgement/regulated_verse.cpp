#include "judgement/regulated_verse.h"

#include "model/symbols.h"

#include <QHash>
#include <QSet>

#include <functional>

namespace yinjian {

namespace {

constexpr Tone kLevel = Tone::Level;
constexpr Tone kOblique = Tone::Oblique;

// A line shape: its second position's tone (the 平起/仄起 of the line) and
// its last. The five-character core of a seven-character line is the line
// without its first two positions, which take the opposite of the core's.
struct LineShape {
    int length = 5;
    Tone key = kLevel;
    Tone end = kOblique;

    Tone coreKey() const { return length == 5 ? key : Opposite(key); }
    int core(int k) const { return length - 5 + k; }
    // 仄仄平平仄 A, 平平仄仄平 B, 平平平仄仄 C, 仄仄仄平平 D.
    char coreType() const
    {
        if (coreKey() == kOblique)
            return end == kOblique ? 'A' : 'D';
        return end == kLevel ? 'B' : 'C';
    }
    QList<Tone> tones() const
    {
        constexpr Tone L = kLevel;
        constexpr Tone O = kOblique;
        static const QHash<char, QList<Tone>> cores = {{'A', {O, O, L, L, O}},
                                                       {'B', {L, L, O, O, L}},
                                                       {'C', {L, L, L, O, O}},
                                                       {'D', {O, O, O, L, L}}};
        QList<Tone> all = cores.value(coreType());
        if (length == 7)
            all = QList<Tone>{key, key} + all;
        return all;
    }
};

Tone SymbolTone(QChar symbol)
{
    if (symbol == QChar(sym::Level) || symbol == QChar(sym::LevelRhyme))
        return kLevel;
    if (symbol == QChar(sym::Oblique) || symbol == QChar(sym::ObliqueRhyme))
        return kOblique;
    return Tone::None;
}

bool IsFree(QChar symbol)
{
    return symbol == QChar(sym::Either) || symbol == QChar(sym::EitherAlt);
}

// The shape whose fixed symbols the row agrees with, if any.
bool ShapeOfRow(const QString& row, LineShape& shape)
{
    if (row.size() != 5 && row.size() != 7)
        return false;
    shape.length = static_cast<int>(row.size());
    shape.key = SymbolTone(row.at(1));
    shape.end = SymbolTone(row.back());
    if (shape.key == Tone::None || shape.end == Tone::None)
        return false;
    const QList<Tone> tones = shape.tones();
    for (qsizetype i = 0; i < row.size(); ++i) {
        const Tone tone = SymbolTone(row.at(i));
        if (!IsFree(row.at(i)) && tone != tones.at(i))
            return false;
    }
    return true;
}

QString ToneString(const QList<Tone>& tones, const QList<Tone>& base)
{
    QString text;
    for (qsizetype i = 0; i < tones.size(); ++i)
        text += ToneName(tones.at(i) == Tone::None ? base.at(i) : tones.at(i));
    return text;
}

// What one tone assignment of one line gives.
struct LineFindings {
    QList<VerdictItem> items;
    int faults = 0;
    int excused = 0;
    bool usesRescue = false;

    void add(VerdictItem item)
    {
        faults += item.kind == VerdictItem::Fault ? 1 : 0;
        excused += item.kind == VerdictItem::Excused ? 1 : 0;
        items.append(std::move(item));
    }
};

struct LineContext {
    const JudgedLine* line = nullptr;
    const JudgedLine* next = nullptr;  // the 对句, when this line opens a couplet
    bool rhymeEnd = false;
};

bool CanRescue(const LineContext& context, int length)
{
    if (context.next == nullptr)
        return false;
    const JudgedCharacter& third = context.next->at(length - 5 + 3);
    return !third.listed() || third.mayTake(kLevel);
}

// One tone assignment of one line against one shape, judged in steps: the
// rule of the line's type first, then each position it leaves.
class LineJudging {
public:
    LineJudging(const LineContext& context, const LineShape& shape, const QList<Tone>& tones)
        : context_(context), line_(*context.line), shape_(shape), tones_(tones), base_(shape.tones()),
          n_(line_.number), tonesText_(Quoted(ToneString(tones, base_)))
    {
    }

    LineFindings judge()
    {
        switch (shape_.coreType()) {
        case 'B':
            judgeLoneLevel();
            break;
        case 'D':
            judgeThreeLevelTail();
            break;
        case 'C':
            judgeSpecialInversion();
            break;
        case 'A':
            judgeTwist();
            break;
        default:
            break;
        }
        judgePositions();
        return findings_;
    }

private:
    Tone tone(int p) const { return tones_.at(p - 1); }
    bool deviates(int p) const { return tone(p) != Tone::None && tone(p) != base_.at(p - 1); }
    QString chr(int p) const { return Quoted(line_.at(p).text); }
    int c(int k) const { return shape_.core(k); }

    // 平平仄仄平 with its first (of the core) oblique: 孤平, unless the
    // third turns level to rescue it.
    void judgeLoneLevel()
    {
        if (tone(c(1)) != kOblique)
            return;
        covered_ << c(1);
        if (tone(c(3)) != kOblique) {
            covered_ << c(3);
            findings_.add(Item(n_, c(1), VerdictItem::Excused, QStringLiteral("孤平拗救"),
                               QStringLiteral("%1%2第%3字%4用仄，第%5字%6用平相救，为孤平拗救，可")
                                   .arg(LineName(n_), tonesText_, ChineseNumber(c(1)), chr(c(1)), ChineseNumber(c(3)),
                                        chr(c(3)))));
            return;
        }
        // In a seven-character line the first position is free, so the lone
        // level of the core may have company there.
        const QString lone = shape_.length == 7 && tone(1) == kLevel
                                 ? QStringLiteral("第%1字%2前后皆仄").arg(ChineseNumber(c(2)), chr(c(2)))
                                 : QStringLiteral("韵脚外只剩一个平声");
        findings_.add(Needing(Item(n_, c(1), VerdictItem::Fault, QStringLiteral("孤平"),
                                   QStringLiteral("%1%2犯孤平：第%3字%4应平而仄，%5")
                                       .arg(LineName(n_), tonesText_, ChineseNumber(c(1)), chr(c(1)), lone)),
                              kLevel));
    }

    // Only a tail of three levels: an oblique fourth is a fault of its own.
    void judgeThreeLevelTail()
    {
        if (tone(c(3)) != kLevel || tone(c(4)) == kOblique || tone(c(5)) == kOblique)
            return;
        covered_ << c(3);
        findings_.add(Needing(Item(n_, c(3), VerdictItem::Fault, QStringLiteral("三平尾"),
                                   QStringLiteral("%1%2末三字皆平，犯三平尾：第%3字%4应仄而平")
                                       .arg(LineName(n_), tonesText_, ChineseNumber(c(3)), chr(c(3)))),
                              kOblique));
    }

    void judgeSpecialInversion()
    {
        if (!deviates(c(4)) || tone(c(3)) != kOblique || tone(c(1)) == kOblique)
            return;
        covered_ << c(3) << c(4);
        findings_.add(Item(n_, c(4), VerdictItem::Excused, QStringLiteral("特拗"),
                           QStringLiteral("%1%2第%3、%4两字平仄互换，为特拗（“平平仄平仄”），可")
                               .arg(LineName(n_), tonesText_, ChineseNumber(c(3)), ChineseNumber(c(4)))));
    }

    // 仄仄平平仄 with its fourth oblique: rescued by the next line's third.
    void judgeTwist()
    {
        if (!deviates(c(4)))
            return;
        covered_ << c(4) << c(3);
        const QString opening = QStringLiteral("%1%2第%3字拗").arg(LineName(n_), tonesText_, ChineseNumber(c(4)));
        if (CanRescue(context_, shape_.length)) {
            findings_.usesRescue = true;
            findings_.add(Item(n_, c(4), VerdictItem::Excused, QStringLiteral("对句相救"),
                               QStringLiteral("%1，%2第%3字%4用平声相救，可")
                                   .arg(opening, LineName(n_ + 1), ChineseNumber(c(3)),
                                        Quoted(context_.next->at(c(3)).text))));
        } else {
            findings_.add(Needing(Item(n_, c(4), VerdictItem::Fault, QStringLiteral("拗而未救"),
                                       QStringLiteral("%1，对句第%2字未用平声相救").arg(opening, ChineseNumber(c(3)))),
                                  kLevel));
        }
    }

    // Strict positions off their tone are faults (a 异读 character's named
    // as such); the others are free (一三五不论).
    void judgePositions()
    {
        for (int p = 1; p <= shape_.length; ++p) {
            if (covered_.contains(p) || !deviates(p))
                continue;
            const Tone wanted = base_.at(p - 1);
            const QString wrong = QStringLiteral("应%1而%2").arg(ToneName(wanted), ToneName(tone(p)));
            if (!IsStrictRegulatedPosition(p, shape_.length)) {
                if (SymbolTone(line_.symbol(p)) != Tone::None)
                    findings_.add(Item(n_, p, VerdictItem::Excused, QStringLiteral("一三五不论"),
                                       QStringLiteral("%1%2%3，一三五不论，可").arg(PositionName(n_, p), chr(p), wrong)));
                continue;
            }
            const QString place = p == shape_.length && context_.rhymeEnd
                                      ? QStringLiteral("%1韵脚%2").arg(LineName(n_), chr(p))
                                      : PositionName(n_, p) + chr(p);
            const bool rare = line_.at(p).barred(wanted);
            findings_.add(Needing(Item(n_, p, VerdictItem::Fault, rare ? QStringLiteral("异读") : QStringLiteral("平仄"),
                                       place + (rare ? RareReadingFault(line_.at(p), wanted) : wrong)),
                                  wanted));
        }
    }

    const LineContext& context_;
    const JudgedLine& line_;
    const LineShape& shape_;
    const QList<Tone>& tones_;
    const QList<Tone> base_;
    const int n_;
    const QString tonesText_;
    QSet<int> covered_;
    LineFindings findings_;
};

struct LineChoice {
    LineFindings findings;
    LineShape shape;
    QList<Tone> tones;
    bool flipped = false;
};

// What choosing a reading of a line costs: a fault (a shape flipped to the
// other 平起/仄起 is one: 起式, 失粘 or 失对) outweighs everything else; a
// polyphone off its common tone is taken to save a fault, not to spare an
// excused deviation; then the fewest excused deviations; then the expected
// shape.
constexpr int kFaultCost = 100;
constexpr int kRareReadingCost = 20;
constexpr int kExcusedCost = 2;
constexpr int kFlippedShapeCost = 1;

// The tones each position may take: none for a character the dictionary
// does not list, the rhyme's, the level a rescue asks of the third, or those
// of its readings that the line allows (a 异读 character's rare one only in
// its word).
QList<QList<Tone>> ToneOptions(const JudgedLine& line, int length, bool thirdMustBeLevel)
{
    QList<QList<Tone>> options;
    for (int p = 1; p <= length; ++p) {
        const JudgedCharacter& character = line.at(p);
        if (!character.listed())
            options.append(QList<Tone>{Tone::None});
        else if (character.rhymeFixed)
            options.append(QList<Tone>{character.tone()});
        else if (thirdMustBeLevel && p == length - 5 + 3 && character.mayTake(kLevel))
            options.append(QList<Tone>{kLevel});
        else if (character.mayTake(kLevel) && character.mayTake(kOblique))
            options.append(QList<Tone>{kLevel, kOblique});
        else
            options.append(QList<Tone>{character.mayTake(kLevel) ? kLevel : kOblique});
    }
    return options;
}

// Tries every reading the line allows its polyphones against the expected
// shape and the shape with the other 平起/仄起, and keeps the cheapest.
LineChoice ChooseLine(const LineContext& context, const LineShape& expected, bool thirdMustBeLevel)
{
    const JudgedLine& line = *context.line;
    const int length = expected.length;
    const QList<QList<Tone>> options = ToneOptions(line, length, thirdMustBeLevel);

    LineChoice best;
    int bestCost = -1;
    QList<Tone> tones(length, Tone::None);
    std::function<void(int)> visit = [&](int p) {
        if (p > length) {
            int rareReadings = 0;
            for (int q = 1; q <= length; ++q) {
                const JudgedCharacter& character = line.at(q);
                rareReadings += !character.rhymeFixed && tones.at(q - 1) != Tone::None
                                && tones.at(q - 1) != character.literalTone();
            }
            for (const bool flipped : {false, true}) {
                LineShape shape = expected;
                if (flipped)
                    shape.key = Opposite(shape.key);
                LineFindings findings = LineJudging(context, shape, tones).judge();
                const int cost = (findings.faults + (flipped ? 1 : 0)) * kFaultCost + rareReadings * kRareReadingCost
                                 + findings.excused * kExcusedCost + (flipped ? kFlippedShapeCost : 0);
                if (bestCost < 0 || cost < bestCost) {
                    bestCost = cost;
                    best = {std::move(findings), shape, tones, flipped};
                }
            }
            return;
        }
        for (const Tone tone : options.at(p - 1)) {
            tones[p - 1] = tone;
            visit(p + 1);
        }
    };
    visit(1);
    return best;
}

// An opening 仄仄平平仄 whose third (of the core) alone is oblique is a
// small 拗 that may go unrescued; when the next line's third is level all
// the same, that is the rescue (许浑's 丁卯句法 in seven characters), and it
// is named so rather than as a free position.
void NameSmallTwistRescues(const QList<JudgedLine>& lines, const QHash<int, LineShape>& openingCores,
                           QList<VerdictItem>& items)
{
    QHash<int, const JudgedLine*> byNumber;
    for (const JudgedLine& line : lines)
        byNumber.insert(line.number, &line);
    for (VerdictItem& item : items) {
        if (item.rule != QStringLiteral("一三五不论") || !openingCores.contains(item.line))
            continue;
        const LineShape shape = openingCores.value(item.line);
        const JudgedLine* next = byNumber.value(item.line + 1);
        const int third = shape.core(3);
        if (item.pos != third || next == nullptr || next->at(third).tone() != kLevel)
            continue;
        const JudgedLine& line = *byNumber.value(item.line);
        QList<Tone> taken;
        for (const JudgedCharacter& character : line.characters)
            taken.append(character.tone());
        item.rule = QStringLiteral("对句相救");
        item.message = QStringLiteral("%1%2第%3字%4小拗，%5第%3字%6用平声相救，可")
                           .arg(LineName(item.line), Quoted(ToneString(taken, shape.tones())), ChineseNumber(third),
                                Quoted(line.at(third).text), LineName(item.line + 1), Quoted(next->at(third).text));
    }
}

// Each character takes the reading the line's choice gave it; a rhyme keeps
// the one the rhyme agreement chose.
void TakeChosenReadings(JudgedLine& line, const LineChoice& choice)
{
    for (int p = 1; p <= line.size(); ++p) {
        JudgedCharacter& character = line.at(p);
        if (!character.rhymeFixed && character.listed())
            character.take(choice.tones.at(p - 1) == Tone::None ? character.readings.last().tone : choice.tones.at(p - 1));
    }
}

// The fault of a line read on the other 平起/仄起 than its row: 起式 for
// the first line, 失对 within a couplet, 失粘 between couplets.
VerdictItem FlippedShapeFault(const QList<JudgedLine>& lines, qsizetype i, const LineChoice& choice)
{
    const JudgedLine& line = lines.at(i);
    if (line.number == 1) {
        return Needing(Item(1, 2, VerdictItem::Fault, QStringLiteral("起式"),
                            QStringLiteral("首句第二字%1为%2声，此诗为%2起，所选格律为%3起")
                                .arg(Quoted(line.at(2).text), ToneName(choice.shape.key),
                                     ToneName(Opposite(choice.shape.key)))),
                       Opposite(choice.shape.key));
    }
    const bool couplet = line.number % 2 == 0;
    const QString rule = couplet ? QStringLiteral("失对") : QStringLiteral("失粘");
    return Needing(Item(line.number, 2, VerdictItem::Fault, rule,
                        QStringLiteral("%1与%2%3：第二字%4与%5平仄应%6")
                            .arg(LineName(line.number), LineName(lines.at(i - 1).number), rule, Quoted(line.at(2).text),
                                 Quoted(lines.at(i - 1).at(2).text),
                                 couplet ? QStringLiteral("相反") : QStringLiteral("相同"))),
                   Opposite(choice.shape.key));
}

// The 失对 and 失粘 faults, unless they make a 折腰体: every couplet holds
// together while every couplet breaks from the one before it.
void AddRelationFaults(const QList<JudgedLine>& lines, const QList<VerdictItem>& relationFaults,
                       QList<VerdictItem>& items)
{
    int breaks = 0;
    int joins = 0;
    for (const JudgedLine& line : lines) {
        if (line.number >= 3 && line.number % 2 == 1 && line.judged && !line.pattern.isEmpty())
            ++joins;
    }
    bool coupletsHold = true;
    for (const VerdictItem& fault : relationFaults) {
        if (fault.rule == QStringLiteral("失粘"))
            ++breaks;
        else
            coupletsHold = false;
    }
    if (coupletsHold && joins > 0 && breaks == joins) {
        items.append(Item(0, 0, VerdictItem::Note, QStringLiteral("折腰体"),
                          QStringLiteral("各联上下句相对而联与联之间皆失粘，为折腰体，不作出律论")));
        return;
    }
    items += relationFaults;
}

}  // namespace

bool IsStrictRegulatedPosition(int position, int length)
{
    return position % 2 == 0 || position == length;
}

bool IsRegulatedPattern(const QList<JudgedLine>& lines)
{
    QList<const JudgedLine*> rows;
    for (const JudgedLine& line : lines) {
        if (!line.pattern.isEmpty())
            rows.append(&line);
    }
    if (rows.size() < 4 || rows.size() % 2 != 0)
        return false;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        LineShape shape;
        if (rows.at(i)->number != i + 1 || !ShapeOfRow(rows.at(i)->pattern, shape)
            || rows.at(i)->pattern.size() != rows.first()->pattern.size())
            return false;
        if (i % 2 == 1 && rows.at(i)->pattern.back() != QChar(sym::LevelRhyme))
            return false;
    }
    return true;
}

void JudgeRegulatedTones(QList<JudgedLine>& lines, const RegulatedRhymes& rhymes, QList<VerdictItem>& items)
{
    bool thirdMustBeLevel = false;
    Tone previousKey = Tone::None;
    QList<VerdictItem> relationFaults;
    QHash<int, LineShape> openingCores;  // lines of the 仄仄平平仄 type that open a couplet
    for (qsizetype i = 0; i < lines.size(); ++i) {
        JudgedLine& line = lines[i];
        LineShape expected;
        if (!line.judged || line.pattern.isEmpty() || !ShapeOfRow(line.pattern, expected)) {
            previousKey = Tone::None;
            thirdMustBeLevel = false;
            continue;
        }
        const bool rhymeEnd = line.pattern.back() == QChar(sym::LevelRhyme) || (line.number == 1 && rhymes.firstLineRhymes);
        if (line.number == 1)
            expected.end = rhymes.firstLineRhymes ? kLevel : kOblique;
        // 对 within a couplet, 粘 from one couplet to the next.
        if (previousKey != Tone::None)
            expected.key = line.number % 2 == 0 ? Opposite(previousKey) : previousKey;

        LineContext context{&line, nullptr, rhymeEnd};
        if (line.number % 2 == 1 && i + 1 < lines.size() && lines.at(i + 1).judged
            && lines.at(i + 1).size() == line.size() && lines.at(i + 1).number == line.number + 1)
            context.next = &lines.at(i + 1);
        const LineChoice choice = ChooseLine(context, expected, thirdMustBeLevel);
        thirdMustBeLevel = choice.findings.usesRescue;
        previousKey = choice.shape.key;
        if (context.next != nullptr && choice.shape.coreType() == 'A')
            openingCores.insert(line.number, choice.shape);
        TakeChosenReadings(line, choice);
        items += choice.findings.items;
        if (choice.flipped)
            (line.number == 1 ? items : relationFaults).append(FlippedShapeFault(lines, i, choice));
    }
    NameSmallTwistRescues(lines, openingCores, items);
    AddRelationFaults(lines, relationFaults, items);
}

}  // namespace yinjian
