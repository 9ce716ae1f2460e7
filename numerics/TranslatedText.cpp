#include "TranslatedText.h"

#include "FloatErrors.h"

namespace tessmar {

std::string Translated(const MessageText &message, const PatternLookup &lookup) {
    std::vector<std::string> texts;
    texts.reserve(message.args.size());
    for (const MessageArgument &arg : message.args)
        texts.push_back(arg.message() != nullptr ? Translated(*arg.message(), lookup) : arg.text());
    return SubstituteArguments(lookup(message.context, message.source), texts);
}

std::string TranslatedError(const std::exception &error, const PatternLookup &lookup) {
    const auto *own = dynamic_cast<const Error *>(&error);
    if (own != nullptr && own->message() != nullptr) return Translated(*own->message(), lookup);
    return error.what();
}

} // namespace tessmar
