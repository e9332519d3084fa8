/*
 * Tests parsing, lookup and loading of rhyme dictionaries. Parsing is checked on small texts for
 * the comma-separated field syntax, where a record is four fields that may span or share lines and
 * only the first three are kept. Lookups are checked for tone marks and group names in three rhyme
 * systems, with 空 as the answer when nothing matches. A seeded random round trip writes records
 * with random separators, blanks and quotes, parses them with and without a list of characters,
 * and compares every lookup with ScanTone and ScanGroup. Loading tests cover each system's file,
 * large files, and files that are missing, undecodable, a folder or empty.
 */
#include "rhymebook/rhyme_dictionary.h"

#include "model/gbk.h"
#include "rhymebook/rhyme_book_shelf.h"
#include "tests/logic/rhyme_fixture.h"
#include "tests/support/named_rows.h"
#include "tests/support/rhyme_scan.h"

#include <functional>
#include <random>

#include <QDir>

#include <gtest/gtest.h>

using namespace yinjian;
using namespace Qt::StringLiterals;

namespace yinjian {

// Found by argument-dependent lookup, so it lives beside RhymeRecord.
static void PrintTo(const RhymeRecord& record, std::ostream* out)
{
    *out << '{' << record.character.toStdString() << '|' << record.groupNumber.toStdString() << '|'
         << record.toneCode.toStdString() << '}';
}

}  // namespace yinjian

