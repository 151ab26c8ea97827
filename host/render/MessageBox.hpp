#pragma once

#include "host/graphics/Geometry.hpp"
#include "host/graphics/ImageSurface.hpp"

#include <string>

namespace host {

// Tells the person at the screen why the program cannot go on, in a plain message box with one
// button, and waits until it is closed (the button, Enter, Escape or the window's close button).
// Someone who started the program from a desktop menu never sees its standard error. Nothing is
// shown (and false answered) where SDL_VIDEODRIVER asks for a driver that shows nothing, or where
// no display can be opened. The box is drawn with the program's own faces: SDL's own box needs
// core X fonts that many X servers do not have, and then shows nothing.
bool showErrorMessage(const std::string& title, const std::string& text);

// What the box shows: `text` wrapped on a light face, and its OK button at the lower right.
struct MessageBoxPicture {
    ImageSurface picture; // one pixel a point
    Rect button;          // where a click closes the box, in points
};
MessageBoxPicture drawMessageBox(const std::string& text);

} // namespace host
