#include "writing/pattern_search.h"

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
    const QHash<QChar, QString> readings = {
        {u'七', u"qi1"_s},        {u'绝', u"jue2"_s}, {u'平', u"ping2"_s},  {u'起', u"qi3"_s},
        {u'首', u"shou3"_s},      {u'句', u"ju4"_s},  {u'入', u"ru4"_s},    {u'韵', u"yun4"_s},
        {u'水', u"shui3"_s},      {u'调', u"diao4 tiao2"_s}, {u'歌', u"ge1"_s}, {u'头', u"tou2"_s},
        {u'雨', u"yu3 yu4"_s},    {u'霖', u"lin2"_s}, {u'铃', u"ling2"_s},  {u'中', u"zhong1 zhong4"_s},
        {u'花', u"hua1"_s},       {u'念', u"nian4"_s}, {u'奴', u"nu2"_s},   {u'娇', u"jiao1"_s},
    };
    PatternKeySources sources;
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

TEST(PatternSearch, FindsByNameAliasPinyinAndCount)
{
    const PatternSearch search = Search();
    struct Case {
        const char* name;
        QString query;
        QList<qsizetype> found;
    };
    const Case cases[] = {
        {"initials", u"yll"_s, {2}},
        {"initials in capitals", u"YLL"_s, {2}},
        {"full pinyin", u"yulinling"_s, {2}},
        {"pinyin begun", u"yulinl"_s, {2}},
        {"syllables with spaces", u"yu lin"_s, {2}},
        {"names that start with the letter first, then those with it inside", u"y"_s, {2, 3, 0}},
        {"a polyphone by its other reading", u"stgt"_s, {1}},
        {"pinyin inside a name, after the start", u"linling"_s, {2}},
        {"pinyin past the ·", u"pqsjry"_s, {0}},
        {"the start of a name", u"雨霖"_s, {2}},
        {"inside a name", u"歌"_s, {1}},
        {"an alias", u"大江东去"_s, {4}},
        {"part of an alias", u"百字"_s, {4}},
        {"a name that is also the start of an alias", u"雨霖铃"_s, {2}},
        {"a character count", u"103"_s, {2}},
        {"a character count with 字", u"100字"_s, {4}},
        {"a regulated verse's count", u"28"_s, {0}},
        {"nothing", u"xyz"_s, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(search.Find(c.query), c.found) << c.name;
}

TEST(PatternSearch, ExactNamesFirstThenThoseThatStartWithTheQuery)
{
    PatternLibrary library;
    library.patterns = {{u"小重山"_s, {}, {}}, {u"重山"_s, {}, {}}, {u"重山令"_s, {}, {}}};
    const PatternSearch search(PatternSearchKeysOf(library, {}));
    EXPECT_EQ(search.Find(u"重山"_s), (QList<qsizetype>{1, 2, 0}));
    EXPECT_EQ(search.Find(u"  "_s), (QList<qsizetype>{0, 1, 2})) << "an empty search shows everything";
}

TEST(Syllables, ToneDigitsAndRepeatsDropped)
{
    EXPECT_EQ(Syllables(u"zheng1 ding1"_s), (QStringList{u"zheng"_s, u"ding"_s}));
    EXPECT_EQ(Syllables(u"lü4 lv4"_s), QStringList{u"lv"_s});
    EXPECT_EQ(Syllables(QString()), QStringList());
}

TEST(CharacterCount, CountsToneSymbolsOnly)
{
    EXPECT_EQ(CharacterCount(u"⊙○－◎●-△▲-"_s), 6);
}

}  // namespace
