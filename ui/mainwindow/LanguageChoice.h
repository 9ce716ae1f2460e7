// Which language the window speaks: named on the command line
// ("--lang en" or "--lang=en"), in the environment (TESSMAR_LANG), or
// chosen earlier in the ヘルプ menu and remembered in the user's
// configuration folder; Japanese when none is. The first of these that is
// given wins.
#pragma once

#include <QStringList>
#include <optional>

#include "Language.h"

namespace tessmar::ui {

// The language the arguments name; nullopt when they name none. Throws
// i18n::UnknownLanguageError for a code that is not known, or for "--lang"
// as the last argument, with nothing after it.
std::optional<i18n::Language> LanguageFromArguments(const QStringList &arguments);

// The language chosen in the menu at an earlier run; nullopt when none was
// or when the setting holds no code known.
std::optional<i18n::Language> RememberedLanguage();
void RememberLanguage(i18n::Language language);

// The first of those given: the argument, the environment, the remembered
// choice; Japanese, the program's own language, when none is.
i18n::Language FirstLanguage(std::optional<i18n::Language> argument,
                             std::optional<i18n::Language> environment,
                             std::optional<i18n::Language> remembered);

// The language of this start, from the arguments, the environment and the
// settings. Throws i18n::UnknownLanguageError as the first two do.
i18n::Language StartLanguage(const QStringList &arguments);

} // namespace tessmar::ui
