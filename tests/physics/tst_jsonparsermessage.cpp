// A syntax error in a material or dopant file is shown in the chosen
// language: the parser's English sentence is taken apart into its phrases,
// each a catalogue text, and put together again gives the parser's own
// sentence byte for byte (what a program without a catalogue shows).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ExtendedJson.h"

namespace {

using tessmar::MessageArgument;
using tessmar::MessageText;
using tessmar::physics::JsonRules;
using tessmar::physics::ReadJsonObject;

// The parser's own message for `text`, without its "[json.exception...] " tag.
std::string ParserSays(const std::string &text) {
    try {
        const nlohmann::json parsed = nlohmann::json::parse(text);
        return parsed.dump();
    } catch (const nlohmann::json::exception &e) {
        const std::string what = e.what();
        return what.substr(what.find("] ") + 2);
    }
    return "";
}

// The plain texts among the arguments of `message` and of the messages in
// it: what is left untranslated.
void PlainTexts(const MessageText &message, std::vector<std::string> &plain) {
    for (const MessageArgument &arg : message.args) {
        if (arg.message() != nullptr)
            PlainTexts(*arg.message(), plain);
        else
            plain.push_back(arg.text());
    }
}

TEST(JsonParserMessage, PhrasesInTheCatalogueAndTheParsersSentenceKept) {
    struct Case {
        const char *what;
        std::string text;
        std::vector<std::string> plain; // the arguments left as written: numbers, tokens, text read
    };
    const Case cases[] = {
        {"colon missing", "{\"a\": 1,\n \"b\" 2}", {"2", "6", "':'"}},
        {"two commas", "{\"a\": 1,,}", {"1", "9", "','"}},
        {"bad literal", "{\"a\": tru}", {"1", "10", "\"a\": tru}"}},
        {"quote missing", "{\"a\": \"x", {"1", "9", "\"x"}},
        {"bad number", "{\"a\": -x}", {"1", "8", "-x"}},
        {"control character",
         "{\"a\": \"\x01\"}",
         {"1", "8", "U+0001 (SOH)", "\\u0001", "\"<U+0001>"}},
        {"newline in a string",
         "{\"a\": \"\n\"}",
         {"2", "0", "U+000A (LF)", "\\u000A", "\\n", "\"<U+000A>"}},
        {"end of input", "{\"a\": 1", {"1", "8", "'}'"}},
        {"empty", "", {"1", "1"}},
        {"number beyond the doubles", "{\"a\": 1e400}", {"1e400"}},
        {"text read holds the parser's words",
         "{\"a\": \"x'; expected \x01",
         {"1", "21", "U+0001 (SOH)", "\\u0001", "\"x'; expected <U+0001>"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = ReadJsonObject(c.text, JsonRules{});
        ASSERT_TRUE(read.problem);
        const MessageText *message = read.problem->message();
        ASSERT_NE(message, nullptr) << read.problem->text();
        std::vector<std::string> plain;
        PlainTexts(*message, plain);
        EXPECT_EQ(plain, c.plain) << read.problem->text();
        EXPECT_EQ(read.problem->text(), ParserSays(c.text));
    }
}

} // namespace
