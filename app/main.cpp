// Tessmar: the window program. It takes no command-line arguments beyond
// those Qt itself understands.
#include <QApplication>

#include "AppSetup.h"
#include "ErrorBox.h"
#include "Forms.h"

using namespace tessmar::ui;

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // A failure while the windows are built, or one that escapes the event
    // loop, ends the program after one error box.
    if (const auto error = CatchError([&app] {
            PrepareApplication(app);
            CreateForms();
            Form1->show();
            QApplication::exec();
        }))
        ShowErrorBox(Form1, *error);
    DestroyForms();
    return 0;
}
