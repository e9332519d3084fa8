#pragma once

#include "model/pattern_library.h"
#include "model/result.h"
#include "patterns/box_text.h"
#include "patterns/name_list_thumb.h"
#include "patterns/pattern_search.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace yinjian {

namespace pattern_messages {

inline const QString Added = QStringLiteral("存储完毕!");
inline const QString Modified = QStringLiteral("修改存储完毕!");
inline const QString NothingChosen = QStringLiteral("未指定数据！");
inline const QString ConfirmModify = QStringLiteral("真的要修改当前数据吗？");
inline const QString ConfirmDelete = QStringLiteral("真要删除当前数据吗？");
inline const QString Deleted = QStringLiteral("数据成功删除！");

}  // namespace pattern_messages

// The pattern manager's own copy of gl.dat, its twenty-slot name list with
// the thumb, the search that narrows the list, and the commands that rewrite
// the file. The window only shows what this holds.
class PatternManager {
public:
    static constexpr int kSlotCount = 20;

    // keySources gives what a search finds patterns by beyond their names
    // and tables (aliases, pinyin); it is asked when a search is first wanted.
    explicit PatternManager(QString dataDir, std::function<PatternKeySources()> keySources = {});

    // The opening sequence: no current pattern, gl.dat read, the list redrawn.
    // An unreadable gl.dat leaves the library empty and is returned.
    Result<void> Open();

    const PatternLibrary& library() const { return library_; }
    const QString& dataDir() const { return dataDir_; }
    // The position the boxes were filled from, -1 for none.
    qsizetype currentPatternIndex() const { return currentPatternIndex_; }
    // The position shown in slot 0.
    qsizetype firstShownIndex() const { return firstShownIndex_; }
    const NameListThumb& thumb() const { return thumb_; }

    // The names in the twenty slots; empty where a position holds no pattern.
    // While searching, what the search found, an alias beside the name it found.
    QStringList SlotNames() const;

    // A query narrows the list to the patterns it finds, from its top; an
    // empty one shows the whole library again, as it opened.
    void Search(const QString& query);
    bool searching() const { return matches_.has_value(); }
    // Reads the search's keys now, so that the first query answers at once.
    void PrepareSearch();
    // The list as shown: the library's entries, or what the search found.
    qsizetype listCount() const;
    qsizetype listFirstShown() const;
    // Shows this entry of the list in slot 0, as far as the list goes.
    void ScrollListTo(qsizetype firstShown);
    // Where the thumb stands in twips: while searching it only shows how far
    // down the matches the list is.
    float thumbTop() const;

    // Slot 0 shows position 0 and the thumb goes back to the track's top.
    void RedrawNameList();
    // The first shown index from the thumb's top.
    void ScrollNameList();
    // Moves the thumb to show this position in slot 0, as far as it goes.
    void ScrollToShow(qsizetype firstShown);

    // Thumb drag, pointer positions in window twips. A move that is part of
    // a drag scrolls the list and returns true.
    void PressThumb(float pointerY) { thumb_.Press(pointerY); }
    bool MoveThumb(float pointerY);
    void ReleaseThumb() { thumb_.Release(); }

    // A click on a slot: the boxes' new texts; that position becomes current,
    // also when it holds no pattern (while searching, a slot past the matches
    // makes no pattern current).
    PatternBoxes ShowPattern(int slot);
    // The same for a library position, as a search finds it.
    PatternBoxes ShowPatternAt(qsizetype position);

    // The library commands read gl.dat again and rewrite it whole; on
    // success the library and the name list are renewed (the window reports
    // pattern_messages::Added, Modified or Deleted), on failure file and
    // library stay as they were. Once gl.dat is rewritten the command has
    // succeeded: the library then holds the file as read back, or what was
    // written when it cannot be read back.

    // "加入": the file rewritten without empty-named records, the boxes'
    // pattern appended. The current index follows its pattern.
    Result<void> AddPattern(const PatternBoxes& boxes);
    // "修改" and "删除" act on the current pattern as it was read, wherever
    // gl.dat holds it now; when it has been changed or removed since (by
    // another window or program), they refuse with
    // "格律库第3个格律已被改动或删除，未修改" (未删除) and change nothing.

    // "修改": the current pattern replaced by the boxes' pattern.
    Result<void> ModifyPattern(const PatternBoxes& boxes);
    // "修改" and "删除" ask first unless this refuses
    // (pattern_messages::NothingChosen); empty when they may ask.
    QString DeleteRefusal() const;
    QString ModifyRefusal() const { return DeleteRefusal(); }
    // The questions, naming the pattern they replace or remove: the one the
    // boxes were filled from, at its place in the library.
    QString ModifyQuestion(const PatternBoxes& boxes) const;
    QString DeleteQuestion() const;
    // "删除" after a Yes: the current pattern removed; no pattern is current
    // afterwards.
    Result<void> DeletePattern();

private:
    bool HoldsCurrentPattern() const;
    // The pattern at that position becomes current, as the library holds it.
    void TakePattern(qsizetype position);
    // Where the current pattern is in gl.dat as read now, or why the command leaves it.
    Result<std::size_t> FindCurrentPattern(const std::vector<Pattern>& patterns, const QString& notDone) const;
    // Reads gl.dat, lets change edit its patterns, writes them and reads the
    // file back into the library.
    Result<void> RewritePatterns(const std::function<Result<void>(std::vector<Pattern>&)>& change);

    QString dataDir_;
    PatternLibrary library_;
    qsizetype currentPatternIndex_ = -1;
    Pattern currentAsRead_;
    qsizetype firstShownIndex_ = 0;
    NameListThumb thumb_;
    std::function<PatternKeySources()> keySources_;
    std::optional<PatternSearch> search_;  // keys read when first wanted
    QString query_;
    std::optional<QList<FoundPattern>> matches_;  // what the query found, when searching
    qsizetype firstMatchShown_ = 0;
};

}  // namespace yinjian
