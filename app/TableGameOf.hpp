#pragma once

// How a game's entry of the list of table games is made from its type; each file under tables/
// makes one game's entry with it.

#include "app/GameMainMenu.hpp"
#include "app/GroupSessions.hpp"
#include "app/Lobby.hpp"
#include "app/Playing.hpp"
#include "app/TableGames.hpp"
#include "platform/network/ShareplayNetwork.hpp"

#include <type_traits>

namespace app {

template <typename Game> TableGame tableGameOf(GameId game) {
    TableGame table;
    table.startSingleplayer = [](const platform::AppDatabase& appDatabase, const runner::SessionServices& services) {
        auto configuration = Game::defaultConfiguration();
        // Some games read their start from a shipped file (the word game's puzzles).
        auto state = Game::newGameCreationData(configuration);
        return Path::playing(makeSingleplayerPlaying<Game>(std::move(configuration), std::move(state),
                                                           platform::defaultPlayerSlots<Game>(), appDatabase, services));
    };
    table.mainMenu = [game](const MainMenuContext& context) {
        // A game without bots (the word game) has no difficulty to choose: the short menu serves.
        if constexpr (std::is_same_v<typename Game::AiConfigurationType, platform::NoAiConfiguration>) {
            return quickGameMenu(game, context);
        } else {
            return gameMainMenu<Game>(game, context);
        }
    };
    table.lobby = [](std::shared_ptr<host::GroupSession> session, const platform::AppDatabase& appDatabase,
                     std::optional<std::string> invitation) -> std::shared_ptr<AnyLobby> {
        auto failure = sessionFailureOf(session);
        std::shared_ptr<platform::Network<Game>> network = platform::ShareplayNetwork<Game>::create(std::move(session));
        return std::make_shared<Lobby<Game>>(std::move(network), appDatabase, std::move(invitation), host::UUID::random(),
                                             std::move(failure));
    };
    return table;
}

} // namespace app
