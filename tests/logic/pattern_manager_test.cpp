/*
 * Exercises PatternManager over a temporary data folder that holds the pattern file. Each test
 * writes a library with GlFile and opens the manager. It then drives the manager the way the
 * pattern window does: showing a slot, dragging the scroll thumb, searching, adding, modifying and
 * deleting. Afterwards it checks the twenty slot names, the current and first shown indexes, and
 * the bytes left on disk. The fixture's manager only reads the file in Open, so the file must be
 * written first. Several tests rewrite or spoil the file behind the manager's back to check that
 * each write starts from the file as it is now.
 */
#include "patterns/pattern_manager.h"

#include "model/data_files.h"
#include "model/whole_file.h"
#include "tests/support/pattern_fixture.h"
#include "tests/support/temp_data_dir.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace yinjian;

namespace {

class PatternManagerTest : public ::testing::Test {
protected:
    // Writes the given records in the pattern file's format and opens the manager on them, failing
    // the test if Open reports an error.
    void OpenWith(const std::vector<Pattern>& patterns)
    {
        // Must come before Open, which is where the manager reads the file.
        dir.write(kPatternFileName, GlFile(patterns));
        ASSERT_TRUE(manager.Open().ok());
    }

    // Drags the thumb from the track's top so that its top ends belowTop twips lower.
    void DragThumbBy(float belowTop)
    {
        // Press, move and release must come in this order; the release ends the drag, so the next
        // drag starts from the track's top again.
        manager.PressThumb(thumb::kTrackTop);
        manager.MoveThumb(thumb::kTrackTop + belowTop);
        manager.ReleaseThumb();
    }

