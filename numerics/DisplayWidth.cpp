#include "DisplayWidth.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace tessmar {

namespace {

struct Range {
    char32_t first, last;
};

// East Asian Wide (W) and Fullwidth (F) blocks, in ascending order.
constexpr std::array kWide = {
    Range{0x1100, 0x115f},   // Hangul Jamo, leading consonants
    Range{0x2e80, 0x303e},   // CJK radicals, Kangxi radicals, CJK symbols and punctuation
    Range{0x3041, 0x33ff},   // Hiragana, Katakana, Bopomofo, Hangul compatibility Jamo, ...
    Range{0x3400, 0x4dbf},   // CJK unified ideographs extension A
    Range{0x4e00, 0x9fff},   // CJK unified ideographs
    Range{0xa000, 0xa4cf},   // Yi
    Range{0xa960, 0xa97f},   // Hangul Jamo extended A
    Range{0xac00, 0xd7a3},   // Hangul syllables
    Range{0xf900, 0xfaff},   // CJK compatibility ideographs
    Range{0xfe10, 0xfe19},   // vertical forms
    Range{0xfe30, 0xfe6f},   // CJK compatibility forms, small form variants
    Range{0xff00, 0xff60},   // full-width ASCII forms
    Range{0xffe0, 0xffe6},   // full-width signs
    Range{0x1f300, 0x1f64f}, // pictographs and emoticons
    Range{0x1f900, 0x1f9ff}, // supplemental pictographs
    Range{0x20000, 0x2fffd}, // CJK extensions B to F, compatibility supplement
    Range{0x30000, 0x3fffd}, // CJK extension G
};

// Combining marks and zero-width characters, in ascending order.
constexpr std::array kZero = {
    Range{0x0300, 0x036f}, // combining diacritical marks
    Range{0x1ab0, 0x1aff}, // combining diacritical marks extended
    Range{0x1dc0, 0x1dff}, // combining diacritical marks supplement
    Range{0x200b, 0x200f}, // zero-width space, joiners, direction marks
    Range{0x20d0, 0x20ff}, // combining marks for symbols
    Range{0x3099, 0x309a}, // combining kana voiced sound marks
    Range{0xfe00, 0xfe0f}, // variation selectors
    Range{0xfe20, 0xfe2f}, // combining half marks
};

template <std::size_t N> bool In(const std::array<Range, N> &ranges, char32_t code) {
    const auto after = std::upper_bound(ranges.begin(), ranges.end(), code,
                                        [](char32_t c, const Range &r) { return c < r.first; });
    return after != ranges.begin() && code <= std::prev(after)->last;
}

// The code point starting at `text[i]` and its length in bytes; a byte
// that starts no valid sequence is read as a code point of its own.
std::pair<char32_t, std::size_t> Decode(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xc2 ? 0
                               : lead < 0xe0 ? 2
                               : lead < 0xf0 ? 3
                               : lead < 0xf5 ? 4
                                             : 0;
    if (length <= 1 || i + length > text.size()) return {lead, 1};
    char32_t code = lead & (0x7f >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xc0) != 0x80) return {lead, 1};
        code = (code << 6) | (byte(k) & 0x3f);
    }
    return {code, length};
}

} // namespace

int CodePointColumns(char32_t code) {
    if (In(kZero, code)) return 0;
    return In(kWide, code) ? 2 : 1;
}

std::size_t DisplayWidth(std::string_view utf8) {
    std::size_t columns = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [code, length] = Decode(utf8, i);
        columns += static_cast<std::size_t>(CodePointColumns(code));
        i += length;
    }
    return columns;
}

std::string LeftAligned(std::string_view text, std::size_t columns) {
    const std::size_t width = DisplayWidth(text);
    return std::string(text) + std::string(width < columns ? columns - width : 0, ' ');
}

std::string RightAligned(std::string_view text, std::size_t columns) {
    const std::size_t width = DisplayWidth(text);
    return std::string(width < columns ? columns - width : 0, ' ') + std::string(text);
}

} // namespace tessmar
