#include "CliText.h"

#include "CatalogueLoader.h"
#include "FloatErrors.h"

namespace tessmar::cli {

std::string CliText(const char *source, std::vector<MessageArgument> args) {
    return Shown(MessageText{kCliContext, source, std::move(args)});
}

// As the window's catalogue does it: the pattern in the chosen language,
// each argument that is a message of its own translated the same way.
std::string Shown(const MessageText &message) {
    std::vector<std::string> texts;
    texts.reserve(message.args.size());
    for (const MessageArgument &arg : message.args)
        texts.push_back(arg.message() != nullptr ? Shown(*arg.message()) : arg.text());
    return SubstituteArguments(TranslatedPattern(message.context, message.source), texts);
}

std::string Shown(const std::exception &error) {
    const auto *own = dynamic_cast<const Error *>(&error);
    if (own != nullptr && own->message() != nullptr) return Shown(*own->message());
    return error.what();
}

} // namespace tessmar::cli