namespace {

// Copies records out by index so a whole parse can be compared with EXPECT_EQ and printed through
// PrintTo.
std::vector<RhymeRecord> RecordsOf(const RhymeDictionary& dictionary)
{
    std::vector<RhymeRecord> records;
    for (qsizetype i = 0; i < dictionary.count(); ++i)
        records.push_back(dictionary.record(i));
    return records;
}

// Builds an expected record from UTF-16 literals in field order: character, group number, tone
// code.
RhymeRecord R(const char16_t* character, const char16_t* group, const char16_t* tone)
{
    return {QString::fromUtf16(character), QString::fromUtf16(group), QString::fromUtf16(tone)};
}

struct FieldCase {
    const char* name;
    QString text;
    std::vector<RhymeRecord> records;
};

// Prints only the case name, so a failing parameter is reported by name instead of by its raw
// text.
void PrintTo(const FieldCase& row, std::ostream* out)
{
    *out << row.name;
}

class FieldSyntax : public testing::TestWithParam<FieldCase> {};

// Compares the whole record list, so extra or missing records fail as well as wrong fields.
TEST_P(FieldSyntax, Parses)
{
    EXPECT_EQ(RecordsOf(ParseRhymeDictionary(GetParam().text)), GetParam().records);
}

// Line ends separate fields just as commas do, so in the empty-line case the blank line becomes an
// empty first field and later fields shift by one: (empty, 冬, 2) with 0 dropped as the fourth
// field, then (b, empty, empty).
INSTANTIATE_TEST_SUITE_P(
    RhymeDictionary, FieldSyntax,
    testing::Values(
        FieldCase{"one_record_a_line", QStringLiteral("东,1,0,dōng\r\n冬,2,0,dōng\r\n"), {R(u"东", u"1", u"0"), R(u"冬", u"2", u"0")}},
        FieldCase{"a_record_spread_over_lines", QStringLiteral("东\r\n1,0\r\ndōng\r\n"), {R(u"东", u"1", u"0")}},
        FieldCase{"two_records_on_one_line", QStringLiteral("东,1,0,a,冬,2,0,b"), {R(u"东", u"1", u"0"), R(u"冬", u"2", u"0")}},
        FieldCase{"quoted_fields", QStringLiteral("\"东\",\"1\",\"0\",\"a\"\r\n"), {R(u"东", u"1", u"0")}},
        FieldCase{"a_quoted_field_keeps_commas_blanks_and_line_ends", QStringLiteral("\",\", \" 1\",\"0\r\n\",x"), {R(u",", u" 1", u"0\r\n")}},
        FieldCase{"blanks_before_a_field_skipped", QStringLiteral("  东,\t1,  \"0\", a"), {R(u"东", u"1", u"0")}},
        FieldCase{"blanks_after_an_unquoted_field_dropped", QStringLiteral("东 ,1\t,0 ,a"), {R(u"东", u"1", u"0")}},
        FieldCase{"text_after_a_closing_quote_dropped", QStringLiteral("\"东\"x,1,0,a"), {R(u"东", u"1", u"0")}},
        FieldCase{"empty_fields", QStringLiteral(",,,\r\n东,,0,\r\n"), {R(u"", u"", u""), R(u"东", u"", u"0")}},
        FieldCase{"fourth_field_dropped_whatever_it_holds", QStringLiteral("东,1,0,\"a,b\"\r\n冬,2,1,\r\n"), {R(u"东", u"1", u"0"), R(u"冬", u"2", u"1")}},
        FieldCase{"no_line_end_after_the_last_record", QStringLiteral("东,1,0,a"), {R(u"东", u"1", u"0")}},
        FieldCase{"LF_and_lone_CR_end_lines_too", QStringLiteral("东,1,0,a\n冬,2,0,b\r江,3,0,c\r"), {R(u"东", u"1", u"0"), R(u"冬", u"2", u"0"), R(u"江", u"3", u"0")}},
        FieldCase{"a_record_cut_short_keeps_its_fields", QStringLiteral("东,1,0,a\r\n冬,2"), {R(u"东", u"1", u"0"), R(u"冬", u"2", u"")}},
        FieldCase{"an_unclosed_quote_runs_to_the_end", QStringLiteral("东,1,\"0,a\r\n"), {R(u"东", u"1", u"0,a\r\n")}},
        FieldCase{"an_empty_line_is_an_empty_field", QStringLiteral("东,1,0,a\r\n\r\n冬,2,0,b\r\n"), {R(u"东", u"1", u"0"), R(u"", u"冬", u"2"), R(u"b", u"", u"")}},
        FieldCase{"empty_text", QString(), {}}),
    RowName());

// Each case parses its lines as one dictionary and asks all four lookups for one character.
TEST(RhymeDictionary, Lookups)
{
    struct Case {
        const char* name;
        QStringList lines;
        const char16_t* character;
        const char16_t* tone;
        const char16_t* pingshuiGroup;
        const char16_t* newRhymeGroup;
        const char16_t* commonRhymeGroup;
    };
    // Each system answers from the last line whose group is in its own table, and the tone from
    // the last line with a known code. For 看 at 15 then 76: Pingshui says 翰 (76). New rhyme has
    // neither group among its 14, so 空. Common rhyme keeps 雍 (15), since 76 is past 16.
    const std::vector<Case> cases = {
        {"level then oblique", {u"看,15,0,"_s, u"看,76,1,"_s}, u"看", u"●", u"翰", u"空", u"雍"},
        {"oblique then level", {u"看,76,1,"_s, u"看,15,0,"_s}, u"看", u"○", u"寒", u"空", u"雍"},
        {"an unknown tone code changes nothing", {u"看,8,1,"_s, u"看,8,2,"_s}, u"看", u"●", u"虞", u"寒", u"欸"},
        {"an unknown group changes nothing", {u"江,3,0,"_s, u"江,200,0,"_s}, u"江", u"○", u"江", u"皆", u"鹅"},
        {"group 1 in each system", {u"东,1,0,"_s}, u"东", u"○", u"东", u"麻", u"啊"},
        {"group 15 is not a new-rhyme group", {u"寒,15,0,"_s}, u"寒", u"○", u"寒", u"空", u"雍"},
        {"group 16 is the last common-rhyme group", {u"儿,16,0,"_s, u"儿,17,1,"_s}, u"儿", u"●", u"先", u"空", u"儿"},
        {"new-rhyme answer is the last group within 14", {u"中,1,0,"_s, u"中,61,1,"_s}, u"中", u"●", u"送", u"麻", u"啊"},
        {"numerals must be plain", {u"东,01,00,"_s, u"东,1.0,0.0,"_s}, u"东", u"空", u"空", u"空", u"空"},
        {"group 108 and 109", {u"洽,108,1,"_s, u"洽,109,1,"_s}, u"洽", u"●", u"洽", u"空", u"空"},
        {"a two-character field never matches one character", {u"东风,1,0,"_s}, u"东", u"空", u"空", u"空", u"空"},
        {"not listed", {u"东,1,0,"_s}, u"西", u"空", u"空", u"空", u"空"},
        {"empty dictionary", {}, u"东", u"空", u"空", u"空", u"空"},
    };
    for (const Case& c : cases) {
        // Lines are joined with LF only, which the parser takes as a line end like CR LF.
        const RhymeDictionary dictionary = ParseRhymeDictionary(c.lines.join(u'\n'));
        const QString character = QString::fromUtf16(c.character);
        EXPECT_EQ(ToneMarkOf(dictionary, character), QString::fromUtf16(c.tone)) << c.name;
        EXPECT_EQ(GroupNameOf(dictionary, RhymeSystem::Pingshui, character), QString::fromUtf16(c.pingshuiGroup)) << c.name;
        EXPECT_EQ(GroupNameOf(dictionary, RhymeSystem::NewRhyme, character), QString::fromUtf16(c.newRhymeGroup)) << c.name;
        EXPECT_EQ(GroupNameOf(dictionary, RhymeSystem::CommonRhyme, character), QString::fromUtf16(c.commonRhymeGroup))
            << c.name;
    }
}

// Pingshui has 108 groups and new rhyme 14, numbered from 1 as plain decimal strings; the joined
// names pin each name and the order.
TEST(RhymeDictionary, GroupTables)
{
    const std::vector<RhymeGroup>& pingshui = RhymeGroups(RhymeSystem::Pingshui);
    const std::vector<RhymeGroup>& newRhyme = RhymeGroups(RhymeSystem::NewRhyme);
    ASSERT_EQ(pingshui.size(), 108u);
    ASSERT_EQ(newRhyme.size(), 14u);
    QString pingshuiNames;
    for (std::size_t i = 0; i < pingshui.size(); ++i) {
        EXPECT_EQ(pingshui[i].number, QString::number(i + 1));
        pingshuiNames += pingshui[i].name;
    }
    EXPECT_EQ(pingshuiNames,
              QStringLiteral("东冬江支缁微鱼虞齐佳灰真文元寒删先萧肴豪歌麻阳筐青蒸尤侵覃盐咸"
                             "董肿讲纸尾语雨荠蟹贿轸吻阮旱潸铣小巧皓哿马养梗迥有寝感琰槛"
                             "送宋绛置邃未御遇霁泰卦队震问愿翰谏霰啸效号个驾漾敬径宥沁勘艳陷"
                             "屋沃觉质物月曷黠屑药陌锡职缉合叶洽"));
    QString newRhymeNames;
    for (std::size_t i = 0; i < newRhyme.size(); ++i) {
        EXPECT_EQ(newRhyme[i].number, QString::number(i + 1));
        newRhymeNames += newRhyme[i].name;
    }
    EXPECT_EQ(newRhymeNames, QStringLiteral("麻波皆开微豪尤寒文唐庚齐支姑"));
    QString commonRhymeNames;
    // Sixteen common-rhyme names, which is why group 16 is the last one the lookups above accept.
    for (const RhymeGroup& group : RhymeGroups(RhymeSystem::CommonRhyme))
        commonRhymeNames += group.name;
    EXPECT_EQ(commonRhymeNames, u"啊喔鹅衣乌迂哀欸熬欧安恩昂英雍儿"_s);
    // Prose names a 通韵 group as the standard does, ordinal first.
    EXPECT_EQ(ClassicalGroupName(RhymeSystem::CommonRhyme, 1), u"一啊"_s);
    EXPECT_EQ(ClassicalGroupName(RhymeSystem::CommonRhyme, 16), u"十六儿"_s);
    // Past the last common-rhyme group the classical name is empty.
    EXPECT_EQ(ClassicalGroupName(RhymeSystem::CommonRhyme, 17), QString());
}

// Values the writer must quote. Unquoted, a comma or line end would end the field, a leading blank
// would be skipped and a trailing one dropped.
bool NeedsQuotes(const QString& value)
{
    return value.contains(u',') || value.contains(u'\r') || value.contains(u'\n') || value.startsWith(u' ')
           || value.endsWith(u' ');
}

// Writes records in the field syntax with random separators and blanks, and
// with random quoting where quotes are allowed; values that need quotes
// always get them.
class DictionaryWriter {
public:
    // Holds a reference to the caller's generator, so its choices continue the test's seeded
    // sequence.
    DictionaryWriter(std::mt19937& random, bool quotes)
        : random_(random), quotes_(quotes) {}

