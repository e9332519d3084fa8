#pragma once

#include "model/result.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>

namespace yinjian {

inline const QString kCharacterFrequencyFileName = QStringLiteral("charfreq.dat");
inline const QString kCharacterPairsFileName = QStringLiteral("charpairs.dat");

// How often the Tang and Song poems use a character, and a character right
// before another. Counts are kept under the usual simplified form, and every
// question is folded the same way, so 風 and 风 give the same answer. The
// files are searched in place: loading reads them and checks their shape.
class CharacterUsage {
public:
    quint32 frequency(QChar character) const;
    // The first UTF-16 unit of the view; 0 for an empty view.
    quint32 frequency(QStringView character) const;
    // How often `left` stands right before `right` within a phrase; pairs
    // seen fewer than three times are not kept and count 0.
    quint32 pairCount(QChar left, QChar right) const;
    quint32 pairCount(QStringView left, QStringView right) const;
    // The usual simplified form of a traditional character, else itself.
    QChar folded(QChar character) const;

private:
    friend Result<CharacterUsage> LoadCharacterUsage(const QString& dataDir);

    QByteArray frequencyFile_;
    QByteArray pairFile_;
    quint32 foldCount_ = 0;
    quint32 characterCount_ = 0;
    quint32 leftCount_ = 0;
    quint32 pairTotal_ = 0;
};

// Reads charfreq.dat and charpairs.dat from the data folder; a missing,
// unreadable or malformed file is an error naming it.
Result<CharacterUsage> LoadCharacterUsage(const QString& dataDir);

}  // namespace yinjian
