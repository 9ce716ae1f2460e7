// What the program sets on the application object before its windows exist.
#pragma once

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QApplication;
QT_END_NAMESPACE

namespace tessmar::ui {

// Program name and icon, the font substitutes, and Qt's own Japanese
// translation so that standard buttons and the file dialogs read in Japanese
// (はい, いいえ, キャンセル). Returns false when the translation is missing;
// the program then runs with Qt's English texts.
bool PrepareApplication(QApplication &app);

} // namespace tessmar::ui
