/*
 * Exercises PatternSearch, whose keys PatternSearchKeysOf builds from a library and
 * PatternKeySources. The sources give each character's readings and each name's aliases. Find
 * returns FoundPattern entries, each holding a library position and the alias that found it; the
 * alias is empty when the pattern's own name matched. Queries cover pinyin initials, whole or
 * partial pinyin, the other reading of a polyphone, parts of names and aliases, and character
 * counts. Exact names come first, then names that start with the query, then names that merely
 * contain it. Further tests cover the listed names, Syllables, CharacterCount and the shipped
 * data.
 */
#include "patterns/pattern_search.h"

#include "model/tune_index.h"
#include "writing/pattern_key_sources.h"

#include "tests/support/named_rows.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

using namespace yinjian;
using namespace Qt::Literals::StringLiterals;

// A few names with their readings as the new-rhyme dictionary gives them,
// polyphones included, and the index's aliases for two tunes.
PatternSearch Search()
{
    PatternLibrary library;
    library.patterns = {
        {u"七绝·平起首句入韵"_s, u"⊙○⊙●●○△-⊙●○○●●△-⊙●⊙○○●●-⊙○⊙●●○△"_s, {}},
        {u"水调歌头"_s, u"○○○●●"_s, {}},
        {u"雨霖铃"_s, QString(103, u'⊙'), {}},
        {u"雨中花"_s, u"○●"_s, {}},
        {u"念奴娇"_s, QString(100, u'●'), {}},
    };
    // A polyphone's readings are separated by spaces, each with its tone digit.
    const QHash<QChar, QString> readings = {
        {u'七', u"qi1"_s},
        {u'绝', u"jue2"_s},
        {u'平', u"ping2"_s},
        {u'起', u"qi3"_s},
        {u'首', u"shou3"_s},
        {u'句', u"ju4"_s},
        {u'入', u"ru4"_s},
        {u'韵', u"yun4"_s},
        {u'水', u"shui3"_s},
        {u'调', u"diao4 tiao2"_s},
        {u'歌', u"ge1"_s},
        {u'头', u"tou2"_s},
        {u'雨', u"yu3 yu4"_s},
        {u'霖', u"lin2"_s},
        {u'铃', u"ling2"_s},
        {u'中', u"zhong1 zhong4"_s},
        {u'花', u"hua1"_s},
        {u'念', u"nian4"_s},
        {u'奴', u"nu2"_s},
        {u'娇', u"jiao1"_s},
    };
    PatternKeySources sources;
    // A character with no reading yields an empty string, which Syllables turns into no syllables.
    sources.syllablesOf = [readings](QChar c) { return Syllables(readings.value(c)); };
    sources.aliasesOf = [](const QString& name) {
        if (name == u"念奴娇"_s)
            return QStringList{u"大江东去"_s, u"百字令"_s};
        if (name == u"雨霖铃"_s)
            return QStringList{u"雨霖铃慢"_s};
        return QStringList();
    };
    return PatternSearch(PatternSearchKeysOf(library, sources));
}

// Drops the aliases so that the table cases compare only which positions are found and in what
// order.
QList<qsizetype> Positions(const QList<FoundPattern>& found)
{
    QList<qsizetype> positions;
    for (const FoundPattern& pattern : found)
        positions.append(pattern.position);
    return positions;
}

struct SearchCase {
    const char* name;
    QString query;
    QList<qsizetype> found;
};

// Makes gtest print a failing row by its name instead of by its bytes.
void PrintTo(const SearchCase& row, std::ostream* out)
{
    *out << row.name;
}

class FindsByNameAliasPinyinAndCount : public testing::TestWithParam<SearchCase> {};

