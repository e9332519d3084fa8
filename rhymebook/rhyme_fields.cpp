#include "rhymebook/rhyme_fields.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>

namespace yinjian {

#endif

namespace {

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

bool IsFieldSeparator(char16_t c)
{
    return c == u',' || c == u'\r' || c == u'\n';
}

struct BlockMasks {
    std::uint64_t commas = 0;
    std::uint64_t carriageReturns = 0;
    std::uint64_t lineFeeds = 0;
    bool quote = false;
};

#if defined(__SSE2__)
// Bit shift + k of each mask stands for character k of the sixteen at `at`.
// The characters are narrowed to bytes first: everything above U+00FF
// becomes 0x00 or 0xFF, neither of which is looked for.
void AddSixteen(const char16_t* at, int shift, BlockMasks& masks)
{
    const __m128i bytes = _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)),
                                           _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 8)));
    const auto hits = [&](char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
    const auto mask = [shift](__m128i found) {
        return std::uint64_t(static_cast<std::uint16_t>(_mm_movemask_epi8(found))) << shift;
    };
    masks.commas |= mask(hits(','));
    masks.carriageReturns |= mask(hits('\r'));
    masks.lineFeeds |= mask(hits('\n'));
    masks.quote |= _mm_movemask_epi8(hits('"')) != 0;
}
#endif

}  // namespace

QStringView RhymeFieldScanner::next()
{
    while (at_ != end_ && IsBlank(*at_))
        ++at_;
    const bool quoted = at_ != end_ && *at_ == u'"';
    if (quoted)
        ++at_;
    const char16_t* start = at_;
    while (at_ != end_ && (quoted ? *at_ != u'"' : !IsFieldSeparator(*at_)))
        ++at_;
    const char16_t* stop = at_;
    if (quoted) {
        while (at_ != end_ && !IsFieldSeparator(*at_))
            ++at_;
    } else {
        while (stop != start && IsBlank(stop[-1]))
            --stop;
    }
    if (at_ != end_ && *at_++ == u'\r' && at_ != end_ && *at_ == u'\n')
        ++at_;
    return QStringView(start, stop);
}

RhymeFieldScanner::Record RhymeFieldScanner::nextRecord()
{
    Record record;
    record.character = next();
    record.groupNumber = next();
    record.toneCode = next();
    next();
    return record;
}

SeparatorBlock SeparatorsOfBlock(QStringView text, qsizetype block)
{
    const char16_t* start = text.utf16() + block * 64;
    const qsizetype length = std::clamp<qsizetype>(text.size() - block * 64, 0, 64);
    BlockMasks masks;
    qsizetype k = 0;
#if defined(__SSE2__)
    for (; k + 16 <= length; k += 16)
        AddSixteen(start + k, static_cast<int>(k), masks);
#endif
    for (; k < length; ++k) {
        masks.commas |= std::uint64_t(start[k] == u',') << k;
        masks.carriageReturns |= std::uint64_t(start[k] == u'\r') << k;
        masks.lineFeeds |= std::uint64_t(start[k] == u'\n') << k;
        masks.quote |= start[k] == u'"';
    }
    // The LF of a CR LF pair is no separator of its own.
    const bool crBefore = block > 0 && length > 0 && start[-1] == u'\r';
    const bool lfAfter = length == 64 && start + 64 != text.utf16() + text.size() && start[64] == u'\n';
    const std::uint64_t pairedLineFeeds = masks.lineFeeds & (masks.carriageReturns << 1 | std::uint64_t(crBefore));
    const std::uint64_t pairs = masks.carriageReturns & (masks.lineFeeds >> 1 | std::uint64_t(lfAfter) << 63);
    return {masks.commas | masks.carriageReturns | (masks.lineFeeds & ~pairedLineFeeds), pairs, masks.quote};
}

}  // namespace yinjian
