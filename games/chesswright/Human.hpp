#pragma once

#include "games/chesswright/Player.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace chesswright {

// A player whose moves come from outside: a touch on the board or a peer's message.
class Human final : public Player {
public:
    explicit Human(std::optional<Color> playerColor) : Player(playerColor) {}

    static std::shared_ptr<Human> initWithDictionary(const Dictionary& dictionary);
    Dictionary dictionaryRepresentation() const override;
    bool isEqual(const Player& other) const override;

    // Performs the move or throws the MoveError that refuses it. A pawn reaching its last rank
    // waits for the promotion answer before the move is reported and the turn passes.
    void movePiece(BoardLocation from, BoardLocation to);
    // Whether the castling was performed.
    bool performCastleMove(CastleSide side);
    // Asks the observer what the first pawn of this player on its last rank becomes (after a
    // move, or for a restored position). True when a promotion is pending: asked, or unanswerable
    // because nobody observes the game.
    bool promotePawnIfNeeded();

    // The promotion choices, in the order they are offered.
    static const std::vector<PieceType>& possiblePromotions();

private:
    struct PendingPromotion {
        BoardLocation location;
        // The move that brought the pawn there, reported together with its promotion.
        std::vector<BoardOperation> operations;
        std::uint64_t serial = 0;
    };

    // The move's own changes wait to be reported with its promotion.
    bool promotePawnIfNeeded(std::vector<BoardOperation> operations);
    void answerPromotion(std::uint64_t serial, PieceType type);

    std::optional<PendingPromotion> pending_;
    std::uint64_t nextSerial_ = 1;
};

static_assert(DictionaryRepresentable<Human>);

} // namespace chesswright
