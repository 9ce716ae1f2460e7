// The program's three windows, created once in a fixed order and kept until
// the program ends: Form1 (main window), Form2 (progress), AboutBox.
#pragma once

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

namespace tessmar::ui {

// Builds the three windows, hidden, in the order main window, progress
// window, About box. An exception from any of them leaves the ones already
// built for DestroyForms.
void CreateForms();

// Destroys whatever CreateForms built, newest first, and clears the references.
void DestroyForms();

} // namespace tessmar::ui
