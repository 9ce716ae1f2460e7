// "ヘルプ" > "言語 / Language": 日本語 or English for the next start. The
// choice is remembered in the user's settings; the windows built in one
// language keep it until the program starts again, which a box says in
// both languages. The submenu and its items name each language in itself,
// so that a user finds them whichever language the window speaks.
#pragma once

#include <QObject>

#include "Language.h"

QT_BEGIN_NAMESPACE
class QAction;
class QMenu;
class QWidget;
QT_END_NAMESPACE

namespace tessmar::ui {

class LanguageMenu : public QObject {
    Q_OBJECT

  public:
    // Adds the submenu to `help`; the item of `inForce` is checked. Boxes
    // open over `owner`.
    LanguageMenu(QMenu &help, i18n::Language inForce, QWidget &owner);

    QMenu *menu() const { return menu_; }

  private:
    void Choose(i18n::Language language);

    QWidget &owner_;
    QMenu *menu_;
    i18n::Language inForce_;
};

} // namespace tessmar::ui
