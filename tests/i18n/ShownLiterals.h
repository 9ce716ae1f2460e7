// The string literals of a C++ source that look like text shown to a user
// but are not in the catalogue.
//
// The rule, kept simple on purpose: a literal is shown when it holds two
// words, letters on both sides of a space ("cannot write", "K to"); file
// keys, JSON keys, CSV headers and format specifiers hold no such pair.
// It is in the catalogue when it stands inside the parentheses of
// QT_TRANSLATE_NOOP, translate or tr. A line that ends in the comment
// "// not shown" holds texts that never reach a user (a file's own keys,
// a test of a text). Comments are not read.
#pragma once

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace tessmar::test {

struct ShownLiteral {
    int line;
    std::string text; // without the quotes, escapes as written
};

inline bool HoldsTwoWords(std::string_view text) {
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == ' ' && letter(text[i - 1]) && letter(text[i + 1])) return true;
    return false;
}

inline std::vector<ShownLiteral> ShownLiteralsOutsideCatalogue(std::string_view source) {
    std::vector<ShownLiteral> found;
    int line = 1;
    int depth = 0;              // parentheses open in all
    std::vector<int> catalogue; // the depths at which a catalogue call opened
    std::string word;           // the identifier just read
    const auto lineMarked = [&](std::size_t at) {
        const std::size_t end = source.find('\n', at);
        const std::string_view rest = source.substr(at, end - at);
        return rest.find("// not shown") != std::string_view::npos;
    };
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '\n') ++line;
        if (source.substr(i, 2) == "//") {
            i = source.find('\n', i);
            if (i == std::string_view::npos) break;
            ++line;
            continue;
        }
        if (source.substr(i, 2) == "/*") {
            const std::size_t end = source.find("*/", i + 2);
            for (std::size_t k = i; k < end && k < source.size(); ++k)
                line += source[k] == '\n';
            i = end == std::string_view::npos ? source.size() : end + 1;
            continue;
        }
        if (c == '"' || c == '\'') {
            std::size_t k = i + 1;
            while (k < source.size() && source[k] != c)
                k += source[k] == '\\' ? 2 : 1;
            const std::string_view text = source.substr(i + 1, k - i - 1);
            if (c == '"' && catalogue.empty() && HoldsTwoWords(text) && !lineMarked(i))
                found.push_back({line, std::string(text)});
            i = k;
            word.clear();
            continue;
        }
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            word += c;
            continue;
        }
        if (c == '(') {
            ++depth;
            if (word == "QT_TRANSLATE_NOOP" || word == "translate" || word == "tr")
                catalogue.push_back(depth);
        } else if (c == ')') {
            if (!catalogue.empty() && catalogue.back() == depth) catalogue.pop_back();
            --depth;
        }
        if (!std::isspace(static_cast<unsigned char>(c))) word.clear();
    }
    return found;
}

} // namespace tessmar::test
