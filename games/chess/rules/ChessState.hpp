#pragma once

#include "games/chesswright/Game.hpp"
#include "host/json/Codable.hpp"

#include <cstdint>
#include <memory>
#include <string_view>
#include <optional>
#include <string>
#include <vector>

namespace chess {

// The position document: key for key the engine game's dictionary form, typed. The module
// makes one only from an engine game and turns one back into an engine game only through
// JSON (see positionFromGame and gameFromPosition).
struct ChessState {
    struct AIConfig {
        std::int64_t difficulty = 0;
        friend bool operator==(const AIConfig&, const AIConfig&) = default;
    };
    struct Player {
        std::string color;
        // Present for a computer player.
        std::optional<AIConfig> configuration;
        friend bool operator==(const Player&, const Player&) = default;
    };
    struct Piece {
        struct Location {
            std::int64_t index = 0;
            friend bool operator==(const Location&, const Location&) = default;
        };
        Location location;
        std::int64_t tag = 0;
        std::int64_t type = 0;
        bool hasMoved = false;
        bool canBeTakenByEnPassant = false;
        std::string color;
        friend bool operator==(const Piece&, const Piece&) = default;
    };
    struct Square {
        std::optional<Piece> piece;
        friend bool operator==(const Square&, const Square&) = default;
    };
    struct Board {
        std::vector<Square> squares;
        friend bool operator==(const Board&, const Board&) = default;
    };
    struct State {
        std::string type;
        std::optional<std::string> color;
        friend bool operator==(const State&, const State&) = default;
    };
    // Nothing in the system sets or reads its values; it is kept where it is received.
    struct ChessClock {
        enum class State { ready, running, paused, ended };
        State state = State::ready;
        std::int64_t initialTimePerPlayer = 0;
        double whiteRemainingTime = 0;
        double blackRemainingTime = 0;
        friend bool operator==(const ChessClock&, const ChessClock&) = default;
    };

    Player playerOne;
    Player playerTwo;
    std::string blackPlayerType;
    std::string whitePlayerType;
    std::string currentPlayerColor;
    Board board;
    std::optional<ChessClock> clock;
    State state;

    friend bool operator==(const ChessState&, const ChessState&) = default;
};

HOST_CODABLE(ChessState::AIConfig, difficulty)
HOST_CODABLE(ChessState::Player, color, configuration)
HOST_CODABLE(ChessState::Piece::Location, index)
HOST_CODABLE(ChessState::Piece, location, tag, type, hasMoved, canBeTakenByEnPassant, color)
HOST_CODABLE(ChessState::Square, piece)
HOST_CODABLE(ChessState::Board, squares)
HOST_CODABLE(ChessState::State, type, color)
HOST_CODABLE_RAW_STRING(ChessState::ChessClock::State, ready, running, paused, ended)
HOST_CODABLE(ChessState::ChessClock, state, initialTimePerPlayer, whiteRemainingTime, blackRemainingTime)
void encodeCoded(host::Encoder& encoder, const ChessState& state);
void decodeCoded(const host::Decoder& decoder, ChessState& state);

// The position of an engine game: its dictionary as JSON text, decoded. Throws the coder's
// error, which cannot happen for a dictionary the engine wrote.
ChessState positionFromGame(const chesswright::Game& game);

// An engine game from a position and the match seed, or null with a log line when the
// position cannot be made into a game (it came from outside: a peer or a stored match).
// A position that cannot even be written as JSON is told with `unencodable` followed by the
// encoder's error.
std::shared_ptr<chesswright::Game>
gameFromPosition(const ChessState& state, std::int64_t seed,
                 std::string_view unencodable = "not possible to parse chess create session message data ");

} // namespace chess
