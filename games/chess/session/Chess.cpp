/*
 * Returns a copy of one constant description, built on first use.
 */
#include "games/chess/session/Chess.hpp"

namespace chess {

Chess::GameMetaData Chess::metaData() {
    static const ChessGameMetaData metaData;
    return metaData;
}

} // namespace chess
