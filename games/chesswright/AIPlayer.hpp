#pragma once

#include "games/chesswright/AIConfiguration.hpp"
#include "games/chesswright/BoardRater.hpp"
#include "games/chesswright/Move.hpp"
#include "games/chesswright/Opening.hpp"
#include "games/chesswright/Player.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace chesswright {

// The computer player: a book move where the board is a book position, otherwise the best
// move by the sum of its nine weighted raters, looking one move ahead.
class AIPlayer final : public Player {
public:
    AIPlayer(Color playerColor, const AIConfiguration& aiConfiguration);

    static std::shared_ptr<AIPlayer> initWithDictionary(const Dictionary& dictionary);
    Dictionary dictionaryRepresentation() const override;
    // Same colour and same difficulty.
    bool isEqual(const Player& other) const override;

    const std::vector<std::unique_ptr<BoardRater>>& boardRaters() const { return boardRaters_; }
    const AIConfiguration& configuration() const { return configuration_; }
    std::vector<OpeningMove> openingMoves;

    // The move this player would make on the board; nothing when the game is gone or over.
    std::optional<Move> calculateMove(const Board& board) const;
    // Makes a move on the game's board, promotes with the player's own choice and reports it.
    // Moves come from the network, so a move that is not legal for this player now is
    // refused with a log line; true when the move was made.
    bool performMove(const Move& move);

    // The sum of the raters for this player's colour.
    double rate(const Board& board) const;
    // The first of the best-rated candidates (single-piece moves in square order, then
    // castling); nothing when there is no candidate.
    std::optional<Move> highestRatedMove(const Board& board) const;

private:
    // The board after promoting the first own pawn on the far rank to the best-rated piece;
    // the board unchanged when no such pawn stands there.
    Board boardAfterPromotion(const Board& board) const;
    bool isLegalNow(const Move& move) const;

    std::vector<std::unique_ptr<BoardRater>> boardRaters_;
    AIConfiguration configuration_;
};

static_assert(DictionaryRepresentable<AIConfiguration> && DictionaryRepresentable<AIPlayer>);

} // namespace chesswright
