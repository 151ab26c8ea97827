#pragma once

#include "games/chesswright/BoardOperation.hpp"
#include "games/chesswright/Dictionary.hpp"
#include "games/chesswright/Types.hpp"

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace chesswright {

class Game;
class Player;

// Receives a player's finished move; the game is the only implementation.
class PlayerDelegate {
public:
    virtual ~PlayerDelegate() = default;
    virtual void playerDidMakeMove(Player& player, const std::vector<BoardOperation>& operations) = 0;
};

// One side of a game: a person (Human) or the computer (AIPlayer). It carries out its own
// moves on the game's board and hands the changes to its delegate, the game.
class Player : public std::enable_shared_from_this<Player> {
public:
    // Why a move is refused. The code of an error is its raw value.
    class MoveError : public std::runtime_error {
    public:
        enum class Code {
            notThisPlayersTurn = 0,
            movingToSameLocation = 1,
            noPieceToMove = 2,
            pieceColorDoesNotMatchPlayerColor = 3,
            pieceUnableToMoveToLocation = 4,
            playerMustMoveOutOfCheck = 5,
            cannotMoveInToCheck = 6,
            gameIsNotInProgress = 7,
        };

        explicit MoveError(Code code);
        Code code() const { return code_; }
        int errorCode() const { return static_cast<int>(code_); }
        static std::optional<Code> fromRawValue(int raw);

    private:
        Code code_;
    };

    explicit Player(std::optional<Color> playerColor) : color(playerColor) {}
    virtual ~Player() = default;

    std::optional<Color> color;
    std::weak_ptr<Game> game;
    std::weak_ptr<PlayerDelegate> delegate;

    // Whether the square holds a piece of this player's colour; false when the game is gone or
    // the player has no colour.
    bool occupiesSquare(BoardLocation location) const;

    // True when the move is allowed on the game's board, false when the game is gone;
    // otherwise throws the MoveError of the first failing check. Neither the state of the
    // match nor whose turn it is matters here.
    bool canMovePiece(BoardLocation from, BoardLocation to) const;

    // The same checks without throwing: nothing when the move is allowed.
    struct MoveCheck {
        bool gameGone = false;
        std::optional<MoveError::Code> refusal;
        bool allowed() const { return !gameGone && !refusal; }
    };
    MoveCheck checkMove(BoardLocation from, BoardLocation to) const;

    virtual Dictionary dictionaryRepresentation() const = 0;
    // Equal players are of the same kind and equal by that kind's rule.
    virtual bool isEqual(const Player& other) const = 0;
};

} // namespace chesswright
