// What the program sets on the application object before its windows exist.
#pragma once

#include <QtGlobal>

#include "Language.h"

QT_BEGIN_NAMESPACE
class QApplication;
QT_END_NAMESPACE

namespace tessmar::ui {

// Program name and icon, the font substitutes, and Qt's own Japanese
// translation so that standard buttons and the file dialogs read in Japanese
// (はい, いいえ, キャンセル). Returns false when the translation is missing;
// the program then runs with Qt's English texts.
bool PrepareApplication(QApplication &app);

// After PrepareApplication: the program's catalogues of `language`, and Qt's
// own texts in English unless the language is Japanese. The windows built
// from then on speak that language. Without a call every text is its
// source text, as the tests of the classic window see it.
void InstallLanguage(QApplication &app, i18n::Language language);
// The language last installed; Japanese before any.
i18n::Language InstalledLanguage();

} // namespace tessmar::ui