    // The fourth field of record i comes from fourthFields[i], so fourthFields must be at least as
    // long as records. The last record gets a line end only half the time, covering texts with no
    // final line end.
    QString write(const std::vector<RhymeRecord>& records, const std::vector<QString>& fourthFields)
    {
        QString text;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const RhymeRecord& r = records[i];
            const bool last = i + 1 == records.size();
            text += field(r.character) + separator() + field(r.groupNumber) + separator() + field(r.toneCode)
                    + separator() + field(fourthFields[i]);
            if (!last || chance(2))
                text += lineEnd();
        }
        return text;
    }

private:
    // True with probability one in oneIn.
    bool chance(int oneIn) { return std::uniform_int_distribution<int>(1, oneIn)(random_) == 1; }

    // Leading blanks are skipped by the parser. A trailing space is added only to unquoted fields,
    // where it is dropped; inside quotes it would become part of the value.
    QString field(const QString& value)
    {
        const QString blanks = chance(4) ? QStringLiteral(" \t") : QString();
        const bool quoted = NeedsQuotes(value) || (quotes_ && chance(4));
        return blanks + (quoted ? u'"' + value + u'"' : value + (chance(4) ? QStringLiteral(" ") : QString()));
    }

    // No lone CR: followed by an LF separator it would read as one CR LF.
    QString lineEnd() { return chance(2) ? QStringLiteral("\r\n") : QStringLiteral("\n"); }

