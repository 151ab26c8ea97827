#pragma once

#include "host/ui/View.hpp"
#include "platform/ingame/GameButtonController.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include <memory>
#include <vector>

namespace yacht {

struct Yacht;

// Yacht's own button in the in-game bar, before the options button: the statistics page.
struct YachtButtonLayout {
    using Game = Yacht;
    enum class CustomButtonType { statistics };

    // The statistics button: a round button labelled "Menu.Stats" that sends the game event
    // `showStatistics`; disabled only while the controller's table holds false for it.
    static std::vector<host::ui::View>
    buttons(std::shared_ptr<platform::GameButtonController<Yacht>> controller,
            std::shared_ptr<platform::InGameUIDependencies<Yacht>> dependencies);
};

} // namespace yacht
