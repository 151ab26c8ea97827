#pragma once

// The one list of the games that play on the table: everything generic over a game's type
// (starting a match, its main menu) reaches the type through visitTableGame.

#include "app/GameList.hpp"
#include "games/checkers/game/CheckersSessionFactory.hpp"
#include "games/chess/game/ChessSessionFactory.hpp"
#include "games/hearts/game/HeartsSessionFactory.hpp"
#include "games/reversi/game/ReversiGame.hpp"
#include "games/reversi/game/ReversiSessionFactory.hpp"
#include "games/yacht/game/YachtSessionFactory.hpp"
#include "games/seabattle/game/SeaBattleSessionFactory.hpp"
#include "games/klondike/game/KlondikeSessionFactory.hpp"
#include "games/backgammon/game/BackgammonSessionFactory.hpp"
#include "games/wordgame/game/WordGameSessionFactory.hpp"

#include <optional>

namespace app {

template <typename Game> struct GameType {
    using type = Game;
};

// Calls `visit(GameType<G>{})` with the type of `game`, or gives nothing for a game whose table
// does not exist yet.
template <typename Visit>
auto visitTableGame(GameId game, Visit&& visit) -> std::optional<decltype(visit(GameType<reversi::Reversi>{}))> {
    switch (game) {
    case GameId::reversi:
        return visit(GameType<reversi::Reversi>{});
    case GameId::chess:
        return visit(GameType<chess::Chess>{});
    case GameId::checkers:
        return visit(GameType<checkers::Checkers>{});
    case GameId::hearts:
        return visit(GameType<hearts::Hearts>{});
    case GameId::yacht:
        return visit(GameType<yacht::Yacht>{});
    case GameId::wordGame:
        return visit(GameType<wordgame::WordGame>{});
    case GameId::backgammon:
        return visit(GameType<backgammon::Backgammon>{});
    case GameId::klondike:
        return visit(GameType<klondike::Klondike>{});
    case GameId::seaBattle:
        return visit(GameType<seabattle::SeaBattle>{});
    default:
        return std::nullopt;
    }
}

} // namespace app
