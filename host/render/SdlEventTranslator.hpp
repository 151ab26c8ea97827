#pragma once

#include "host/events/InputEvent.hpp"

#include <SDL2/SDL_events.h>

#include <vector>

namespace host {

// Turns SDL events into the window events of host/events. Positions come out in points;
// touch fingers (reported by SDL as fractions of the window) are scaled by the window's size
// in points, and the mouse events SDL synthesises from touches are dropped, so that a finger
// is reported once. Pure: it needs no display, so tests feed it made-up SDL events.
class SdlEventTranslator {
public:
    // The window's size in points and its pixels per point, used for touches and resizes.
    void setWindowMetrics(int widthPoints, int heightPoints, float pixelScale);

    // Zero, one or more events for one SDL event (a minimise is two). The first showing of the
    // window and every restore report "became active"; a minimise or hide reports "will resign
    // active" then "entered background"; focus changes report nothing.
    std::vector<InputEvent> translate(const SDL_Event& event);

private:
    int widthPoints_ = 1;
    int heightPoints_ = 1;
    float pixelScale_ = 1.0f;
    float mouseX_ = 0.0f;
    float mouseY_ = 0.0f;
    bool active_ = false; // shown and not minimised
};

// The modifiers SDL reports as key state bits.
KeyModifiers keyModifiers(Uint16 sdlModifiers);

} // namespace host