    // Declared before manager, so members are built in this order and dir.path() already names the
    // folder when the manager is constructed.
    TempDataDir dir;
    PatternManager manager{dir.path()};
};

// The list always has twenty slots, padded with empty names; no slot is current until ShowPattern
// is called.
TEST_F(PatternManagerTest, OpeningListsTheFirstTwentyNames)
{
    OpenWith(NumberedPatterns(5));
    const QStringList names = manager.SlotNames();
    ASSERT_EQ(names.size(), 20);
    EXPECT_EQ(names.mid(0, 5), (QStringList{u"词0"_s, u"词1"_s, u"词2"_s, u"词3"_s, u"词4"_s}));
    // QStringList(15) is fifteen empty strings, one for each slot past the five patterns.
    EXPECT_EQ(names.mid(5), QStringList(15));
    EXPECT_EQ(manager.currentPatternIndex(), -1);
    EXPECT_EQ(manager.firstShownIndex(), 0);
}

TEST_F(PatternManagerTest, ShowPatternFillsTheBoxesFromTheShownPosition)
{
    OpenWith(NumberedPatterns(5));
    // The boxes hold the name, the rhythm and the model text, each line ending in CRLF.
    EXPECT_EQ(manager.ShowPattern(2),
              (PatternBoxes{u"词2"_s, u"○●\r\n●○\r\n"_s, u"甲乙(韵)\r\n"_s}));
    EXPECT_EQ(manager.currentPatternIndex(), 2);

    // A slot that shows nothing is clickable too.
    EXPECT_EQ(manager.ShowPattern(7), (PatternBoxes{QString(), u"\r\n"_s, u"\r\n"_s}));
    EXPECT_EQ(manager.currentPatternIndex(), 7);
}

TEST_F(PatternManagerTest, ScrolledListShowsFromTheFirstShownIndex)
{
    OpenWith(NumberedPatterns(100));
    DragThumbBy(662);  // index 10 from 11 × 6015 / 100 = 661.65 twips on
    EXPECT_EQ(manager.firstShownIndex(), 10);
    EXPECT_EQ(manager.SlotNames().first(), u"词10"_s);
    // Slots count from the first shown index, so slot 0 is library position 10 + 0.
    EXPECT_EQ(manager.ShowPattern(0).name, u"词10"_s);
    EXPECT_EQ(manager.currentPatternIndex(), 10);

    // Dragging the full track height scrolls as far as it goes: the last pattern, 99, stands in
    // slot 0 and the slots after it are blank.
    DragThumbBy(thumb::kTrackHeight);
    EXPECT_EQ(manager.SlotNames().first(), u"词99"_s);
    EXPECT_EQ(manager.SlotNames().at(1), QString());

    // Back at the track's top the list starts at 0 again.
    manager.PressThumb(thumb::kTrackTop + thumb::kTrackHeight);
    // Moving to 0 puts the thumb above the track's top, which still gives index 0 rather than a
    // negative one.
    manager.MoveThumb(0);
    EXPECT_EQ(manager.firstShownIndex(), 0);
}

TEST_F(PatternManagerTest, SearchNarrowsTheListAndRunsAgainOverAChangedLibrary)
{
    // Builds key sources whose only alias is the one for 词3; the manager is handed the lambda
    // itself, not a built PatternKeySources.
    const auto aliases = [] {
        PatternKeySources sources;
        sources.aliasesOf = [](const QString& name) { return name == u"词3"_s ? QStringList{u"别名"_s} : QStringList(); };
        return sources;
    };
    PatternManager searching{dir.path(), aliases};
    dir.write(kPatternFileName, GlFile(NumberedPatterns(30)));
    ASSERT_TRUE(searching.Open().ok());

    searching.Search(u"词2"_s);  // the exact name first, then 词20 … 词29
    ASSERT_TRUE(searching.searching());
    // 11 = 词2 itself plus 词20 to 词29.
    EXPECT_EQ(searching.listCount(), 11);
    EXPECT_EQ(searching.SlotNames().mid(0, 2), (QStringList{u"词2"_s, u"词20"_s}));
    // Slot 11 is the first slot past the eleven matches.
    EXPECT_EQ(searching.SlotNames().at(11), QString());
    searching.ScrollListTo(100);  // no further than the last match
    // With eleven matches, the furthest the list can scroll is match 10, so 100 stops there.
    EXPECT_EQ(searching.listFirstShown(), 10);
    EXPECT_EQ(searching.ShowPattern(0).name, u"词29"_s);
    // The slot maps through the match list back to the library, giving position 29, not 10.
    EXPECT_EQ(searching.currentPatternIndex(), 29);
    // Slot 1 would be match 11, which does not exist, so nothing becomes current.
    searching.ShowPattern(1);  // past the matches: no pattern
    EXPECT_EQ(searching.currentPatternIndex(), -1);

    // Found by an alias, listed with it, shown by its own name.
    searching.Search(u"别名"_s);
    EXPECT_EQ(searching.listCount(), 1);
    // Checked with contains because the listed text carries the alias as well as the name.
    EXPECT_TRUE(searching.SlotNames().first().contains(u"词3"_s));
    EXPECT_EQ(searching.ShowPattern(0).name, u"词3"_s);

    searching.Search(u"词2"_s);
    // The search runs again over the library with the new pattern: 12 matches, and the list
    // scrolls back to the top.
    ASSERT_TRUE(searching.AddPattern({u"词2甲"_s, u"○●\r\n"_s, u"甲乙(韵)\r\n"_s}).ok());
    EXPECT_EQ(searching.listCount(), 12);
    EXPECT_EQ(searching.listFirstShown(), 0);

    // A blank query ends the search; 31 = the 30 opened patterns plus the one just added.
    searching.Search(u" "_s);
    EXPECT_FALSE(searching.searching());
    EXPECT_EQ(searching.listCount(), 31);
    EXPECT_EQ(searching.SlotNames().first(), u"词0"_s);
}

TEST_F(PatternManagerTest, AddDropsEmptyNamesTrimsFieldsAndAppends)
{
    // The file holds an empty record and a record whose fields carry trailing spaces.
    OpenWith({NumberedPattern(0), {}, {u"词2"_s, u"○ "_s, u"甲 "_s}, NumberedPattern(3)});
    manager.ShowPattern(3);
    // The current pattern and the scroll are set up so the test can check that the add resets the
    // scroll and moves the current index.
    DragThumbBy(thumb::kTrackHeight);

    // The name's spaces are trimmed, and the CRLF line ends are stored as '-'.
    const Result<void> added = manager.AddPattern({u"  如梦令  "_s, u"⊙●\r\n⊙○\r\n"_s, u"常记溪亭日暮(句)"_s});
    EXPECT_TRUE(added.ok()) << added.error().toStdString();
    // The rewritten file drops the empty record, trims 词2's fields and appends the new pattern at
    // the end.
    EXPECT_EQ(dir.read(kPatternFileName),
              GlFile({NumberedPattern(0), {u"词2"_s, u"○"_s, u"甲"_s}, NumberedPattern(3), {u"如梦令"_s, u"⊙●-⊙○-"_s, u"常记溪亭日暮(句)"_s}}));
    // 4 = the three non-empty records kept plus the one added.
    EXPECT_EQ(manager.library().count(), 4);
    EXPECT_EQ(manager.firstShownIndex(), 0);
    EXPECT_EQ(manager.thumb().top(), thumb::kTrackTop);
    // The shown pattern moved up by the dropped record; a following modify
    // must replace it and no other.
    EXPECT_EQ(manager.currentPatternIndex(), 2);
    EXPECT_EQ(manager.library().at(2).name, u"词3"_s);
}

TEST_F(PatternManagerTest, AddAlwaysAddsAndForgetsADroppedCurrentPattern)
{
    // Slot 0 is the empty record; the add drops it, so the current pattern no longer exists and
    // the index becomes -1.
    OpenWith({{}, NumberedPattern(1)});
    manager.ShowPattern(0);
    const PatternBoxes boxes{u"词1"_s, u"○\r\n"_s, u"甲\r\n"_s};
    EXPECT_TRUE(manager.AddPattern(boxes).ok());
    EXPECT_EQ(manager.currentPatternIndex(), -1);
    // Adding the same boxes twice is not refused: the list ends with the stored 词1 and two added
    // copies.
    EXPECT_TRUE(manager.AddPattern(boxes).ok());
    const QStringList names = manager.SlotNames();
    EXPECT_EQ(names.mid(0, 4), (QStringList{u"词1"_s, u"词1"_s, u"词1"_s, QString()}));
}

TEST_F(PatternManagerTest, ModifyWithoutEditingStoresTheSameValues)
{
    // The stored form separates lines with '-'; ShowPattern turns these into CRLF, and
    // ModifyPattern turns them back.
    const Pattern stored{u"如梦令"_s, u"○○●●-●●○○-"_s, u"常记溪亭日暮(句)-沉醉不知归路(韵)-"_s};
    OpenWith({NumberedPattern(0), stored, {}});
    const std::optional<QByteArray> before = dir.read(kPatternFileName);

    const PatternBoxes shown = manager.ShowPattern(1);
    // Showing and then storing unchanged boxes gives identical bytes: unlike an add, a modify
    // keeps the file's empty record.
    EXPECT_TRUE(manager.ModifyPattern(shown).ok());
    EXPECT_EQ(dir.read(kPatternFileName), before) << "empty records are kept by a modify";
    // A second round trip stays identical, and the current index is unchanged.
    EXPECT_TRUE(manager.ModifyPattern(manager.ShowPattern(1)).ok());
    EXPECT_EQ(dir.read(kPatternFileName), before);
    EXPECT_EQ(manager.currentPatternIndex(), 1);
}

TEST_F(PatternManagerTest, ModifyReplacesTheCurrentPatternOnly)
{
    OpenWith(NumberedPatterns(3));
    manager.ShowPattern(1);
    DragThumbBy(thumb::kTrackHeight);
    // The name is trimmed; the rhythm's CRLF becomes '-', and its last line, which has no CRLF,
    // gets no trailing '-'.
    EXPECT_TRUE(manager.ModifyPattern({u" 新 "_s, u"△\r\n▲"_s, u"乙"_s}).ok());
    EXPECT_EQ(dir.read(kPatternFileName),
              GlFile({NumberedPattern(0), {u"新"_s, u"△-▲"_s, u"乙"_s}, NumberedPattern(2)}));
    EXPECT_EQ(manager.SlotNames().mid(0, 3), (QStringList{u"词0"_s, u"新"_s, u"词2"_s}));
    // A modify also scrolls the list back to the top.
    EXPECT_EQ(manager.firstShownIndex(), 0);
}

TEST_F(PatternManagerTest, ModifyAndDeleteWithoutAStoredPatternChangeNothing)
{
    OpenWith(NumberedPatterns(5));
    const std::optional<QByteArray> before = dir.read(kPatternFileName);
    const PatternBoxes boxes{u"新"_s, u"○"_s, u"甲"_s};

    // -1 means nothing has been shown yet; 5, 7 and 19 are slots past the five patterns.
    for (const int slot : {-1, 5, 7, 19}) {
        if (slot >= 0)
            manager.ShowPattern(slot);
        // DeleteRefusal gives the window this text before it would ask the user, so there is
        // nothing to confirm.
        EXPECT_EQ(manager.DeleteRefusal(), u"未指定数据！"_s) << slot << ": asked before deleting nothing";
        // Both calls run when the list is built, so each of the two must refuse with the same
        // text.
        for (const Result<void>& result : {manager.ModifyPattern(boxes), manager.DeletePattern()})
            EXPECT_EQ(result.error(), u"未指定数据！"_s) << slot;
        EXPECT_EQ(dir.read(kPatternFileName), before) << slot;
        // For -1, slot 0 is checked; either way the names are as opened.
        EXPECT_EQ(manager.SlotNames().at(slot < 0 ? 0 : slot), slot < 5 ? u"词0"_s : QString()) << slot;
    }
    EXPECT_EQ(manager.library().count(), 5);
}

TEST_F(PatternManagerTest, DeleteRemovesTheCurrentPattern)
{
    OpenWith({NumberedPattern(0), NumberedPattern(1), NumberedPattern(2), {}, NumberedPattern(4)});
    manager.ShowPattern(2);
    // An empty refusal means there is a pattern to delete and the window may ask for confirmation.
    EXPECT_EQ(manager.DeleteRefusal(), QString()) << "the window may ask";

    DragThumbBy(thumb::kTrackHeight);
    const Result<void> deleted = manager.DeletePattern();
    EXPECT_TRUE(deleted.ok()) << deleted.error().toStdString();
    // Only position 2 goes; the other empty record in the file is kept.
    EXPECT_EQ(dir.read(kPatternFileName), GlFile({NumberedPattern(0), NumberedPattern(1), {}, NumberedPattern(4)}));
    EXPECT_EQ(manager.currentPatternIndex(), -1);
    EXPECT_EQ(manager.firstShownIndex(), 0);
    EXPECT_EQ(manager.SlotNames().mid(0, 5), (QStringList{u"词0"_s, u"词1"_s, QString(), u"词4"_s, QString()}));
    // After the delete nothing is current, so a second delete is refused.
    EXPECT_EQ(manager.DeletePattern().error(), u"未指定数据！"_s);
}

TEST_F(PatternManagerTest, UnreadableLibraryIsReportedAndNeverRewritten)
{
    // Bytes the pattern file reader rejects.
    const QByteArray notGbk("\x81\x20\r\n\r\n\r\n", 7);
    dir.write(kPatternFileName, notGbk);
    EXPECT_FALSE(manager.Open().ok());
    // A failed Open leaves the library empty.
    EXPECT_EQ(manager.library().count(), 0);

    const Result<void> added = manager.AddPattern({u"新"_s, u"○"_s, u"甲"_s});
    EXPECT_FALSE(added.ok());
    // The error names the pattern file, and the file's bytes are left untouched.
    EXPECT_TRUE(added.error().contains(kPatternFileName)) << added.error().toStdString();
    EXPECT_EQ(dir.read(kPatternFileName), notGbk);
}

TEST_F(PatternManagerTest, DeleteStopsWhenTheLibraryBecameUnreadable)
{
    OpenWith(NumberedPatterns(3));
    manager.ShowPattern(1);
    const QByteArray notGbk("\x81\x20\r\n", 4);
    // The file is spoiled after Open, so the delete must read it again before writing.
    dir.write(kPatternFileName, notGbk);

    const Result<void> result = manager.DeletePattern();
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error().contains(kPatternFileName)) << result.error().toStdString();
    EXPECT_EQ(dir.read(kPatternFileName), notGbk);
    // The refused delete keeps the shown pattern current.
    EXPECT_EQ(manager.currentPatternIndex(), 1);
}

