/*
 * Finds the TableGame for a game's identifier, making it on the first request and handing out the
 * same object afterwards.
 */
#include "app/TableGames.hpp"

namespace app {

// Each made in its own file under tables/.
TableGame reversiTableGame();
TableGame chessTableGame();
TableGame checkersTableGame();
TableGame heartsTableGame();
TableGame yachtTableGame();
TableGame wordGameTableGame();
TableGame backgammonTableGame();
TableGame klondikeTableGame();
TableGame seaBattleTableGame();

namespace {

// A game's table, made on its first use.
template <TableGame (*make)()> const TableGame* madeOnce() {
    // Each make function gives an instantiation with a static of its own, so chess and hearts do
    // not share one. It is built once even when several threads ask together, and the pointer
    // stays valid until static objects are destroyed at exit.
    static const TableGame table = make();
    return &table;
}

} // namespace

const TableGame* tableGame(GameId game) {
    switch (game) {
    case GameId::reversi:
        return madeOnce<reversiTableGame>();
    case GameId::chess:
        return madeOnce<chessTableGame>();
    case GameId::checkers:
        return madeOnce<checkersTableGame>();
    case GameId::hearts:
        return madeOnce<heartsTableGame>();
    case GameId::yacht:
        return madeOnce<yachtTableGame>();
    case GameId::wordGame:
        return madeOnce<wordGameTableGame>();
    case GameId::backgammon:
        return madeOnce<backgammonTableGame>();
    case GameId::klondike:
        return madeOnce<klondikeTableGame>();
    case GameId::seaBattle:
        return madeOnce<seaBattleTableGame>();
    }
    // Reached only by a value outside the cases above; startSingleplayerSession answers null with
    // an empty result.
    return nullptr;
}

} // namespace app
