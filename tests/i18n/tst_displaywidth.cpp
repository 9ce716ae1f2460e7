// The columns a text takes in a terminal, by which the command-line tool
// pads its tables: a Japanese heading takes two columns a character, the
// units and symbols of the English texts one, combining marks none.
#include <gtest/gtest.h>

#include <string>

#include "DisplayWidth.h"

namespace {

using tessmar::DisplayWidth;
using tessmar::LeftAligned;
using tessmar::RightAligned;

TEST(DisplayWidth, ColumnsOfTexts) {
    struct Case {
        const char *text;
        std::size_t columns;
    };
    const Case cases[] = {
        {"", 0},
        {"depth meV", 9},
        {"ドナー", 6},    // Katakana and the long-vowel mark
        {"ドナー 1", 8},  // mixed with ASCII
        {"深さ meV", 8},  // a CJK ideograph and Hiragana
        {"（注）", 6},    // full-width parentheses
        {"한국", 4},      // Hangul syllables
        {"µ", 1},         // two bytes, one column
        {"·", 1},         // the middle dot of the model line
        {"–", 1},         // the en dash, three bytes
        {"cm⁻³", 4},      // superscripts
        {"e\xcc\x81", 1}, // e and a combining acute accent
        {"\xff"
         "a",
         2},                     // a byte that is no UTF-8: one column
        {"\xe3\x83", 2},         // a cut sequence: a column per byte
        {"\xf0\x9f\x98\x80", 2}, // an emoticon
        {"\xf0\xa0\x80\x80", 2}, // a CJK ideograph beyond the BMP
    };
    for (const Case &c : cases)
        EXPECT_EQ(DisplayWidth(c.text), c.columns) << c.text;
}

TEST(DisplayWidth, PaddingCountsColumnsNotBytes) {
    EXPECT_EQ(LeftAligned("ドナー", 8), "ドナー  ");
    EXPECT_EQ(RightAligned("深さ", 6), "  深さ");
    EXPECT_EQ(RightAligned("µ", 3), "  µ");
    EXPECT_EQ(LeftAligned("parameter", 4), "parameter"); // never cut
}

} // namespace
