// Checks the pattern library the program ships, as committed in data/, with
// the shipped Pingshui dictionary: what a poet gets on first start.

#include "model/characters.h"
#include "model/data_files.h"
#include "model/pattern_library.h"
#include "model/record_file.h"
#include "prosody/check.h"
#include "prosody/marking.h"
#include "prosody/pattern_layout.h"
#include "prosody/rhyme_dictionary.h"

#include <algorithm>
#include <set>

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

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

// Unique names; every row within the sheet, rhythm rows of pattern symbols
// only, and a model-text row beside every rhythm row whose cleaned text has
// exactly one character per position.
TEST(ShippedPatterns, NamesAndRows)
{
    const std::vector<Pattern> patterns = ShippedPatterns();
    ASSERT_GE(patterns.size(), std::size_t(kRegulatedForms + 200));
    std::set<QString> names;
    for (const Pattern& pattern : patterns) {
        SCOPED_TRACE(pattern.name.toStdString());
        EXPECT_TRUE(names.insert(pattern.name).second) << "repeated name";
        const QStringList rhythmRows = CutRhythmTable(pattern.rhythmTable);
        const QStringList modelRows = CutModelText(pattern.modelText);
        ASSERT_GE(rhythmRows.size(), 1);
        ASSERT_LE(rhythmRows.size(), kSheetLines);
        ASSERT_EQ(modelRows.size(), rhythmRows.size());
        for (qsizetype row = 0; row < rhythmRows.size(); ++row) {
            for (const QChar symbol : rhythmRows[row])
                EXPECT_TRUE(QStringLiteral("○●⊙◎△▲").contains(symbol)) << rhythmRows[row].toStdString();
            EXPECT_EQ(CharactersOf(CleanLine(modelRows[row], MarkingPass::Tone)).size(), rhythmRows[row].size())
                << modelRows[row].toStdString();
        }
    }
}

// The regulated forms first, then the ci tunes by how often they were written.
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
    EXPECT_EQ(patterns[kRegulatedForms + 1].name, QStringLiteral("水调歌头"));
    EXPECT_EQ(patterns[kRegulatedForms + 2].name, QStringLiteral("鹧鸪天"));
}

// Every regulated form accepts its model poem at every position; the ci
// tunes sampled (the most written, and every tenth after them) at 95%.
TEST(ShippedPatterns, ModelTextsFitTheirPatterns)
{
    const std::vector<Pattern> patterns = ShippedPatterns();
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const bool regulated = i < std::size_t(kRegulatedForms);
        const bool mostWritten = i < std::size_t(kRegulatedForms + 20);
        if (!mostWritten && (i - kRegulatedForms) % 10 != 0)
            continue;
        SCOPED_TRACE(patterns[i].name.toStdString());
        const SelfFit fit = MarkAndCheckModelText(patterns[i]);
        ASSERT_GT(fit.judged, 0);
        if (regulated)
            EXPECT_EQ(fit.fitting, fit.judged);
        else
            EXPECT_GE(fit.fitting * 100, fit.judged * 95) << fit.fitting << "/" << fit.judged;
    }
}

}  // namespace
