// How many columns of a terminal a UTF-8 text takes, for the tables the
// command-line tool prints: a column is padded to its widest cell, and a
// Japanese heading takes two columns per character though three bytes.
//
// The widths follow the East Asian Width property of Unicode (UAX #11)
// for the scripts the program's texts use: Wide and Fullwidth characters
// (CJK ideographs and punctuation, Hiragana, Katakana, Hangul, the
// full-width forms) take 2 columns, combining marks and zero-width
// characters 0, every other character 1 (ASCII, "µ", "·", "–", "⁻³").
// A byte that is no part of valid UTF-8 counts as one column.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessmar {

// The columns `code` takes: 0, 1 or 2.
int CodePointColumns(char32_t code);

// The columns the UTF-8 text takes.
std::size_t DisplayWidth(std::string_view utf8);

// `text` with spaces after it (left-aligned) or before it (right-aligned)
// up to `columns`; as it is when it is as wide already.
std::string LeftAligned(std::string_view text, std::size_t columns);
std::string RightAligned(std::string_view text, std::size_t columns);

} // namespace tessmar
