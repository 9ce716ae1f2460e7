// The program's three windows, created once in a fixed order (main window,
// progress window, About box) and kept until the program ends. The set owns
// them; nothing else holds them.
#pragma once

#include <memory>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

namespace tessmar::ui {

struct FormSet {
    // Destroyed newest first: the About box, the progress window, the main window.
    std::unique_ptr<TForm1> main;
    std::unique_ptr<TForm2> progress;
    std::unique_ptr<TAboutBox> about;
};

// Builds the three windows, hidden. Closing the main window ends the
// program's event loop. An exception from any of them destroys the ones
// already built and leaves.
std::unique_ptr<FormSet> CreateForms();

} // namespace tessmar::ui
