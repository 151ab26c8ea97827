#pragma once

#include "host/graphics/Rgba.hpp"
#include "host/ui/View.hpp"

#include <functional>
#include <string>

namespace app {

// The look the shell's own cards share until the interface kit's panels and buttons take over:
// warm cream text on a dark wood card, capsule buttons.
inline const host::Rgba menuTextColor = host::Rgba::hex(0xF5ECDA);

enum class MenuButtonRole { primary, secondary, destructive };

// A capsule button with a title, as wide as its column allows.
host::ui::View menuButton(const std::string& title, MenuButtonRole role, std::function<void()> action,
                          const std::string& identifier);

// A card of at most `maxWidth` points: the content over the dark wood gradient with round corners.
host::ui::View menuCard(host::ui::View content, double maxWidth = 700);

// A title line in the cards' serif face.
host::ui::View menuTitle(const std::string& text);

// Body text, wrapped and centred.
host::ui::View menuBody(const std::string& text);

} // namespace app
