#include "cli/check_session.h"

#include "check/pattern_layout.h"
#include "check/rows_of_text.h"
#include "model/data_files.h"
#include "model/tune_index.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace yinjian {

namespace {

QString PatternFileLabel(const QString& dataDir)
{
    return FilePathLabel(DataFilePath(dataDir, kPatternFileName));
}

Result<std::vector<Pattern>> LoadPatterns(const QString& dataDir)
{
    if (!QFileInfo::exists(DataFilePath(dataDir, kPatternFileName)))
        return Failure(u"找不到格律库文件%1。"_s.arg(PatternFileLabel(dataDir)));
    PatternLibrary library;
    if (const Result<void> status = LoadPatternLibrary(library, dataDir); !status.ok())
        return Failure(u"读不了格律库文件%1：%2"_s.arg(PatternFileLabel(dataDir), status.error()));
    return std::move(library.patterns);
}

}  // namespace

Result<CheckSession> CheckSession::Open(const DataFolders& folders, RhymeSystem system, Needs needs)
{
    CheckSession session;
    session.system_ = system;
    // The books are read once, and the check, recognition and the judgement
    // all consult the same shelf.
    ShelfRequest request = needs.judgement ? ShelfForJudgement(system) : ShelfRequest();
    request.required.append(BookOf(system));
    if (needs.recognition)
        request.required.append(RhymeBook::Pingshui);  // forms and tunes are defined in the old tones whatever the marking
    const Result<RhymeBookShelf> shelf = LoadRhymeBookShelf(folders.shippedDir, request);
    if (!shelf)
        return Failure(shelf.error());
    session.dictionary_ = shelf->book(BookOf(system)).dictionary;
    if (needs.library || needs.recognition) {
        Result<std::vector<Pattern>> patterns = LoadPatterns(folders.userDir);
        if (!patterns)
            return Failure(patterns.error());
        session.patterns_ = std::move(*patterns);
        for (qsizetype i = qsizetype(session.patterns_.size()) - 1; i >= 0; --i)
            session.firstOfName_.insert(session.patterns_[std::size_t(i)].name, i);
    }
    if (needs.recognition) {
        session.tones_ = ToneTable::FromDictionary(shelf->book(RhymeBook::Pingshui).dictionary);
        Result<TuneIndex> tunes = LoadTuneIndex(folders.shippedDir);
        if (!tunes)
            return Failure(tunes.error());
        session.recogniser_.emplace(session.patterns_, std::move(*tunes));
    }
    if (needs.judgement) {
        Result<RhymeBooks> books = RhymeBooksOn(*shelf, system, folders.shippedDir);
        if (!books)
            return Failure(books.error());
        session.books_ = std::move(books).value();
    }
    return session;
}

Result<Pattern> CheckSession::patternNamed(const QString& name) const
{
    // The first of several patterns of one name, as the writing window's list shows them.
    const auto found = firstOfName_.constFind(name);
    if (found == firstOfName_.cend())
        return Failure(u"格律库文件%1中没有名为“%2”的格律。"_s.arg(FileNameLabel(kPatternFileName), name));
    return patterns_[std::size_t(*found)];
}

Result<CheckedPoem> CheckSession::checkPoem(const PoemRequest& request) const
{
    CheckedPoem checked;
    Pattern pattern;
    if (!request.patternName.isEmpty()) {
        Result<Pattern> named = patternNamed(request.patternName);
        if (!named)
            return Failure(named.error());
        pattern = std::move(*named);
    } else if (!request.rhythmTable.isEmpty()) {
        pattern = {request.rhythmTable, request.rhythmTable, QString()};
    } else {
        const PoemShape poem = ShapeOfPoem(request.text);
        Recognition recognition = recogniser_->recognise(poem, *tones_);
        if (poem.length() == 0)
            return Failure(u"认不出格律：诗中没有一个字。"_s);
        if (recognition.noChineseText)
            return Failure(u"认不出格律：文中没有汉字。"_s);
        if (recognition.candidates.isEmpty())
            return Failure(u"格律库里没有与这首诗相合的格律。"_s);
        const RecognitionCandidate& best = recognition.candidates.front();
        const auto inLibrary = firstOfName_.constFind(best.patternName);
        pattern = inLibrary != firstOfName_.cend() && patterns_[std::size_t(*inLibrary)].rhythmTable == best.rhythmTable
                      ? patterns_[std::size_t(*inLibrary)]
                      : Pattern{best.patternName, best.rhythmTable, QString()};
        checked.recognition = std::move(recognition);
    }
    // However the poem was typed, its lines follow the pattern's rows; the
    // sheet shows the first 28, the judgement takes them all.
    const QStringList rows = CutRhythmTable(pattern.rhythmTable);
    const QStringList lines = LayAlongRows(rows, request.text);
    checked.check = CheckPoem(pattern, lines.mid(0, kSheetLines), dictionary_, system_);
    if (books_)
        checked.verdict = JudgePoem(rows, lines, *books_);
    return checked;
}

}  // namespace yinjian
