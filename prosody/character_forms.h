#pragma once

#include "prosody/readings.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace yinjian {

// Which characters are forms of one another (simplified and traditional,
// and other variants), as the Pingshui book records them: a reading taken
// from another form X carries "X:" in its fourth field (东 "東:tung").
class CharacterForms {
public:
    // The character and its other forms, the forms that borrow readings
    // (mostly the simplified ones) first; the character alone when it has
    // no other form.
    QStringList formsOf(const QString& character) const;

private:
    friend CharacterForms LinkCharacterForms(const ReadingIndex& pingshui, const QStringList& characters);
    QHash<QString, int> classOf_;
    QList<QStringList> classes_;
};

// Links the forms of the listed characters of the Pingshui book.
CharacterForms LinkCharacterForms(const ReadingIndex& pingshui, const QStringList& characters);

}  // namespace yinjian
