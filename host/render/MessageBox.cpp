/*
 * Shows an error text in a window of its own with one OK button, and blocks until the user
 * dismisses it. The box is drawn once into an image, which also fixes the window's size and the
 * button's rectangle; the event loop then copies that image to the window when needed and tests
 * clicks against that rectangle.
 */
#include "host/render/MessageBox.hpp"

#include "host/graphics/Canvas.hpp"
#include "host/graphics/Path.hpp"
#include "host/graphics/TextLayout.hpp"
#include "host/render/Window.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace host {

namespace {

constexpr double boxWidth = 540;
constexpr double margin = 24;
constexpr double buttonWidth = 96;
constexpr double buttonHeight = 34;

const Rgba faceColor = Rgba::hex(0xF2F2F4);
const Rgba inkColor = Rgba::hex(0x1C1C1E);
const Rgba buttonColor = Rgba::hex(0x0A5FCC);

// Shows the picture in the window, whose surface is as many pixels as the picture.
void present(SDL_Window* window, const MessageBoxPicture& box) {
    // Asked for on each call, since SDL invalidates a window's surface when the window is resized.
    // The window owns it, so it is not freed here.
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (target == nullptr)
        return;
    // Cairo's ARGB32 words are SDL's ARGB8888; the face is opaque, so premultiplied is plain.
    const ImageSurface& picture = box.picture;
    // SDL wraps the picture's pixels without copying them, so the picture must outlive this
    // surface. The const_cast is only for SDL's signature: the blit reads from the source.
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.data()), picture.width(),
                                           picture.height(), 32, picture.stride(), SDL_PIXELFORMAT_ARGB8888);
    if (source == nullptr)
        return;
    SDL_BlitSurface(source, nullptr, target, nullptr);
    // Frees the wrapper alone; the pixels stay with the picture, ready for the next call.
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurface(window);
}

bool closes(const SDL_Event& event, const MessageBoxPicture& box) {
    switch (event.type) {
    case SDL_QUIT:
        return true;
    case SDL_WINDOWEVENT:
        return event.window.event == SDL_WINDOWEVENT_CLOSE;
    case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
    }
    // A click counts on release, and only inside the button. The event's window coordinates are
    // compared directly with picture coordinates, which works because the window is created at the
    // picture's size.
    case SDL_MOUSEBUTTONUP:
        return event.button.button == SDL_BUTTON_LEFT &&
               box.button.contains(
                   {static_cast<double>(event.button.x), static_cast<double>(event.button.y)});
    default:
        return false;
    }
}

} // namespace

MessageBoxPicture drawMessageBox(const std::string& text) {
    TextLayoutOptions wrapped;
    wrapped.wrapWidth = boxWidth - 2 * margin;
    wrapped.lineSpacing = 3;
    const TextLayout message(AttributedText::plain(text, {Font::system(15)}), wrapped);
    const TextLayout ok(AttributedText::plain("OK", {Font::system(15, FontWeight::semibold)}));
    // The height follows the wrapped text: a message 40.5 high gives 24 + 40.5 + 20 + 34 + 18 =
    // 136.5, rounded up to 137 so that the last row is whole. The button is then placed from the
    // bottom right, at x = 540 - 24 - 96 = 420 and y = 137 - 18 - 34 = 85.
    const double height = std::ceil(margin + message.size().height + 20 + buttonHeight + 18);
    MessageBoxPicture box{
        ImageSurface(static_cast<int>(boxWidth), static_cast<int>(height)),
        {boxWidth - margin - buttonWidth, height - 18 - buttonHeight, buttonWidth, buttonHeight}};
    Canvas canvas(box.picture);
    canvas.fillRect({0, 0, boxWidth, height}, faceColor);
    canvas.drawText(message, {margin, margin}, inkColor);
    canvas.fill(Path::roundedRect(box.button, 8), buttonColor);
    canvas.drawText(ok,
                    {box.button.x + (box.button.width - ok.size().width) / 2,
                     box.button.y + (box.button.height - ok.size().height) / 2},
                    Rgba::white());
    return box;
}

// Returns false when nothing could be shown (display off, video not started, no window), and true
// once the box has been shown and its loop has ended.
bool showErrorMessage(const std::string& title, const std::string& text) {
    if (Window::displayIsOff() || !Window::startVideo(nullptr))
        return false;
    const MessageBoxPicture box = drawMessageBox(text);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          box.picture.width(), box.picture.height(), SDL_WINDOW_SHOWN);
    if (window == nullptr)
        return false;
    present(window, box);
    SDL_RaiseWindow(window);
    // SDL_WaitEvent sleeps until an event comes and returns 0 on an error, which ends the loop as
    // a dismissal does.
    for (SDL_Event event; SDL_WaitEvent(&event) != 0;) {
        if (closes(event, box))
            break;
        // Drawn again whenever the window's content may be lost (uncovered, shown again).
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
             event.window.event == SDL_WINDOWEVENT_RESTORED))
            present(window, box);
    }
    SDL_DestroyWindow(window);
    return true;
}

} // namespace host
