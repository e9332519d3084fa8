#pragma once

#include "prosody/rhyme_books.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace yinjian {

// One reading as a rhyme book lists it, named.
struct BookReading {
    Reading reading;
    QString groupName;
    // The reading whose group and tone the literal check takes (the
    // dictionary's deciding record).
    bool decidesCheck = false;
};

// Every reading of one character in every book, in each book's file order.
struct CharacterLookup {
    QString character;
    std::array<QList<BookReading>, kRhymeBooks.size()> books;
    // Mandarin readings with tone marks, each once, in the order the new
    // rhyme book lists them.
    QStringList pinyin;

    const QList<BookReading>& readingsIn(RhymeBook book) const
    {
        return books[static_cast<std::size_t>(book)];
    }
    bool listed() const;
};

CharacterLookup LookUpCharacter(const RhymeBooks& books, QStringView character);

// Each character of the text once, in order; spaces, punctuation and
// symbols are passed over.
QList<CharacterLookup> LookUpCharacters(const RhymeBooks& books, QStringView text);

// "平" or "仄", or "" for an unknown tone.
QString ToneName(int tone);

// The look-up as plain text, one line per character and book:
//   胜 平水韵 蒸(平) 径(仄)* …
QString LookupAsText(const QList<CharacterLookup>& lookups);

}  // namespace yinjian
