#pragma once

#include "host/ui/View.hpp"
#include "platform/ingame/GameButtonController.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include <memory>
#include <vector>

namespace hearts {

struct Hearts;

// Hearts' own button in the in-game bar, before the options button: the statistics page.
struct HeartsButtonLayout {
    using Game = Hearts;
    enum class CustomButtonType { stats };

    // The statistics button: a round button labelled "Menu.Stats" that sends the game event
    // `stats`; disabled only while the controller's table holds false for it.
    static std::vector<host::ui::View>
    buttons(std::shared_ptr<platform::GameButtonController<Hearts>> controller,
            std::shared_ptr<platform::InGameUIDependencies<Hearts>> dependencies);
};

} // namespace hearts
