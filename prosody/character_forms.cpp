#include "prosody/character_forms.h"

#include <QSet>
#include <QStringView>

namespace yinjian {

namespace {

// The forms a record's fourth field names: each token "X:..." with X one
// character other than the record's own.
QStringList BorrowedFrom(const QString& character, const QString& source)
{
    QStringList forms;
    for (const QStringView token : QStringView(source).split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype colon = token.indexOf(u':');
        if (colon <= 0)
            continue;
        const QStringView form = token.left(colon);
        if (form.toUcs4().size() != 1 || form == character)
            continue;
        if (!forms.contains(form))
            forms.append(form.toString());
    }
    return forms;
}

}  // namespace

QStringList CharacterForms::formsOf(const QString& character) const
{
    const auto found = classOf_.constFind(character);
    if (found == classOf_.cend())
        return {character};
    return classes_.at(*found);
}

CharacterForms LinkCharacterForms(const ReadingIndex& pingshui, const QStringList& characters)
{
    QHash<QString, QString> parent;
    const auto root = [&parent](QString character) {
        for (auto up = parent.constFind(character); up != parent.cend(); up = parent.constFind(character))
            character = *up;
        return character;
    };
    QStringList borrowers;
    QStringList lenders;
    for (const QString& character : characters) {
        QStringList borrowed;
        for (const Reading& reading : pingshui.readingsOf(character)) {
            for (const QString& form : BorrowedFrom(character, reading.source)) {
                if (!borrowed.contains(form))
                    borrowed.append(form);
            }
        }
        if (borrowed.isEmpty())
            continue;
        borrowers.append(character);
        for (const QString& form : borrowed) {
            lenders.append(form);
            const QString a = root(character);
            const QString b = root(form);
            if (a != b)
                parent.insert(a, b);
        }
    }

    // Borrowers first, then the forms they borrow from, each in book order.
    CharacterForms forms;
    QHash<QString, int> classOfRoot;
    const auto place = [&](const QString& character) {
        if (forms.classOf_.contains(character))
            return;
        const QString classRoot = root(character);
        auto index = classOfRoot.constFind(classRoot);
        if (index == classOfRoot.cend()) {
            index = classOfRoot.insert(classRoot, static_cast<int>(forms.classes_.size()));
            forms.classes_.append(QStringList());
        }
        forms.classes_[*index].append(character);
        forms.classOf_.insert(character, *index);
    };
    for (const QString& character : borrowers)
        place(character);
    const QSet<QString> lent(lenders.cbegin(), lenders.cend());
    for (const QString& character : characters) {
        if (lent.contains(character))
            place(character);
    }
    for (const QString& character : lenders)
        place(character);
    return forms;
}

}  // namespace yinjian
