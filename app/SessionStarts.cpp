#include "app/SessionStarts.hpp"

#include "app/Playing.hpp"
#include "app/TableGames.hpp"

namespace app {

std::optional<Path> startSingleplayerSession(GameId game, const platform::AppDatabase& appDatabase,
                                             const runner::SessionServices& services) {
    return visitTableGame(game, [&](auto type) {
        using Game = typename decltype(type)::type;
        auto configuration = Game::defaultConfiguration();
        auto state = Game::newGameCreationData(configuration);
        return Path::playing(makeSingleplayerPlaying<Game>(std::move(configuration), std::move(state),
                                                           platform::defaultPlayerSlots<Game>(), appDatabase, services));
    });
}

} // namespace app
