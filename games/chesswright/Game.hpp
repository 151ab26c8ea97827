#pragma once

#include "games/chesswright/Board.hpp"
#include "games/chesswright/GameDelegate.hpp"
#include "games/chesswright/Player.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace chesswright {

// One chess match of the engine: the board, two players, whose turn it is and whether the
// match still runs. Players report their moves here; the game reports them to its observer,
// decides checkmate and stalemate, and passes the turn.
class Game final : public PlayerDelegate, public std::enable_shared_from_this<Game> {
public:
    struct State {
        enum class Kind { staleMate, won, inProgress };
        Kind kind = Kind::inProgress;
        // The side that cannot move (staleMate) or that won (won); unused while in progress.
        Color color = Color::white;

        static State inProgress() { return {}; }
        static State staleMate(Color color) { return {Kind::staleMate, color}; }
        static State won(Color color) { return {Kind::won, color}; }

        Dictionary dictionaryRepresentation() const;
        static std::optional<State> initWithDictionary(const Dictionary& dictionary);

        friend bool operator==(const State& a, const State& b) {
            return a.kind == b.kind && (a.kind == Kind::inProgress || a.color == b.color);
        }
    };

    enum class GameType { humanVsHuman, humanVsComputer, computerVsComputer };

    // Both players must have different colours (a programming error otherwise).
    static std::shared_ptr<Game> init(std::shared_ptr<Player> firstPlayer,
                                      std::shared_ptr<Player> secondPlayer, Board board, Color colorToMove,
                                      std::int64_t seed);
    // A game from its dictionary form, or null. Input from outside: a position whose players
    // share a colour is refused with a log line.
    static std::shared_ptr<Game> initWithDictionary(const Dictionary& dictionary, std::int64_t seed);
    Dictionary dictionaryRepresentation() const;

    std::int64_t seed = 0;
    Board board;
    std::shared_ptr<Player> whitePlayer;
    std::shared_ptr<Player> blackPlayer;
    std::shared_ptr<Player> currentPlayer;
    State state;
    std::weak_ptr<GameDelegate> delegate;

    void playerDidMakeMove(Player& player, const std::vector<BoardOperation>& operations) override;
    // The player gives up; the other colour wins. Ignored once the game is over.
    void forfeit(Player& player);
    // Puts two new player objects on the running match (a seat changed between person and bot).
    void assignPlayers(std::shared_ptr<Player> white, std::shared_ptr<Player> black, Color colorToMove);
    GameType gameType() const;
    // The player whose turn it is not: black while white is to move, white otherwise.
    std::shared_ptr<Player> waitingPlayer() const;
    // Ends the match in the waiting player's favour, reported as a win by that player.
    void awardWinToWaitingPlayer();

    // Equal players, boards (by the square rule) and states; seed and observer do not count.
    bool isEqual(const Game& other) const;

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

private:
    struct Token {};

public:
    Game(Token, Board initialBoard, std::int64_t gameSeed) : seed(gameSeed), board(std::move(initialBoard)) {}

private:
    void wirePlayers(Color colorToMove);
};

} // namespace chesswright
