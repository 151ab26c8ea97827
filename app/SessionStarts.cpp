#include "app/SessionStarts.hpp"

#include "app/Playing.hpp"
#include "app/TableGames.hpp"
#include "platform/foundation/Logging.hpp"

namespace app {

std::optional<Path> startSingleplayerSession(GameId game, const platform::AppDatabase& appDatabase,
                                             const runner::SessionServices& services) {
    try {
        return visitTableGame(game, [&](auto type) {
            using Game = typename decltype(type)::type;
            auto configuration = Game::defaultConfiguration();
            // Some games read their start from a shipped file (the word game's puzzles).
            auto state = Game::newGameCreationData(configuration);
            return Path::playing(makeSingleplayerPlaying<Game>(std::move(configuration), std::move(state),
                                                               platform::defaultPlayerSlots<Game>(), appDatabase,
                                                               services));
        });
    } catch (const std::exception& error) {
        platform::makeLogger("app").error(std::string("the game could not start: ") + error.what());
        return std::nullopt;
    }
}

} // namespace app
