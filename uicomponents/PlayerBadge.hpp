#pragma once

#include "host/async/Task.hpp"
#include "host/graphics/Rgba.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/View.hpp"
#include "platform/foundation/QFString.hpp"

#include <functional>

namespace ui {

// A player's 70-point name plate: the avatar and the upper-case name on a dark plate whose
// border takes the player's colour.
host::ui::View PlayerBadge(const platform::QFString& name, host::Rgba color, host::ui::Image img);

// A seat row of the lobby: the badge and a round seat button; both run `action`, only the
// button shows progress while it runs.
host::ui::View PlayerBadgeSeat(const platform::QFString& name, host::Rgba color, host::ui::Image img,
                               std::function<host::Task<void>()> action);

// A menu's cover picture: as wide as offered, at least 50 high, cropped, fading out over the
// last 18 % of its height.
host::ui::View CoverImage(host::ui::Image image);

} // namespace ui
