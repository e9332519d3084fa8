#include "rhymebook/character_usage.h"

#include "model/data_files.h"
#include "model/whole_file.h"

#include <QFile>
#include <QtEndian>

namespace yinjian {

namespace {

constexpr qsizetype kHeaderSize = 16;

quint16 U16At(const QByteArray& bytes, qsizetype offset, qsizetype index)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset + 2 * index);
}

quint32 U32At(const QByteArray& bytes, qsizetype offset, qsizetype index)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset + 4 * index);
}

// Index of `key` among the sorted u16 values [begin, end) that start at
// `offset`, `stride` bytes apart; -1 when absent.
qsizetype FindU16(const QByteArray& bytes, qsizetype offset, qsizetype stride, qsizetype begin, qsizetype end, quint16 key)
{
    while (begin < end) {
        const qsizetype middle = begin + (end - begin) / 2;
        const quint16 value = qFromLittleEndian<quint16>(bytes.constData() + offset + stride * middle);
        if (value == key)
            return middle;
        if (value < key)
            begin = middle + 1;
        else
            end = middle;
    }
    return -1;
}

bool StrictlyAscending(const QByteArray& bytes, qsizetype offset, qsizetype stride, qsizetype begin, qsizetype end)
{
    for (qsizetype i = begin + 1; i < end; ++i) {
        if (qFromLittleEndian<quint16>(bytes.constData() + offset + stride * (i - 1))
            >= qFromLittleEndian<quint16>(bytes.constData() + offset + stride * i))
            return false;
    }
    return true;
}

Result<QByteArray> ReadUsageFile(const QString& path, const char* magic)
{
    const QString label = FilePathLabel(path);
    QFile file(path);
    if (!file.exists())
        return Failure(QStringLiteral("找不到用字数据文件%1。").arg(label));
    if (Result<void> regular = RefuseIrregularFile(path, QStringLiteral("用字数据文件") + label); !regular)
        return Failure(regular.error());
    if (!file.open(QIODevice::ReadOnly))
        return Failure(QStringLiteral("无法读取用字数据文件%1：%2").arg(label, file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Failure(QStringLiteral("无法读取用字数据文件%1：%2").arg(label, file.errorString()));
    if (bytes.size() < kHeaderSize || !bytes.startsWith(magic))
        return Failure(QStringLiteral("用字数据文件%1不是本程序的格式。").arg(label));
    return bytes;
}

QString Damaged(const QString& path)
{
    return QStringLiteral("用字数据文件%1已损坏。").arg(FilePathLabel(path));
}

// Offsets of the parts of each file, from its header.
struct FrequencyLayout {
    qsizetype folds = kHeaderSize;
    qsizetype characters;
    qsizetype counts;
    qsizetype end;
    FrequencyLayout(quint32 foldCount, quint32 characterCount)
        : characters(folds + 4 * qsizetype(foldCount)),
          counts(characters + 2 * qsizetype(characterCount)),
          end(counts + 4 * qsizetype(characterCount))
    {
    }
};

struct PairLayout {
    qsizetype lefts = kHeaderSize;
    qsizetype firsts;
    qsizetype rights;
    qsizetype counts;
    qsizetype end;
    PairLayout(quint32 leftCount, quint32 pairCount)
        : firsts(lefts + 2 * qsizetype(leftCount)),
          rights(firsts + 4 * (qsizetype(leftCount) + 1)),
          counts(rights + 2 * qsizetype(pairCount)),
          end(counts + 2 * qsizetype(pairCount))
    {
    }
};

}  // namespace

QChar CharacterUsage::folded(QChar character) const
{
    const qsizetype index = FindU16(frequencyFile_, kHeaderSize, 4, 0, foldCount_, character.unicode());
    return index < 0 ? character : QChar(U16At(frequencyFile_, kHeaderSize + 2, 2 * index));
}

quint32 CharacterUsage::frequency(QChar character) const
{
    const FrequencyLayout layout(foldCount_, characterCount_);
    const qsizetype index = FindU16(frequencyFile_, layout.characters, 2, 0, characterCount_, folded(character).unicode());
    return index < 0 ? 0 : U32At(frequencyFile_, layout.counts, index);
}

quint32 CharacterUsage::frequency(QStringView character) const
{
    return character.isEmpty() ? 0 : frequency(character.front());
}

quint32 CharacterUsage::pairCount(QChar left, QChar right) const
{
    const PairLayout layout(leftCount_, pairTotal_);
    const qsizetype leftIndex = FindU16(pairFile_, layout.lefts, 2, 0, leftCount_, folded(left).unicode());
    if (leftIndex < 0)
        return 0;
    const qsizetype begin = U32At(pairFile_, layout.firsts, leftIndex);
    const qsizetype end = U32At(pairFile_, layout.firsts, leftIndex + 1);
    const qsizetype index = FindU16(pairFile_, layout.rights, 2, begin, end, folded(right).unicode());
    return index < 0 ? 0 : U16At(pairFile_, layout.counts, index);
}

quint32 CharacterUsage::pairCount(QStringView left, QStringView right) const
{
    return left.isEmpty() || right.isEmpty() ? 0 : pairCount(left.front(), right.front());
}

Result<CharacterUsage> LoadCharacterUsage(const QString& dataDir)
{
    CharacterUsage usage;
    const QString frequencyPath = DataFilePath(dataDir, kCharacterFrequencyFileName);
    Result<QByteArray> frequency = ReadUsageFile(frequencyPath, "YJFREQ01");
    if (!frequency)
        return Failure(frequency.error());
    usage.foldCount_ = U32At(*frequency, 8, 0);
    usage.characterCount_ = U32At(*frequency, 12, 0);
    const FrequencyLayout frequencyLayout(usage.foldCount_, usage.characterCount_);
    if (frequencyLayout.end != frequency->size()
        || !StrictlyAscending(*frequency, frequencyLayout.folds, 4, 0, usage.foldCount_)
        || !StrictlyAscending(*frequency, frequencyLayout.characters, 2, 0, usage.characterCount_))
        return Failure(Damaged(frequencyPath));

    const QString pairPath = DataFilePath(dataDir, kCharacterPairsFileName);
    Result<QByteArray> pairs = ReadUsageFile(pairPath, "YJPAIRS1");
    if (!pairs)
        return Failure(pairs.error());
    usage.leftCount_ = U32At(*pairs, 8, 0);
    usage.pairTotal_ = U32At(*pairs, 12, 0);
    const PairLayout pairLayout(usage.leftCount_, usage.pairTotal_);
    if (pairLayout.end != pairs->size() || !StrictlyAscending(*pairs, pairLayout.lefts, 2, 0, usage.leftCount_))
        return Failure(Damaged(pairPath));
    // Each left's pairs form a sorted run that starts where the last one ended.
    quint32 previousEnd = 0;
    for (quint32 left = 0; left < usage.leftCount_; ++left) {
        const quint32 begin = U32At(*pairs, pairLayout.firsts, left);
        const quint32 end = U32At(*pairs, pairLayout.firsts, left + 1);
        if (begin != previousEnd || end < begin || end > usage.pairTotal_
            || !StrictlyAscending(*pairs, pairLayout.rights, 2, begin, end))
            return Failure(Damaged(pairPath));
        previousEnd = end;
    }
    if (previousEnd != usage.pairTotal_)
        return Failure(Damaged(pairPath));

    usage.frequencyFile_ = std::move(*frequency);
    usage.pairFile_ = std::move(*pairs);
    return usage;
}

}  // namespace yinjian
