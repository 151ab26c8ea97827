/*
 * Converts indexes to piece identities and identities to names, relying on enum values and name
 * table sharing one order from 0.
 */
#include "games/backgammon/rules/BackgammonPiece.hpp"

namespace backgammon {

std::optional<BackgammonPieceId> pieceIdFromIndex(long long index) {
    if (index < 0 || index >= pieceIdCount) {
        return std::nullopt;
    }
    return static_cast<BackgammonPieceId>(index);
}

std::string caseName(BackgammonPieceId id) {
    return std::string(pieceIdNames[static_cast<std::size_t>(id)]);
}

} // namespace backgammon
