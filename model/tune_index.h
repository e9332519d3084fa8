#pragma once

#include "model/result.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace yinjian {

inline const QString kTuneIndexFileName = QStringLiteral("cipai.dat");

// The ci tunes the shipped pattern library was built from: each tune's
// aliases, pinyin and the names of its forms in gl.dat. Every lookup takes a
// pattern name, a tune name or an alias; a name the index does not know
// gives an empty answer, as user-made patterns do.
class TuneIndex {
public:
    struct Tune {
        QString name;
        QStringList aliases;
        QString pinyin;          // of the tune's name, e.g. "yulinling"
        QString initials;        // e.g. "yll"
        QStringList pinyinKeys;  // full pinyin and initials of the name and of every alias
        QStringList patterns;    // the gl.dat names of its forms, the first form first
    };

    static Result<TuneIndex> FromText(const QString& text);

    const std::vector<Tune>& tunes() const { return tunes_; }
    bool isEmpty() const { return tunes_.empty(); }

    QString tuneOf(const QString& name) const;
    QStringList aliasesOf(const QString& patternName) const;
    QString pinyinOf(const QString& name) const;
    QString initialsOf(const QString& name) const;
    QStringList pinyinKeysOf(const QString& name) const;
    QStringList patternsForName(const QString& nameOrAlias) const;

private:
    const Tune* find(const QString& name) const;

    std::vector<Tune> tunes_;
    QHash<QString, qsizetype> byName_;  // pattern and tune names before aliases
};

// Reads cipai.dat (GBK, CR LF, one tune a line:
// "name,alias|alias,pinyin,initials,key|key,pattern|pattern") from the data
// folder. A missing file is an empty index.
Result<TuneIndex> LoadTuneIndex(const QString& dataDir);

}  // namespace yinjian
