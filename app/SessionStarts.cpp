#include "app/SessionStarts.hpp"


namespace app {
namespace {

template <typename Game>
[[maybe_unused]] Path startWithDefaults(const platform::AppDatabase& appDatabase, const runner::SessionServices& services) {
    auto configuration = Game::defaultConfiguration();
    auto state = Game::newGameCreationData(configuration);
    return Path::playing(makeSingleplayerPlaying<Game>(std::move(configuration), std::move(state),
                                                       platform::defaultPlayerSlots<Game>(), appDatabase, services));
}

} // namespace

std::optional<Path> startSingleplayerSession(GameId game, [[maybe_unused]] const platform::AppDatabase& appDatabase,
                                             [[maybe_unused]] const runner::SessionServices& services) {
    switch (game) {
    default:
        return std::nullopt;
    }
}

} // namespace app
