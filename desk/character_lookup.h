#pragma once

#include "rhymebook/rhyme_book_shelf.h"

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

// Every reading of one character in every book loaded, in each book's file
// order.
struct CharacterLookup {
    QString character;
    std::array<QList<BookReading>, kRhymeBookShelf.size()> books;
    // Mandarin readings with tone marks, each once, in the order the new
    // rhyme book lists them.
    QStringList pinyin;
    // How its Pingshui readings stand, for a character with a level and an
    // oblique one.
    PolyphoneStanding standing;

    const QList<BookReading>& readingsIn(RhymeBook book) const
    {
        return books[static_cast<std::size_t>(book)];
    }
    bool listed() const;
};

CharacterLookup LookUpCharacter(const RhymeBookShelf& books, QStringView character);

// Each character of the text once, in order, emoji and symbols included;
// spaces and punctuation are passed over.
QList<CharacterLookup> LookUpCharacters(const RhymeBookShelf& books, QStringView text);

// A reading as a poet names it: "25青平", "11庚仄"; a ci section carries its
// number in its name: "第十一部平".
QString ReadingLabel(RhymeBook book, const Reading& reading);

// "两读", or "异读（常读仄声，平声为“否”义）"; empty for a standing not decided.
QString StandingLabel(const PolyphoneStanding& standing);

// The look-up as plain text: the character and its pinyin, then a line per
// book loaded, the reading the literal check takes in brackets:
//   胜 shēng shèng
//     平水韵 25青平 26蒸平 [86径仄] 两读
QString LookupAsText(const RhymeBookShelf& books, const QList<CharacterLookup>& lookups);

}  // namespace yinjian
