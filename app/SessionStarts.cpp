#include "app/SessionStarts.hpp"

#include "games/chess/game/ChessSessionFactory.hpp"
#include "games/checkers/game/CheckersSessionFactory.hpp"
#include "games/hearts/game/HeartsSessionFactory.hpp"
#include "games/reversi/game/ReversiGame.hpp"
#include "games/reversi/game/ReversiSessionFactory.hpp"
#include "games/seabattle/game/SeaBattleSessionFactory.hpp"
#include "games/yacht/game/YachtSessionFactory.hpp"

namespace app {
namespace {

template <typename Game>
Path startWithDefaults(const platform::AppDatabase& appDatabase, const runner::SessionServices& services) {
    auto configuration = Game::defaultConfiguration();
    auto state = Game::newGameCreationData(configuration);
    return Path::playing(makeSingleplayerPlaying<Game>(std::move(configuration), std::move(state),
                                                       platform::defaultPlayerSlots<Game>(), appDatabase, services));
}

} // namespace

std::optional<Path> startSingleplayerSession(GameId game, const platform::AppDatabase& appDatabase,
                                             const runner::SessionServices& services) {
    switch (game) {
    case GameId::reversi:
        return startWithDefaults<reversi::Reversi>(appDatabase, services);
    case GameId::chess:
        return startWithDefaults<chess::Chess>(appDatabase, services);
    case GameId::checkers:
        return startWithDefaults<checkers::Checkers>(appDatabase, services);
    case GameId::hearts:
        return startWithDefaults<hearts::Hearts>(appDatabase, services);
    case GameId::yacht:
        return startWithDefaults<yacht::Yacht>(appDatabase, services);
    case GameId::seaBattle:
        return startWithDefaults<seabattle::SeaBattle>(appDatabase, services);
    default:
        return std::nullopt;
    }
}

} // namespace app
