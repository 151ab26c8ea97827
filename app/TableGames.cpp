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

const TableGame* tableGame(GameId game) {
    switch (game) {
    case GameId::reversi: {
        static const TableGame table = reversiTableGame();
        return &table;
    }
    case GameId::chess: {
        static const TableGame table = chessTableGame();
        return &table;
    }
    case GameId::checkers: {
        static const TableGame table = checkersTableGame();
        return &table;
    }
    case GameId::hearts: {
        static const TableGame table = heartsTableGame();
        return &table;
    }
    case GameId::yacht: {
        static const TableGame table = yachtTableGame();
        return &table;
    }
    case GameId::wordGame: {
        static const TableGame table = wordGameTableGame();
        return &table;
    }
    case GameId::backgammon: {
        static const TableGame table = backgammonTableGame();
        return &table;
    }
    case GameId::klondike: {
        static const TableGame table = klondikeTableGame();
        return &table;
    }
    case GameId::seaBattle: {
        static const TableGame table = seaBattleTableGame();
        return &table;
    }
    }
    return nullptr;
}

} // namespace app
