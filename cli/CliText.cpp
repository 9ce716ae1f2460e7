#include "CliText.h"

#include "CatalogueLoader.h"
#include "TranslatedText.h"

namespace tessmar::cli {

std::string CliText(const char *source, std::vector<MessageArgument> args) {
    return Shown(MessageText{kCliContext, source, std::move(args)});
}

std::string Shown(const MessageText &message) {
    return Translated(message, TranslatedPattern);
}

std::string Shown(const std::exception &error) {
    return TranslatedError(error, TranslatedPattern);
}

} // namespace tessmar::cli