TEST_P(FindsByNameAliasPinyinAndCount, Finds)
{
    EXPECT_EQ(Positions(Search().Find(GetParam().query)), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    PatternSearch, FindsByNameAliasPinyinAndCount,
    testing::Values(
        SearchCase{"initials", u"yll"_s, {2}},
        SearchCase{"initials_in_capitals", u"YLL"_s, {2}},
        SearchCase{"full_pinyin", u"yulinling"_s, {2}},
        SearchCase{"pinyin_begun", u"yulinl"_s, {2}},
        SearchCase{"syllables_with_spaces", u"yu lin"_s, {2}},
        SearchCase{"names_that_start_with_the_letter_first_then_those_with_it_inside", u"y"_s, {2, 3, 0}},
        SearchCase{"a_polyphone_by_its_other_reading", u"stgt"_s, {1}},
        SearchCase{"pinyin_inside_a_name_after_the_start", u"linling"_s, {2}},
        SearchCase{"pinyin_past_the_middle_dot", u"pqsjry"_s, {0}},
        SearchCase{"the_start_of_a_name", u"雨霖"_s, {2}},
        SearchCase{"inside_a_name", u"歌"_s, {1}},
        SearchCase{"an_alias", u"大江东去"_s, {4}},
        SearchCase{"part_of_an_alias", u"百字"_s, {4}},
        SearchCase{"a_name_that_is_also_the_start_of_an_alias", u"雨霖铃"_s, {2}},
        SearchCase{"a_character_count", u"103"_s, {2}},
        SearchCase{"a_character_count_with_zi", u"100字"_s, {4}},
        SearchCase{"a_regulated_verses_count", u"28"_s, {0}},
        SearchCase{"nothing", u"xyz"_s, {}}),
    RowName());

TEST(PatternSearch, ExactNamesFirstThenThoseThatStartWithTheQuery)
{
    PatternLibrary library;
    library.patterns = {{u"小重山"_s, {}, {}}, {u"重山"_s, {}, {}}, {u"重山令"_s, {}, {}}};
    const PatternSearch search(PatternSearchKeysOf(library, {}));
    // 重山 matches exactly (1), 重山令 starts with it (2), and 小重山 only contains it (0).
    EXPECT_EQ(Positions(search.Find(u"重山"_s)), (QList<qsizetype>{1, 2, 0}));
    EXPECT_EQ(Positions(search.Find(u"  "_s)), (QList<qsizetype>{0, 1, 2})) << "an empty search shows everything";
}

// A pattern found by another name of its tune is listed with that name; one
// its own name finds as well as an alias is listed by its own name alone.
TEST(PatternSearch, SaysWhichAliasFoundAPattern)
{
    const PatternSearch search = Search();
    // 念奴 and nnj match 念奴娇's own name, so no alias is given. 雨霖铃 is also the start of the alias
    // 雨霖铃慢, but the own-name match wins.
    const QList<std::pair<QString, QList<FoundPattern>>> cases = {
        {u"百字令"_s, {{4, u"百字令"_s}}},
        {u"百字"_s, {{4, u"百字令"_s}}},
        {u"东去"_s, {{4, u"大江东去"_s}}},
        {u"念奴"_s, {{4, QString()}}},
        {u"雨霖铃"_s, {{2, QString()}}},
        {u"雨"_s, {{2, QString()}, {3, QString()}}},
        {u"nnj"_s, {{4, QString()}}},
    };
    for (const auto& [query, expected] : cases)
        EXPECT_EQ(search.Find(query), expected) << query.toStdString();
}

// A run of forms found by one alias names it once, where the run begins.
TEST(FoundPatternNames, AnAliasLeadsTheRunItFound)
{
    // Positions 0 and 1 form a run found by one alias. Position 2, found by its own name, ends the
    // run. Position 3 starts a new run with the same alias, and position 4 starts one with a
    // different alias.
    const QStringList names = {u"念奴娇"_s, u"念奴娇·100字之二"_s, u"百字歌"_s, u"湘月"_s, u"念奴娇·101字"_s};
    const QList<FoundPattern> found = {{0, u"百字令"_s}, {1, u"百字令"_s}, {2, QString()}, {3, u"百字令"_s}, {4, u"百字谣"_s}};
    EXPECT_EQ(FoundPatternNames(found, [&](qsizetype position) { return names.at(position); }),
              (QStringList{u"百字令 → 念奴娇"_s, u"念奴娇·100字之二"_s, u"百字歌"_s, u"百字令 → 湘月"_s,
                           u"百字谣 → 念奴娇·101字"_s}));
}

TEST(Syllables, ToneDigitsAndRepeatsDropped)
{
    // Tone digits are removed, and the two spellings of ü collapse into a single lv.
    EXPECT_EQ(Syllables(u"zheng1 ding1"_s), (QStringList{u"zheng"_s, u"ding"_s}));
    EXPECT_EQ(Syllables(u"lü4 lv4"_s), QStringList{u"lv"_s});
    EXPECT_EQ(Syllables(QString()), QStringList());
}

TEST(CharacterCount, CountsToneSymbolsOnly)
{
    // Only the six symbols ⊙○◎●△▲ count; the full-width dash and the '-' separators do not.
    EXPECT_EQ(CharacterCount(u"⊙○－◎●-△▲-"_s), 6);
}

// The names books and anthologies use find the tune in the shipped data,
// its first form listed with the name it was found by; a name two tunes go
// by finds both.
TEST(PatternSearch, ShippedTunesByTheirOtherNames)
{
    // YINJIAN_SOURCE_DIR is a build-time macro naming the source tree.
    const QString dataDir = QStringLiteral(YINJIAN_SOURCE_DIR "/data");
    PatternLibrary library;
    ASSERT_TRUE(LoadPatternLibrary(library, dataDir).ok());
    const Result<TuneIndex> tunes = LoadTuneIndex(dataDir);
    ASSERT_TRUE(tunes.ok());
    const PatternSearch search(PatternSearchKeysOf(library, PatternKeySourcesIn(dataDir)));
    // Each tune found once, as its first form found is listed.
    const auto tunesListed = [&](const QString& query) {
        QStringList tunesSeen;
        QStringList listed;
        for (const FoundPattern& found : search.Find(query)) {
            const QString name = library.patterns.at(found.position).name;
            const QString tune = tunes->tuneOf(name);
            if (!tunesSeen.contains(tune)) {
                tunesSeen.append(tune);
                listed.append(FoundPatternName(name, found.alias));
            }
        }
        return listed;
    };
    const QList<std::pair<QString, QStringList>> names = {
        {u"百字令"_s, {u"百字令 → 念奴娇"_s}},
        {u"于中好"_s, {u"于中好 → 鹧鸪天"_s}},
        {u"南楼令"_s, {u"南楼令 → 唐多令"_s}},
        {u"鬓云松令"_s, {u"鬓云松令 → 苏幕遮"_s}},
        {u"一络索"_s, {u"一络索 → 一落索"_s}},
        {u"梦江南"_s, {u"梦江南 → 忆江南"_s}},
        {u"六么令"_s, {u"六么令 → 六幺令"_s}},
        {u"薄幸"_s, {u"薄幸 → 薄倖"_s}},
        {u"锁窗寒"_s, {u"锁窗寒 → 琐窗寒"_s}},
        {u"瑶花慢"_s, {u"瑶花慢 → 瑶华"_s}},
        {u"苏武慢"_s, {u"苏武慢 → 选冠子"_s}},
        {u"青衫湿"_s, {u"青衫湿 → 人月圆"_s}},
        // in library order, the most written first
        {u"子夜歌"_s, {u"子夜歌 → 菩萨蛮"_s, u"子夜歌"_s}},
        {u"思越人"_s, {u"思越人 → 鹧鸪天"_s, u"思越人"_s}},
        {u"柳枝"_s, {u"柳枝 → 杨柳枝"_s, u"柳枝 → 添声杨柳枝"_s}},
        {u"浪淘沙"_s, {u"浪淘沙 → 浪淘沙令"_s, u"浪淘沙"_s, u"浪淘沙 → 浪淘沙慢"_s}},
    };
    for (const auto& [name, expected] : names)
        EXPECT_EQ(tunesListed(name), expected) << name.toStdString();
}

}  // namespace