TEST_F(PatternManagerTest, RefusedWritesLeaveTheFileAndLibraryAsTheyWere)
{
    OpenWith(NumberedPatterns(3));
    const std::optional<QByteArray> before = dir.read(kPatternFileName);
    manager.ShowPattern(1);
    struct Case {
        const char* name;
        PatternBoxes boxes;
    };
    const std::vector<Case> cases = {
        {"character outside GBK", {u"词😀"_s, u"○"_s, u"甲"_s}},
        {"lone line feed", {u"新"_s, u"○\n●"_s, u"甲"_s}},
    };
    for (const Case& c : cases) {
        // Add and Modify each refuse both inputs with a non-empty message.
        for (const Result<void>& result : {manager.AddPattern(c.boxes), manager.ModifyPattern(c.boxes)}) {
            EXPECT_FALSE(result.ok()) << c.name;
            EXPECT_FALSE(result.error().isEmpty()) << c.name;
        }
        EXPECT_EQ(dir.read(kPatternFileName), before) << c.name;
        // The in-memory library is unchanged as well as the file.
        EXPECT_EQ(manager.library().at(1), NumberedPattern(1)) << c.name;
        EXPECT_EQ(manager.currentPatternIndex(), 1) << c.name;
    }
}

TEST_F(PatternManagerTest, ModifyStartsFromTheFileAsItIsNow)
{
    OpenWith(NumberedPatterns(2));
    manager.ShowPattern(1);
    // Another window added a pattern after this one read gl.dat.
    dir.write(kPatternFileName, GlFile(NumberedPatterns(3)));

    // Replaces position 1 in the three-pattern file as it is now, keeping the third pattern that
    // the other window added.
    ASSERT_TRUE(manager.ModifyPattern({u"新"_s, u"○"_s, u"甲"_s}).ok());
    EXPECT_EQ(dir.read(kPatternFileName), GlFile({NumberedPattern(0), {u"新"_s, u"○"_s, u"甲"_s}, NumberedPattern(2)}));
    // The library now reflects the re-read file, not the two patterns first opened.
    EXPECT_EQ(manager.library().count(), 3);

    // And refuses when the pattern it would replace is gone.
    dir.write(kPatternFileName, GlFile(NumberedPatterns(1)));
    // With only one pattern left, position 1 is gone; the message counts from one, so it names the
    // second pattern.
    EXPECT_EQ(manager.ModifyPattern({u"新"_s, u"○"_s, u"甲"_s}).error(), u"格律库第2个格律已被改动或删除，未修改"_s);
    EXPECT_EQ(dir.read(kPatternFileName), GlFile(NumberedPatterns(1)));
}

