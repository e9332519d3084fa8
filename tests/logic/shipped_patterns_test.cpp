// Checks the pattern library the program ships, as committed in data/, with
// the shipped Pingshui dictionary: what a poet gets on first start.

#include "check/check.h"
#include "check/marking.h"
#include "check/pattern_layout.h"
#include "judgement/judgement.h"
#include "model/characters.h"
#include "model/data_files.h"
#include "model/pattern_library.h"
#include "model/record_file.h"
#include "model/tune_index.h"
#include "rhymebook/rhyme_dictionary.h"

#include <algorithm>
#include <set>

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace yinjian;

namespace {

const QString kDataDir = QStringLiteral(YINJIAN_SOURCE_DIR "/data");
constexpr int kJudgedPositions = 10;
constexpr int kRegulatedForms = 16;

std::vector<Pattern> ShippedPatterns()
{
    PatternLibrary library;
    const Result<void> loaded = LoadPatternLibrary(library, kDataDir);
    EXPECT_TRUE(loaded.ok()) << loaded.error().toStdString();
    return library.patterns;
}

struct SelfFit {
    int fitting = 0;
    int judged = 0;
};

// Lays the pattern, marks its model text with 平水韵 and checks it, as the
// writing window does with the model text chosen as the text source.
SelfFit MarkAndCheckModelText(const Pattern& pattern)
{
    Sheet sheet;
    LayPattern(sheet, pattern);
    sheet.source = TextSource::ModelText;
    const Result<void> marked = MarkSheet(sheet, RhymeSystem::Pingshui, kDataDir);
    EXPECT_TRUE(marked.ok()) << marked.error().toStdString();
    CheckSheet(sheet);
    SelfFit fit;
    for (const SheetLine& line : sheet.lines) {
        const int judged = std::min<int>(CharactersOf(line.pattern).size(), kJudgedPositions);
        EXPECT_EQ(line.result.size(), judged) << line.modelText.toStdString();
        fit.judged += judged;
        fit.fitting += line.result.count(u'★');
    }
    return fit;
}

TEST(ShippedPatterns, FileIsCrLfGbkRecords)
{
    QFile file(DataFilePath(kDataDir, kPatternFileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\r'), bytes.count('\n')) << "every line ends in CR LF";
    const Result<std::vector<Record>> read = ReadRecordFile(DataFilePath(kDataDir, kPatternFileName));
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    EXPECT_EQ(qsizetype(read->size()) * 3, bytes.count('\n'));
}

// Every name readable in GBK and unique; every row within the sheet and
// within the ten judged positions, rhythm rows of pattern symbols only, and
// a model-text row beside every rhythm row whose cleaned text has exactly
// one character per position.
TEST(ShippedPatterns, NamesAndRows)
{
    const std::vector<Pattern> patterns = ShippedPatterns();
    ASSERT_GE(patterns.size(), std::size_t(kRegulatedForms + 2000));
    std::set<QString> names;
    for (const Pattern& pattern : patterns) {
        SCOPED_TRACE(pattern.name.toStdString());
        EXPECT_TRUE(names.insert(pattern.name).second) << "repeated name";
        EXPECT_FALSE(pattern.name.contains(u'-'));
        const QStringList rhythmRows = CutRhythmTable(pattern.rhythmTable);
        const QStringList modelRows = CutModelText(pattern.modelText);
        ASSERT_GE(rhythmRows.size(), 1);
        ASSERT_LE(rhythmRows.size(), kSheetLines);
        ASSERT_EQ(modelRows.size(), rhythmRows.size());
        for (qsizetype row = 0; row < rhythmRows.size(); ++row) {
            EXPECT_LE(rhythmRows[row].size(), kJudgedPositions) << rhythmRows[row].toStdString();
            for (const QChar symbol : rhythmRows[row])
                EXPECT_TRUE(QStringLiteral("○●⊙◎△▲").contains(symbol)) << rhythmRows[row].toStdString();
            EXPECT_EQ(CharactersOf(CleanLine(modelRows[row], MarkingPass::Tone)).size(), rhythmRows[row].size())
                << modelRows[row].toStdString();
        }
    }
}

// The regulated forms first, then the ci tunes by how often the Song ci wrote
// them, each tune's forms together under its name.
TEST(ShippedPatterns, Order)
{
    const std::vector<Pattern> patterns = ShippedPatterns();
    ASSERT_GT(patterns.size(), std::size_t(kRegulatedForms + 3));
    EXPECT_EQ(patterns[0].name, QStringLiteral("七绝·平起首句入韵"));
    for (int i = 0; i < kRegulatedForms; ++i) {
        const QString& name = patterns[i].name;
        EXPECT_TRUE(name.startsWith(u'五') || name.startsWith(u'七')) << name.toStdString();
        EXPECT_TRUE(name.contains(u'·')) << name.toStdString();
    }
    EXPECT_EQ(patterns[kRegulatedForms].name, QStringLiteral("浣溪沙"));

    const auto index = LoadTuneIndex(kDataDir);
    ASSERT_TRUE(index.ok()) << index.error().toStdString();
    std::set<QString> tunesSeen;
    QString previousTune;
    for (std::size_t i = kRegulatedForms; i < patterns.size(); ++i) {
        const QString tune = index->tuneOf(patterns[i].name);
        ASSERT_FALSE(tune.isEmpty()) << patterns[i].name.toStdString() << " is in no tune of the index";
        if (tune != previousTune) {
            EXPECT_TRUE(tunesSeen.insert(tune).second) << tune.toStdString() << "'s forms are apart";
            EXPECT_EQ(patterns[i].name, tune) << "a tune's first form goes by the tune's name";
        }
        previousTune = tune;
    }
    EXPECT_GE(tunesSeen.size(), 800u);
}

// Tunes a poet looks for, by the name or the other name they know them by.
TEST(ShippedPatterns, WellKnownLongTunesArePresent)
{
    const auto index = LoadTuneIndex(kDataDir);
    ASSERT_TRUE(index.ok()) << index.error().toStdString();
    std::set<QString> names;
    for (const Pattern& pattern : ShippedPatterns())
        names.insert(pattern.name);
    for (const QString& tune : {u"雨霖铃"_s, u"扬州慢"_s, u"钗头凤"_s, u"莺啼序"_s, u"六州歌头"_s, u"哨遍"_s, u"戚氏"_s}) {
        const QStringList forms = index->patternsForName(tune);
        ASSERT_FALSE(forms.isEmpty()) << tune.toStdString();
        for (const QString& form : forms)
            EXPECT_TRUE(names.count(form)) << form.toStdString();
    }
}

// Every model text, marked with 平水韵 as the writing window marks it, fits
// its own pattern at every judged position.
TEST(ShippedPatterns, EveryModelTextFitsItsPattern)
{
    for (const Pattern& pattern : ShippedPatterns()) {
        SCOPED_TRACE(pattern.name.toStdString());
        const SelfFit fit = MarkAndCheckModelText(pattern);
        ASSERT_GT(fit.judged, 0);
        EXPECT_EQ(fit.fitting, fit.judged);
    }
}

// The forms PATTERNS.md lists as having an example that mixes rhyme sections.
std::set<QString> FormsWhoseExampleMixesRhymes()
{
    QFile report(QStringLiteral(YINJIAN_SOURCE_DIR "/data/PATTERNS.md"));
    EXPECT_TRUE(report.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(report.readAll());
    const qsizetype from = text.indexOf(u"## Forms whose example mixes rhyme sections"_s);
    const qsizetype to = text.indexOf(u"\n## "_s, from + 1);
    EXPECT_GE(from, 0);
    std::set<QString> names;
    for (const QString& row : text.mid(from, to - from).split(u'\n')) {
        const QStringList cells = row.split(u'|');
        if (cells.size() > 2 && !cells[1].trimmed().startsWith(u"pattern"_s) && !cells[1].startsWith(u"---"_s))
            names.insert(cells[1].trimmed());
    }
    return names;
}

// Every model text, judged against its own pattern as 详评 judges a poem, is
// 合律: a form's own example is the first poem a poet tries it on. Only the
// examples the report lists as mixing rhyme sections are faulted, and for
// their rhymes only.
TEST(ShippedPatterns, EveryModelTextPassesTheJudgement)
{
    const Result<RhymeBooks> books = LoadRhymeBooks(RhymeSystem::Pingshui, kDataDir);
    ASSERT_TRUE(books.ok()) << books.error().toStdString();
    const std::set<QString> mixing = FormsWhoseExampleMixesRhymes();
    for (const Pattern& pattern : ShippedPatterns()) {
        SCOPED_TRACE(pattern.name.toStdString());
        const Verdict verdict = JudgePoem(CutRhythmTable(pattern.rhythmTable), CutModelText(pattern.modelText), *books);
        EXPECT_EQ(verdict.ok, !mixing.contains(pattern.name));
        for (const VerdictItem& item : verdict.items) {
            if (item.kind == VerdictItem::Fault)
                EXPECT_EQ(item.rule, u"押韵"_s) << item.message.toStdString();
        }
    }
}

}  // namespace
