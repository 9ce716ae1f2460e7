#include "MessageText.h"

namespace tessmar {

std::string SubstituteArguments(std::string_view pattern, const std::vector<std::string> &args) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                            pattern[i + 1] <= '9';
        const std::size_t index = marker ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
        if (marker && index < args.size()) {
            text += args[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

MessageArgument::MessageArgument(MessageText message)
    : text_(message.Render()), message_(std::make_shared<const MessageText>(std::move(message))) {}

std::string MessageText::Render() const {
    std::vector<std::string> texts;
    texts.reserve(args.size());
    for (const MessageArgument &arg : args)
        texts.push_back(arg.text());
    return SubstituteArguments(source, texts);
}

} // namespace tessmar
