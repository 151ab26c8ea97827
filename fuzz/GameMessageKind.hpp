#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

// The first byte of a game-messages input: which game's message the rest is.
enum class GameMessageKind : std::uint8_t {
    backgammonCreate,
    backgammonUpdate,
    checkersCreate,
    checkersUpdate,
    chessCreate,
    chessUpdate,
    heartsCreate,
    heartsUpdate,
    klondikeCreate,
    klondikeUpdate,
    reversiCreate,
    reversiUpdate,
    seaBattleCreate,
    seaBattleUpdate,
    wordGameCreate,
    wordGameUpdate,
    yachtCreate,
    yachtUpdate,
};
inline constexpr std::size_t gameMessageKindCount = 18;

} // namespace fuzz
