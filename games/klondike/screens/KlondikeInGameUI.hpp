#pragma once

#include "games/klondike/screens/KlondikeInGamePage.hpp"

#include "host/ui/View.hpp"
#include "uicomponents/menus/InGamePageHost.hpp"

#include <memory>

namespace klondike {

struct Klondike;

// Klondike's page host on the in-game overlay: the win page and the statistics page.
struct KlondikeInGameUI : ui::InGamePageHost<Klondike, KlondikeInGamePage> {
    host::ui::View body(std::shared_ptr<Dependencies> dependencies) const;
};

} // namespace klondike
