#include "ExtendedJson.h"

#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

#include "FloatErrors.h"
#include "JsonParserMessage.h"
#include "NumberText.h"

namespace tessmar::physics {

namespace {

using Json = nlohmann::json;

JsonValue Of(JsonValue::Kind kind) {
    JsonValue value;
    value.kind = kind;
    return value;
}

JsonValue OfNumber(long double x) {
    JsonValue value = Of(JsonValue::Kind::Number);
    value.number = x;
    return value;
}

// Builds the tree as the parser walks the text. Numbers keep their text,
// read with StrToFloat rather than the parser's own strtod.
class TreeReader final : public nlohmann::json_sax<Json> {
  public:
    explicit TreeReader(const JsonRules &rules) : rules_(rules) {}

    JsonValue root;
    std::optional<MessageArgument> error; // the first problem, when parsing stopped early

    bool null() override { return Put(JsonValue{}); }
    bool boolean(bool value) override {
        JsonValue v = Of(JsonValue::Kind::Boolean);
        v.flag = value;
        return Put(std::move(v));
    }
    bool number_integer(number_integer_t value) override {
        return Put(OfNumber(static_cast<long double>(value)));
    }
    bool number_unsigned(number_unsigned_t value) override {
        return Put(OfNumber(static_cast<long double>(value)));
    }
    bool number_float(number_float_t, const string_t &token) override {
        // The parser hands over its token with the decimal point of the
        // process locale put in for its own strtod ("1,5" under de_DE):
        // whatever stands between the digits that is not a sign or an
        // exponent letter is the decimal point.
        std::string text = token;
        for (char &c : text)
            if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == 'e' ||
                  c == 'E'))
                c = '.';
        try {
            return Put(OfNumber(StrToFloat(text)));
        } catch (const ConvertError &) {
            return Fail(EngineMessage(
                QT_TRANSLATE_NOOP("tessmar", "key \"%1\": the number %2 is out of range"),
                {ShownInMessage(key_), ShownInMessage(text)}));
        }
    }
    bool string(string_t &value) override {
        JsonValue v = Of(JsonValue::Kind::String);
        v.text = value;
        return Put(std::move(v));
    }
    bool binary(binary_t &) override { return Put(JsonValue{}); }
    bool start_object(std::size_t) override { return Open(JsonValue::Kind::Object); }
    bool start_array(std::size_t) override { return Open(JsonValue::Kind::List); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t &name) override {
        const JsonValue *object = open_.back();
        if (object && object->members.count(name))
            return Fail(EngineMessage(QT_TRANSLATE_NOOP("tessmar", "key \"%1\" is given twice"),
                                      {ShownInMessage(name)}));
        key_ = name;
        return true;
    }
    bool parse_error(std::size_t, const std::string &,
                     const nlohmann::detail::exception &e) override {
        // "[json.exception.parse_error.101] parse error at line 3, column 5:
        // ...; last read: '...'; expected ...": the text last read may be a
        // line of megabytes or hold control bytes, and is quoted as every
        // input is.
        std::string what = e.what();
        const auto close = what.find("] ");
        if (what.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
            what.erase(0, close + 2);
        constexpr std::string_view kLastRead = "; last read: '"; // not shown: matched
        if (const auto from = what.find(kLastRead); from != std::string::npos) {
            const std::size_t start = from + kLastRead.size();
            // The text read may itself hold "'; expected " or quotes: the
            // parser's own ending is the last one, and what follows the
            // split is quoted too, in case the split was the text's.
            auto end = what.rfind("'; expected ");
            if (end == std::string::npos || end < start) end = what.rfind('\'');
            if (end == std::string::npos || end < start) end = what.size();
            const std::string_view all(what);
            what = what.substr(0, start) + ShownInMessage(all.substr(start, end - start)) +
                   ShownInMessage(all.substr(end));
        }
        const bool syntax = what.starts_with("parse error"); // not shown: matched
        if (rules_.keyBeforeValueErrors && !syntax && !key_.empty())
            return Fail(EngineMessage(QT_TRANSLATE_NOOP("tessmar", "key \"%1\": %2"),
                                      {ShownInMessage(key_), JsonParserMessage(what)}));
        return Fail(JsonParserMessage(what));
    }

  private:
    MessageText NotOneObject() const {
        return EngineMessage(
            QT_TRANSLATE_NOOP("tessmar", "the %1 must hold one JSON object { ... }"),
            {EngineMessage(rules_.whole)});
    }

    // Where the next value goes: a key of the open object or the end of the
    // open list; nothing when the open container is not kept.
    JsonValue *Slot() {
        JsonValue *parent = open_.back();
        if (!parent) return nullptr;
        if (parent->kind == JsonValue::Kind::List) return &parent->items.emplace_back();
        return &parent->members[key_];
    }
    bool Put(JsonValue value) {
        if (open_.empty()) return Fail(NotOneObject());
        if (JsonValue *slot = Slot()) *slot = std::move(value);
        return true;
    }
    bool Open(JsonValue::Kind kind) {
        if (open_.empty()) {
            if (kind != JsonValue::Kind::Object) return Fail(NotOneObject());
            root.kind = kind;
            open_.push_back(&root);
            return true;
        }
        const bool deep = open_.size() >= kJsonKeptDepth;
        if (deep && rules_.refuseDeeper)
            return Fail(EngineMessage(QT_TRANSLATE_NOOP("tessmar", "key \"%1\" nests too deep"),
                                      {ShownInMessage(key_)}));
        const bool inList = open_.back() && open_.back()->kind == JsonValue::Kind::List;
        const bool kept = !deep && (rules_.containersInLists || !inList);
        JsonValue *slot = Slot();
        if (slot) slot->kind = kept ? kind : JsonValue::Kind::Other;
        open_.push_back(kept ? slot : nullptr);
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }
    bool Fail(MessageArgument message) {
        if (!error) error = std::move(message);
        return false;
    }

    const JsonRules &rules_;
    std::vector<JsonValue *> open_; // the containers open, innermost last; nullptr: not kept
    std::string key_;
};

} // namespace

JsonObjectRead ReadJsonObject(std::string_view text, const JsonRules &rules) {
    TreeReader reader(rules);
    if (!Json::sax_parse(text, &reader) || reader.error)
        return {{},
                reader.error ? *reader.error
                             : EngineMessage(QT_TRANSLATE_NOOP("tessmar", "not a JSON object"))};
    return {std::move(reader.root), std::nullopt};
}

std::string ExtendedNumberText(long double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string JsonStringText(const std::string &value) {
    return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string JsonObjectText(const JsonFields &fields, bool indented) {
    std::string out = "{";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        out += indented ? "\n  " : "";
        out +=
            std::string("\"") + fields[i].first + "\":" + (indented ? " " : "") + fields[i].second;
        if (i + 1 < fields.size()) out += ",";
    }
    out += indented ? "\n}\n" : "}";
    return out;
}

} // namespace tessmar::physics
