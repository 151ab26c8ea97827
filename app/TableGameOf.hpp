#pragma once

// How a game's entry of the list of table games is made from its type; each file under tables/
// makes one game's entry with it. Its match and its lobby are compiled in units of their own
// (made from the templates under tables/ for each game), so this one holds only the menus.

#include "app/AnyLobby.hpp"
#include "app/AnyPlaying.hpp"
#include "app/GameMainMenu.hpp"
#include "app/TableGames.hpp"

#include <type_traits>

namespace app {

template <typename Game> TableGame tableGameOf(GameId game) {
    TableGame table;
    table.startSingleplayer = [](const platform::AppDatabase& appDatabase,
                                 const runner::SessionServices& services) {
        auto configuration = Game::defaultConfiguration();
        // Some games read their start from a shipped file (the word game's puzzles).
        auto state = Game::newGameCreationData(configuration);
        return Path::playing(makeSingleplayerPlaying<Game>(std::move(configuration), std::move(state),
                                                           platform::defaultPlayerSlots<Game>(), appDatabase,
                                                           services));
    };
    table.mainMenu = [game](const MainMenuContext& context) {
        // A game without bots (the word game) has no difficulty to choose: the short menu serves.
        if constexpr (std::is_same_v<typename Game::AiConfigurationType, platform::NoAiConfiguration>) {
            return quickGameMenu(game, context);
        } else {
            return gameMainMenu<Game>(game, context);
        }
    };
    table.lobby = &LobbyFactory<Game>::make;
    return table;
}

} // namespace app
