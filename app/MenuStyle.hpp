#pragma once

#include "host/graphics/Rgba.hpp"
#include "host/ui/View.hpp"
#include "uicomponents/menus/MenuLook.hpp"

#include <functional>
#include <string>

namespace app {

// The look the shell's own cards share: the menus' text and wide buttons (the interface kit's)
// on a dark wood card.
inline const host::Rgba menuTextColor = host::Rgba::hex(0xF5ECDA);

using MenuButtonRole = ui::menulook::MenuButtonRole;

// A wide button with a title, as wide as its column allows.
host::ui::View menuButton(const std::string& title, MenuButtonRole role, std::function<void()> action,
                          const std::string& identifier);

// A card of at most `maxWidth` points: the content over the dark wood gradient with round corners.
host::ui::View menuCard(host::ui::View content, double maxWidth = 700);

// A title line in the cards' serif face.
host::ui::View menuTitle(const std::string& text);

// Body text, wrapped and centred.
host::ui::View menuBody(const std::string& text);

} // namespace app
