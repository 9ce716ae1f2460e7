// The message catalogues: the .qm files compiled from translations/*.ts at
// build time and embedded under :/i18n, one per part of the program and
// language (tessmar_core_en.qm, tessmar_window_ja.qm, ...), and the texts of
// the engine's messages in the language installed.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>

#include "Language.h"
#include "MessageText.h"

namespace tessmar::i18n {

// Installs every embedded catalogue of `language` (:/i18n/*_<code>.qm) into
// `app`, after removing those this function installed before; from then on
// tr() and QCoreApplication::translate answer in that language. Without a
// call no catalogue is loaded and every text is its source text.
void InstallCatalogue(QCoreApplication &app, Language language);

// The engine's message in the installed language, its arguments in place.
QString Translate(const MessageText &message);

// What an error box shows for `error`: a tessmar::Error raised from a
// catalogue text in the installed language, any other its what().
QString ErrorText(const std::exception &error);

} // namespace tessmar::i18n
