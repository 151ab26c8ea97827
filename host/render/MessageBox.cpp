#include "host/render/MessageBox.hpp"

#include "host/render/Window.hpp"

#include <SDL2/SDL.h>

namespace host {

bool showErrorMessage(const std::string& title, const std::string& text) {
    if (Window::displayIsOff())
        return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

} // namespace host
