#pragma once

#include "games/yacht/rules/YachtGameConfiguration.hpp"
#include "games/yacht/screens/YachtAssets.hpp"
#include "games/yacht/session/YachtInGameEvent.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/PlayerSlotState.hpp"

#include <functional>
#include <vector>

namespace yacht {

struct Yacht;

// The view records the game type binds for its 2D screens. The page host (YachtInGameUI.hpp)
// and the bar's buttons (YachtButtonLayout.hpp) have bodies of their own; the game type
// (games/yacht/game/YachtGameType.hpp) completes them.
struct YachtInGameUI;
struct YachtButtonLayout;

using YachtSeatList = std::vector<platform::PlayerSlotState<Yacht>>;

// The game's main menu: the standard menu with yacht's icon by the title, the cover, and the
// play and play-together pages' heads.
struct YachtMainMenu : ui::MainMenuPictures<YachtAssets::menu> {
    using Game = Yacht;
};
// Yacht's half tile of the game list: the shared game box over yacht's own box picture.
host::ui::View YachtGameBox();
// The in-game options menu: restart, rules, quit.
struct YachtInGameOptionsUI {
    using Game = Yacht;
    static constexpr const char* rulesBundle = "yacht"; // its how-to-play articles
};
// The difficulty the selector shows: the first bot seat's, or easy when no seat holds a bot.
platform::EmberwickAIConfiguration seatDifficulty(const YachtSeatList& seats);
// The seats with every bot playing at `difficulty`, each keeping its colour; people and empty
// seats are unchanged (so seats without a bot come back as they were).
YachtSeatList setSeatDifficulty(const YachtSeatList& seats,
                                const platform::EmberwickAIConfiguration& difficulty);

// Yacht offers no short configuration: an empty view whatever it is given.
struct YachtShortConfigUI {
    using Game = Yacht;
    static host::ui::View body(const YachtGameConfiguration& config,
                               std::function<void(const YachtGameConfigurationUpdate&)> update,
                               const YachtSeatList& seats, std::function<void(YachtSeatList)> setSeats);
};
// The full configuration: the bots' difficulty (whenever the seats may be changed), then the
// four dice looks, each shown by its picture. A look's choice sends one theme update.
struct YachtConfigUI {
    using Game = Yacht;
    static host::ui::View body(const YachtGameConfiguration& config,
                               std::function<void(const YachtGameConfigurationUpdate&)> update,
                               const YachtSeatList& seats, std::function<void(YachtSeatList)> setSeats);
};

} // namespace yacht
