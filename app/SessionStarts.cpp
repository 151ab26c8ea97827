/*
 * Looks up a game's table and starts its single-player match; a game without a table gives an
 * empty result.
 */
#include "app/SessionStarts.hpp"

#include "app/TableGames.hpp"
#include "platform/foundation/Logging.hpp"

namespace app {

std::optional<Path> startSingleplayerSession(GameId game, const platform::AppDatabase& appDatabase,
                                             const runner::SessionServices& services) {
    const auto* table = tableGame(game);
    if (!table)
        return std::nullopt;
    try {
        return table->startSingleplayer(appDatabase, services);
    } catch (const GameCannotOpen& error) {
        // GameCannotOpen is itself a std::exception, so its handler has to stand before the
        // general one, which would turn it into an empty result.
        platform::makeLogger("app").error(error.what());
        throw;
    } catch (const std::exception& error) {
        platform::makeLogger("app").error(std::string("the game could not start: ") + error.what());
        return std::nullopt;
    }
}

} // namespace app
