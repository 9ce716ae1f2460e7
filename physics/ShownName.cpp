#include "ShownName.h"

#include <cstddef>

#include "FloatErrors.h"

namespace tessmar::physics {

namespace {

// C0 controls, DEL and the C1 controls (U+0080 to U+009F, C2 80 to C2 9F in
// UTF-8).
bool HasControlCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7f) return true;
        if (byte == 0xc2 && i + 1 < text.size() &&
            static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) <= 0x9f)
            return true;
    }
    return false;
}

// Characters of a UTF-8 text: every byte but the continuation bytes.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) ++count;
    return count;
}

} // namespace

std::optional<MessageText> ShownNameProblem(std::string_view name) {
    if (name.empty())
        return EngineMessage(QT_TRANSLATE_NOOP("tessmar", "key \"name\" must not be empty"));
    if (HasControlCharacter(name))
        return EngineMessage(
            QT_TRANSLATE_NOOP("tessmar", "key \"name\" must not hold control characters: \"%1\""),
            {ShownInMessage(name)});
    if (CharacterCount(name) > kShownCharacters)
        return EngineMessage(
            QT_TRANSLATE_NOOP("tessmar", "key \"name\" must be at most %1 characters long"),
            {std::to_string(kShownCharacters)});
    return std::nullopt;
}

} // namespace tessmar::physics
