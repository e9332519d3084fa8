#pragma once

#include <bit>
#include <cstdint>

#include <QStringView>

namespace yinjian {

// The field syntax of the rhyme dictionaries: commas and line ends (CR LF,
// LF or a lone CR) both end a field; blanks before a field are skipped, and
// so are blanks after an unquoted one; a field opening with a double quote
// runs to the next double quote, and text between that quote and the
// separator is dropped. Every four fields are a record.
class RhymeFieldScanner {
public:
    explicit RhymeFieldScanner(QStringView text)
        : begin_(text.utf16()), at_(begin_), end_(begin_ + text.size()) {}

    bool atEnd() const { return at_ == end_; }
    qsizetype offset() const { return at_ - begin_; }
    void seek(qsizetype offset) { at_ = begin_ + offset; }

    // The next field, its separator consumed; at the end of the text an
    // empty field.
    QStringView next();

    struct Record {
        QStringView character;
        QStringView groupNumber;
        QStringView toneCode;
    };
    // The first three fields of the next record; the fourth is read and dropped.
    Record nextRecord();

private:
    const char16_t* begin_;
    const char16_t* at_;
    const char16_t* end_;
};

// The visitor of a record loop is called for every record and must not cost
// a call.
#if defined(__GNUC__)
#define YINJIAN_ALWAYS_INLINE_LAMBDA __attribute__((always_inline))
#else
#define YINJIAN_ALWAYS_INLINE_LAMBDA
#endif

// The separators among 64 characters of a text, bit k for character k (a
// CR LF pair stands at its CR), those that are CR LF pairs, and whether a
// quote is among the characters.
struct SeparatorBlock {
    std::uint64_t separators = 0;
    std::uint64_t pairs = 0;
    bool quote = false;
};
SeparatorBlock SeparatorsOfBlock(QStringView text, qsizetype block);

// Calls visit(offset) for the start of every record of the text, in order.
//
// Every marking run reads its dictionary afresh, which makes this the inner
// loop of a run. Where the text holds no quote, every comma and line end
// separates two fields, and the records are counted off the separators,
// found 64 characters at a time. From the first quote on, fields are read
// one by one.
template <typename Visit>
void ForEachRecordStart(QStringView text, Visit visit)
{
    const qsizetype size = text.size();
    if (size == 0)
        return;
    qsizetype recordStart = 0;
    visit(recordStart);
    // A record ends at the fourth separator after its start.
    const auto dropLowest = [](std::uint64_t bits) { return bits & (bits - 1); };
    int owed = 4;
    for (qsizetype block = 0; block * 64 < size; ++block) {
        const SeparatorBlock found = SeparatorsOfBlock(text, block);
        if (found.quote) {
            RhymeFieldScanner scanner(text);
            scanner.seek(recordStart);
            scanner.nextRecord();
            while (!scanner.atEnd()) {
                visit(scanner.offset());
                scanner.nextRecord();
            }
            return;
        }
        std::uint64_t separators = found.separators;
        for (;;) {
            const std::uint64_t fourth = dropLowest(dropLowest(dropLowest(separators)));
            if (owed == 4 && fourth != 0) {
                separators = fourth;
            } else {
                while (owed > 1 && separators != 0) {
                    separators = dropLowest(separators);
                    --owed;
                }
                if (separators == 0)
                    break;
            }
            const int bit = std::countr_zero(separators);
            separators = dropLowest(separators);
            owed = 4;
            recordStart = block * 64 + bit + 1 + qsizetype(found.pairs >> bit & 1);
            if (recordStart >= size)
                return;
            visit(recordStart);
        }
    }
}

}  // namespace yinjian
