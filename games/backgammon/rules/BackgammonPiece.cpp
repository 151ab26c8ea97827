#include "games/backgammon/rules/BackgammonPiece.hpp"

namespace backgammon {

std::optional<BackgammonPieceId> pieceIdFromIndex(long long index) {
    if (index < 0 || index >= pieceIdCount) {
        return std::nullopt;
    }
    return static_cast<BackgammonPieceId>(index);
}

std::string caseName(BackgammonPieceId id) {
    const int n = static_cast<int>(id);
    return std::string("piece") + static_cast<char>('0' + n / 10) + static_cast<char>('0' + n % 10);
}

} // namespace backgammon
