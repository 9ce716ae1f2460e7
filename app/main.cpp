// Tessmar: the window program. Beyond the arguments Qt itself understands
// it takes one: "--lang ja" or "--lang en" (also "--lang=en"), the language
// of its texts, which overrides TESSMAR_LANG and the language chosen in the
// ヘルプ menu.
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>

#include "AppSetup.h"
#include "ErrorBox.h"
#include "Extended.h"
#include "Forms.h"
#include "LanguageChoice.h"
#include "Messages.h"

using namespace tessmar::ui;

namespace {

// The exit status for a language that is not known, as for any refused
// command-line argument.
constexpr int kUnknownLanguageStatus = 2;

QString Message(const char *text) {
    return QCoreApplication::translate(tessmar::msg::kContext, text);
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    tessmar::i18n::Language language = tessmar::i18n::Language::Japanese;
    try {
        language = StartLanguage(QCoreApplication::arguments());
    } catch (const tessmar::i18n::UnknownLanguageError &error) {
        // Before any catalogue: the message names the codes known.
        std::fprintf(stderr, "tessmar: %s\n", error.what());
        return kUnknownLanguageStatus;
    }
    std::unique_ptr<FormSet> forms;
    int status = 0;
    // A failure while the windows are built, or one that escapes the event
    // loop, ends the program after one error box.
    if (const auto error = CatchError([&] {
            PrepareApplication(app);
            InstallLanguage(app, language);
            if (!tessmar::ExtendedPrecisionInForce()) {
                QMessageBox::critical(nullptr, Message(tessmar::msg::kCaptionWarning),
                                      Message(tessmar::msg::kNoExtendedPrecision));
                status = 1;
                return;
            }
            forms = CreateForms();
            forms->main->show();
            QApplication::exec();
        })) {
        ShowErrorBox(forms ? forms->main.get() : nullptr, *error);
        status = 1;
    }
    // A sweep still running is stopped and waited for as the windows go.
    forms.reset();
    return status;
}
