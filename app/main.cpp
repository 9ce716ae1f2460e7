// Tessmar: the window program. It takes no command-line arguments beyond
// those Qt itself understands.
#include <QApplication>
#include <QMessageBox>

#include "AppSetup.h"
#include "ErrorBox.h"
#include "Extended.h"
#include "Forms.h"
#include "Messages.h"

using namespace tessmar::ui;

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (!tessmar::ExtendedPrecisionInForce()) {
        QMessageBox::critical(nullptr, QString::fromUtf8(tessmar::msg::kCaptionWarning),
                              QString::fromUtf8(tessmar::msg::kNoExtendedPrecision));
        return 1;
    }
    std::unique_ptr<FormSet> forms;
    int status = 0;
    // A failure while the windows are built, or one that escapes the event
    // loop, ends the program after one error box.
    if (const auto error = CatchError([&] {
            PrepareApplication(app);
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