    // One separator in three is a line end, which spreads records over lines as the parser allows.
    QString separator() { return chance(3) ? lineEnd() : QStringLiteral(","); }

    std::mt19937& random_;
    // When false, only values needing quotes get them; the test never picks such values in those
    // rounds, so the text holds no quote.
    bool quotes_;
};

// Half the rounds hold no quote at all, which the loader reads another way.
TEST(RhymeDictionary, IndexAgreesWithFileOrderScan)
{
    // Includes a comma, a space, a two-character text, a character outside the BMP and an empty
    // value. These exercise quoting and the rule that a field must be exactly the one looked-up
    // character.
    const QStringList characters = {QStringLiteral("东"), QStringLiteral("冬"), QStringLiteral("江"),
                                    QStringLiteral("a"), QStringLiteral(","), QStringLiteral(" "),
                                    QStringLiteral("东风"), QStringLiteral("𠀀"), QString()};
    // Mixes groups inside, at the edges of and beyond each table with forms that must not count as
    // numbers: a leading zero, a leading space, a letter, empty.
    const QStringList groups = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("14"),
                                QStringLiteral("15"), QStringLiteral("108"), QStringLiteral("109"),
                                QStringLiteral("200"), QStringLiteral("07"), QStringLiteral("0"),
                                QStringLiteral(" 1"), QStringLiteral("x"), QString()};
    const QStringList tones = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                               QStringLiteral("01"), QStringLiteral(" 1"), QString()};
    const QStringList notes = {QString(), QStringLiteral("dōng"), QStringLiteral("a,b"), QStringLiteral("x y")};

    // A fixed seed makes every round repeat exactly, so a failure can be replayed from the printed
    // round and text.
    std::mt19937 random(20261213);
    for (int round = 0; round < 1000; ++round) {
        const bool quotes = round % 2 == 0;
        // In rounds without quotes, values that would need quotes are drawn again; each list holds
        // values that need none, so the loop ends.
        const auto pick = [&random, quotes](const QStringList& from) {
            for (;;) {
                const QString value = from.at(std::uniform_int_distribution<qsizetype>(0, from.size() - 1)(random));
                if (quotes || !NeedsQuotes(value))
                    return value;
            }
        };
        // Between 0 and 40 records, so empty texts are covered too.
        std::vector<RhymeRecord> records(std::uniform_int_distribution<std::size_t>(0, 40)(random));
        std::vector<QString> fourthFields;
        for (RhymeRecord& record : records) {
            record = {pick(characters), pick(groups), pick(tones)};
            fourthFields.push_back(pick(notes));
        }
        const QString text = DictionaryWriter(random, quotes).write(records, fourthFields);
        if (!quotes) {
            ASSERT_FALSE(text.contains(u'"'));
        }

        // A random subset of the test characters goes to the second parse. Its count must equal
        // the full parse's, and lookups must match the scan even for characters left out of the
        // subset.
        QStringList someTexts;
        for (const QString& character : characters) {
            if (random() % 2 == 0)
                someTexts.append(character);
        }
        const RhymeDictionary everything = ParseRhymeDictionary(text);
        const RhymeDictionary some = ParseRhymeDictionary(text, &someTexts);
        // Parsing must return exactly the written records; the text is printed so a failing round
        // can be inspected.
        ASSERT_EQ(RecordsOf(everything), records) << "round " << round << ": " << text.toStdString();
        ASSERT_EQ(everything.count(), some.count());
        for (const QString& character : characters) {
            for (const RhymeDictionary* dictionary : {&everything, &some}) {
                // The reference answers come from ScanTone and ScanGroup over the written records,
                // checked for both dictionaries.
                ASSERT_EQ(ToneMarkOf(*dictionary, character), ScanTone(records, character)) << "round " << round;
                for (const RhymeSystem system : {RhymeSystem::Pingshui, RhymeSystem::NewRhyme}) {
                    ASSERT_EQ(GroupNameOf(*dictionary, system, character), ScanGroup(records, system, character))
                        << "round " << round;
                }
            }
        }
    }
}

