#pragma once

#include <string>

namespace host {

// Tells the person at the screen why the program cannot go on, in a plain message box with one
// button, and waits until it is closed. Someone who started the program from a desktop menu
// never sees its standard error. Nothing is shown (and false answered) where SDL_VIDEODRIVER
// asks for a driver that shows nothing, or where no display can be opened.
bool showErrorMessage(const std::string& title, const std::string& text);

} // namespace host