// Two pattern managers on one folder: B shows 词1 while A changes gl.dat.
// B's 修改 and 删除 act on 词1 wherever it now stands, and refuse once it
// has been changed or removed.
TEST_F(PatternManagerTest, TwoSessionsEachActOnlyOnThePatternTheyShow)
{
    // Changed: A edits 词1 in place. Deleted: A removes 词1. Moved: A removes 词0, so 词1 slides to
    // position 0.
    enum class Meanwhile {
        Changed,
        Deleted,
        Moved
    };
    struct Case {
        const char* name;
        Meanwhile meanwhile;
        bool modify;             // else delete
        QStringList namesAfter;  // empty: B refused and the file stays as A left it
    };
    const Case cases[] = {
        {"modify_changed", Meanwhile::Changed, true, {}},
        {"delete_changed", Meanwhile::Changed, false, {}},
        {"modify_deleted", Meanwhile::Deleted, true, {}},
        {"delete_deleted", Meanwhile::Deleted, false, {}},
        {"modify_moved", Meanwhile::Moved, true, {u"新"_s, u"词2"_s}},
        {"delete_moved", Meanwhile::Moved, false, {u"词2"_s}},
    };
    const PatternBoxes edited{u"新"_s, u"○"_s, u"甲"_s};
    for (const Case& c : cases) {
        // Each case rewrites the file and reopens the fixture's manager, which acts as B; a is a
        // second manager on the same folder.
        OpenWith(NumberedPatterns(3));
        PatternManager a(dir.path());
        ASSERT_TRUE(a.Open().ok());
        manager.ShowPattern(1);

        // For Moved, A shows 词0, the pattern before B's.
        a.ShowPattern(c.meanwhile == Meanwhile::Moved ? 0 : 1);
        // The change keeps the name 词1 but alters its rhythm and clears its model text, so B must
        // refuse even though the name still matches.
        const Result<void> meanwhile = c.meanwhile == Meanwhile::Changed ? a.ModifyPattern({u"词1"_s, u"●"_s, QString()}) : a.DeletePattern();
        ASSERT_TRUE(meanwhile.ok()) << c.name;
        const std::optional<QByteArray> leftByA = dir.read(kPatternFileName);

        const Result<void> done = c.modify ? manager.ModifyPattern(edited) : manager.DeletePattern();
        if (c.namesAfter.isEmpty()) {
            EXPECT_EQ(done.error(), c.modify ? u"格律库第2个格律已被改动或删除，未修改"_s : u"格律库第2个格律已被改动或删除，未删除"_s)
                << c.name;
            // On refusal the file keeps exactly the bytes A left.
            EXPECT_EQ(dir.read(kPatternFileName), leftByA) << c.name;
            continue;
        }
        ASSERT_TRUE(done.ok()) << c.name << ": " << done.error().toStdString();
        // The expected names are followed by one blank slot, to show the list ends there.
        EXPECT_EQ(manager.SlotNames().mid(0, c.namesAfter.size() + 1), c.namesAfter + QStringList{QString()}) << c.name;
        if (c.modify)
            EXPECT_EQ(manager.currentPatternIndex(), 0) << c.name << ": the pattern now stands first";
    }
}

// Another program spoils gl.dat right after a command wrote it: the command
// still happened and says so; the library holds what was written.
TEST_F(PatternManagerTest, AWriteWhoseFileCannotBeReadBackHasStillHappened)
{
    OpenWith(NumberedPatterns(2));
    // The hook runs right after the file is replaced and overwrites it with bytes the reader
    // rejects.
    InstallAfterReplace([&](const QString&) { dir.write(kPatternFileName, QByteArray("\x81\x20\r\n", 4)); });
    const Result<void> added = manager.AddPattern({u"新"_s, u"○"_s, u"甲"_s});
    // Clears the hook so that later writes in the process are not spoiled.
    InstallAfterReplace({});

    EXPECT_TRUE(added.ok()) << added.error().toStdString();
    // The slot names come from what the add wrote, not from re-reading the spoiled file.
    EXPECT_EQ(manager.SlotNames().mid(0, 4), (QStringList{u"词0"_s, u"词1"_s, u"新"_s, QString()}));
}

}  // namespace