// Each system reads its own file. The same character is written as group 1 for Pingshui, giving 东.
// It is written as group 10 for new rhyme, giving 唐.
TEST(RhymeDictionary, LoadsTheSystemsFile)
{
    TempDataDir dir;
    WriteDictionary(dir, RhymeSystem::Pingshui, {QStringLiteral("东,1,0,")});
    WriteDictionary(dir, RhymeSystem::NewRhyme, {QStringLiteral("东,10,0,")});
    const Result<RhymeDictionary> pingshui = LoadRhymeDictionary(RhymeSystem::Pingshui, dir.path());
    const Result<RhymeDictionary> newRhyme = LoadRhymeDictionary(RhymeSystem::NewRhyme, dir.path());
    ASSERT_TRUE(pingshui.error().isEmpty()) << pingshui.error().toStdString();
    ASSERT_TRUE(newRhyme.error().isEmpty()) << newRhyme.error().toStdString();
    EXPECT_EQ(GroupNameOf(*pingshui, RhymeSystem::Pingshui, QStringLiteral("东")), QStringLiteral("东"));
    EXPECT_EQ(GroupNameOf(*newRhyme, RhymeSystem::NewRhyme, QStringLiteral("东")), QStringLiteral("唐"));
}

// Twelve thousand identical lines, then one that differs. The count must reach 12001, and that
// last line, past the first ten thousand, must decide both the tone mark and the group, 冬 for
// group 2.
TEST(RhymeDictionary, LoadsPastTenThousandRecords)
{
    TempDataDir dir;
    QStringList lines(12000, QStringLiteral("东,1,0,"));
    lines.append(QStringLiteral("东,2,1,"));
    WriteDictionary(dir, RhymeSystem::Pingshui, lines);
    const Result<RhymeDictionary> load = LoadRhymeDictionary(RhymeSystem::Pingshui, dir.path());
    EXPECT_EQ(load->count(), 12001);
    EXPECT_EQ(ToneMarkOf(*load, QStringLiteral("东")), QStringLiteral("●"));
    EXPECT_EQ(GroupNameOf(*load, RhymeSystem::Pingshui, QStringLiteral("东")), QStringLiteral("冬"));
}

TEST(RhymeDictionary, UnreadableFileIsAnErrorNamingIt)
{
    struct Case {
        const char* name;
        std::function<void(const TempDataDir&)> prepare;
    };
    // All three cases must fail with an error naming zhxy.dat, the new-rhyme file. In the
    // undecodable case the first line decodes and the second does not.
    const std::vector<Case> cases = {
        {"missing", [](const TempDataDir&) {}},
        {"not GBK", [](const TempDataDir& dir) { dir.write(QStringLiteral("zhxy.dat"), "\xb6\xab,1,0,\r\n\x81\x30,1,0,\r\n"); }},
        {"a folder", [](const TempDataDir& dir) { ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("zhxy.dat"))); }},
    };
    for (const Case& c : cases) {
        TempDataDir dir;
        c.prepare(dir);
        const Result<RhymeDictionary> load = LoadRhymeDictionary(RhymeSystem::NewRhyme, dir.path());
        EXPECT_FALSE(load.ok()) << c.name;
        EXPECT_TRUE(load.error().contains(QStringLiteral("zhxy.dat"))) << c.name << ": " << load.error().toStdString();
    }
}

// An empty dictionary would mark every character 空 without a word.
TEST(RhymeDictionary, EmptyFileIsRefused)
{
    TempDataDir dir;
    dir.write(QStringLiteral("psy.dat"), QByteArray());
    const Result<RhymeDictionary> load = LoadRhymeDictionary(RhymeSystem::Pingshui, dir.path());
    // The error must name psy.dat, the Pingshui file, and contain the no-records message.
    EXPECT_TRUE(load.error().contains(QStringLiteral("psy.dat")) && load.error().contains(QStringLiteral("没有一条记录")))
        << load.error().toStdString();
}

}  // namespace
