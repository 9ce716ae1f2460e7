#include "Forms.h"

namespace tessmar::ui {

void CreateForms() {
    Form1 = new TForm1;
    Form2 = new TForm2;
    AboutBox = new TAboutBox;
}

void DestroyForms() {
    delete AboutBox;
    AboutBox = nullptr;
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
}

} // namespace tessmar::ui
