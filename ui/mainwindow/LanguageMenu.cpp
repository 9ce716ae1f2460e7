#include "LanguageMenu.h"

#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>

#include "ErrorBox.h"
#include "LanguageChoice.h"

namespace tessmar::ui {

LanguageMenu::LanguageMenu(QMenu &help, i18n::Language inForce, QWidget &owner)
    : QObject(&owner), owner_(owner), inForce_(inForce) {
    menu_ = help.addMenu(tr("言語 / Language"));
    menu_->setObjectName(QStringLiteral("Language1"));
    auto *group = new QActionGroup(menu_);
    const struct {
        QString text;
        const char *name;
        i18n::Language language;
    } items[] = {{tr("日本語"), "Japanese1", i18n::Language::Japanese},
                 {tr("English"), "English1", i18n::Language::English}};
    for (const auto &item : items) {
        QAction *action = menu_->addAction(item.text);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setCheckable(true);
        action->setChecked(item.language == inForce);
        group->addAction(action);
        const i18n::Language language = item.language;
        connect(action, &QAction::triggered, this, [this, language] { Choose(language); });
    }
}

void LanguageMenu::Choose(i18n::Language language) {
    // The choice is kept even when it is the language in force: it then
    // overrides an earlier other choice for the starts to come.
    if (const auto error = CatchError([language] { RememberLanguage(language); })) {
        ShowErrorBox(&owner_, *error);
        return;
    }
    if (language == inForce_) return;
    QMessageBox box(QMessageBox::Information, tr("言語 / Language"),
                    tr("言語の変更は次回の起動から有効になります。\n"
                       "The new language takes effect when Tessmar is started again."),
                    QMessageBox::Ok, &owner_);
    box.setObjectName(QStringLiteral("LanguageBox"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace tessmar::ui
