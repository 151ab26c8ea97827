#pragma once

#include "games/hearts/rules/HeartsGameConfiguration.hpp"
#include "games/hearts/screens/HeartsAssets.hpp"
#include "games/hearts/screens/HeartsInGameUI.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/PlayerSlotState.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace hearts {

struct Hearts;

// The view records the game type binds for its 2D screens. Their bodies are built on the 2D
// view framework and the interface kit by the screens of this folder.

using HeartsSeats = std::vector<platform::PlayerSlotState<Hearts>>;

// The game's main menu: the standard menu with hearts' icon by the title, the cover, and the
// play and play-together pages' heads.
struct HeartsMainMenu : ui::MainMenuPictures<HeartsAssets::menu> {
    using Game = Hearts;
};
// Hearts' half tile of the game list: the shared game box over hearts' own box picture.
host::ui::View HeartsGameBox();
// The in-game options menu: restart, rules, quit.
struct HeartsInGameOptionsUI {
    using Game = Hearts;
    static constexpr const char* rulesBundle = "hearts"; // its how-to-play articles
};

// Hearts offers no short configuration: an empty view whatever it is given.
struct HeartsShortConfigUI {
    using Game = Hearts;
    static host::ui::View body(const HeartsGameConfiguration& config,
                               std::function<void(const HeartsGameConfigurationUpdate&)> update,
                               const HeartsSeats& seats, std::function<void(HeartsSeats)> setSeats);
};
// The full configuration: the bots' difficulty (only while a seat holds a bot and the seats may
// be changed; a choice hands the host new seats), then the deck theme, each theme shown by its
// preview picture. A theme choice sends one theme update and nothing else.
struct HeartsConfigUI {
    using Game = Hearts;
    static host::ui::View body(const HeartsGameConfiguration& config,
                               std::function<void(const HeartsGameConfigurationUpdate&)> update,
                               const HeartsSeats& seats, std::function<void(HeartsSeats)> setSeats);
};

} // namespace hearts
