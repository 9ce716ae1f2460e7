#include "CliText.h"

#include "Catalogue.h"

namespace tessmar::cli {

std::string CliText(const char *source, std::vector<MessageArgument> args) {
    return Shown(MessageText{kCliContext, source, std::move(args)});
}

std::string Shown(const MessageText &message) {
    return i18n::Translate(message).toStdString();
}

std::string Shown(const std::exception &error) {
    return i18n::ErrorText(error).toStdString();
}

} // namespace tessmar::cli
