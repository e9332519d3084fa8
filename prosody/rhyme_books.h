#pragma once

#include "model/result.h"
#include "prosody/readings.h"
#include "prosody/rhyme_dictionary.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace yinjian {

// The rhyme books a poet consults.
enum class RhymeBook {
    Pingshui,  // psy.dat
    NewRhyme,  // zhxy.dat
};

inline constexpr std::array kRhymeBooks{RhymeBook::Pingshui, RhymeBook::NewRhyme};

QString RhymeBookFileName(RhymeBook book);
// "平水韵", "中华新韵".
QString RhymeBookTitle(RhymeBook book);
// 108 and 14.
int RhymeBookGroupCount(RhymeBook book);
// "东", "麻"; empty for a number outside the book.
QString RhymeBookGroupName(RhymeBook book, int group);

// One book as loaded: every reading of every character, and the dictionary
// whose answer decides the literal check (the same one a marking run reads).
struct LoadedRhymeBook {
    ReadingIndex readings;
    RhymeDictionary dictionary;
    QStringList characters;  // each listed character once, in the order of its first record
};

class RhymeBooks {
public:
    const LoadedRhymeBook& book(RhymeBook book) const { return books_[Index(book)]; }

    // The reading of the character that the book's dictionary answer comes
    // from (group and tone both), or nothing when no one reading gives both.
    std::optional<Reading> decidingReading(RhymeBook book, QStringView character) const;

    void set(RhymeBook book, LoadedRhymeBook loaded) { books_[Index(book)] = std::move(loaded); }

private:
    static std::size_t Index(RhymeBook book) { return static_cast<std::size_t>(book); }
    std::array<LoadedRhymeBook, kRhymeBooks.size()> books_;
};

// Loads the books from the data folder; each file must be there and readable.
Result<RhymeBooks> LoadRhymeBooks(const QString& dataDir);

}  // namespace yinjian
