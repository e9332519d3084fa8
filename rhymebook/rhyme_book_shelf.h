#pragma once

#include "model/result.h"
#include "rhymebook/polyphone_standing.h"
#include "rhymebook/readings.h"
#include "rhymebook/rhyme_dictionary.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace yinjian {

// The rhyme books a poet consults: the three the literal check knows, and
// the sections of ci rhymes.
enum class RhymeBook {
    Pingshui,     // psy.dat
    NewRhyme,     // zhxy.dat
    CommonRhyme,  // zhty.dat, 中华通韵
    CiLin,        // clzy.dat, 词林正韵
};

inline constexpr std::array kRhymeBookShelf{RhymeBook::Pingshui, RhymeBook::NewRhyme, RhymeBook::CommonRhyme,
                                            RhymeBook::CiLin};

// The book of a rhyme system, and the system of a book the literal check
// knows (not the ci sections).
RhymeBook BookOf(RhymeSystem system);
RhymeSystem SystemOf(RhymeBook book);

QString RhymeBookFileName(RhymeBook book);
// "平水韵", "中华新韵", "中华通韵", "词林正韵".
QString RhymeBookTitle(RhymeBook book);
// 108, 14, 16 and 19.
int RhymeBookGroupCount(RhymeBook book);
// "东", "麻", "第一部"; empty for a number outside the book.
QString RhymeBookGroupName(RhymeBook book, int group);

// One book as loaded: every reading of every character, and the dictionary
// that answers as the literal check does (for the two books it knows, the
// same answer a marking run gives).
struct LoadedRhymeBook {
    ReadingIndex readings;
    RhymeDictionary dictionary;
    QStringList characters;  // each listed character once, in the order of its first record
};

class RhymeBookShelf {
public:
    // Whether the book was loaded: 中华通韵 and the ci sections are left out
    // when their file is not there.
    bool has(RhymeBook book) const { return books_[Index(book)].has_value(); }
    // Only for a book that has().
    const LoadedRhymeBook& book(RhymeBook book) const { return *books_[Index(book)]; }

    // The reading of the character that the literal check takes (group and
    // tone both), or nothing when no one reading gives both, the character
    // is not listed, or the check does not use the book.
    std::optional<Reading> decidingReading(RhymeBook book, QStringView character) const;

    void set(RhymeBook book, LoadedRhymeBook loaded) { books_[Index(book)] = std::move(loaded); }
    // How the Pingshui readings of each polyphone stand (两读, 异读); empty
    // without polyphones.dat.
    const PolyphoneStandings& standings() const { return standings_; }
    void setStandings(PolyphoneStandings standings) { standings_ = std::move(standings); }

private:
    static std::size_t Index(RhymeBook book) { return static_cast<std::size_t>(book); }
    std::array<std::optional<LoadedRhymeBook>, kRhymeBookShelf.size()> books_;
    PolyphoneStandings standings_;
};

// Which files a loading reads; the rest stay unread.
struct ShelfRequest {
    QList<RhymeBook> required = {};  // must be there and readable
    QList<RhymeBook> optional = {};  // may be missing, but not unreadable
    bool standings = false;          // polyphones.dat, optional as well
};

// Reads the books asked for from the data folder once, for everything that
// consults them.
Result<RhymeBookShelf> LoadRhymeBookShelf(const QString& dataDir, const ShelfRequest& request);

// One book's dictionary alone, read afresh, indexed for the characters of
// the texts only when given: what a marking run needs. A file that cannot be
// read is an error, never an empty dictionary: marking every character "空"
// would be a wrong verdict given as a real one.
Result<RhymeDictionary> LoadRhymeDictionary(RhymeSystem system, const QString& dataDir,
                                            const QStringList* texts = nullptr);
// One book's readings alone, from its file.
Result<ReadingIndex> LoadReadings(const QString& filePath);

// The whole shelf, as the rhyme desk consults it: psy.dat and zhxy.dat must
// be there; zhty.dat, clzy.dat and polyphones.dat may be missing.
Result<RhymeBookShelf> LoadRhymeBookShelf(const QString& dataDir);

}  // namespace yinjian
