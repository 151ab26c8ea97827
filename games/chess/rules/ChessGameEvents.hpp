#pragma once

// What happened in a match, as the game controller tells the visualiser: each event is queued
// on the controller's event queue (games/chess/session/ChessGameEventQueue.hpp) and drained
// oldest first. Events are shared objects because a queued move is completed in place when the
// engine reports the capture of the same move.

#include "games/chess/rules/ChessVocabulary.hpp"
#include "games/chesswright/Game.hpp"
#include "games/chesswright/Human.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace host {
class Entity;
} // namespace host

namespace chess {

// The kinds of event; the raw value is the case name.
enum class ChessGameEventEnum {
    gameWillBeginUpdates,
    gameDidAddPiece,
    gameDidEndUpdates,
    promotedTypeForPawn,
    selectPromotedTypeForPawn,
    gameDidMovePiece,
    gameInvalidMovePiece,
    gameDidTransformPiece,
    gameWonByPlayer,
    gameEndedInStaleMate,
    gameDidChangeCurrentPlayer,
    setState,
    unsnapPiece,
};

std::string_view rawValue(ChessGameEventEnum type);
// None for any text that is no case name.
std::optional<ChessGameEventEnum> chessGameEventFromRawValue(std::string_view text);

class ChessGameEventProtocol {
public:
    virtual ~ChessGameEventProtocol() = default;
    virtual ChessGameEventEnum type() const = 0;
};

// Why a person's move was refused. Only the first three are ever produced.
enum class InvalidChessMoveReason {
    unavailableLocation,
    otherColorTurn,
    mustMoveOutOfCheck,
    cannotMoveIntoCheck,
    wrongPuzzleMove
};

// A finished match in numbers.
// The average time per move of a match, or of several matches taken together: their seconds
// over their moves (both sides'), a match without moves counting as one move. The win screen
// and the lifetime statistics both give this figure.
inline double averageTimePerMove(double seconds, std::int64_t moves) {
    return seconds / static_cast<double>(moves < 1 ? 1 : moves);
}

struct ChessGameSummary {
    ChessEndType endType;
    double duration = 0;
    std::int64_t moveCount = 0;
    std::int64_t promotionCount = 0;
    std::int64_t capturedPieceCount = 0;
    friend bool operator==(const ChessGameSummary&, const ChessGameSummary&) = default;
};

using EngineGame = std::shared_ptr<chesswright::Game>;

// The common shape: a fixed kind. Subclasses add their fields.
template <ChessGameEventEnum Kind> class ChessGameEvent : public ChessGameEventProtocol {
public:
    static constexpr ChessGameEventEnum kind = Kind;
    ChessGameEventEnum type() const override { return Kind; }
};

// An event that carries nothing but the game it happened in.
template <ChessGameEventEnum Kind> class ChessGameOnlyEvent final : public ChessGameEvent<Kind> {
public:
    explicit ChessGameOnlyEvent(EngineGame game) : game(std::move(game)) {}
    const EngineGame game;
};

using GameWillBeginUpdates = ChessGameOnlyEvent<ChessGameEventEnum::gameWillBeginUpdates>;
using GameDidAddPiece = ChessGameOnlyEvent<ChessGameEventEnum::gameDidAddPiece>;
using GameDidEndUpdates = ChessGameOnlyEvent<ChessGameEventEnum::gameDidEndUpdates>;
using GameDidChangeCurrentPlayer = ChessGameOnlyEvent<ChessGameEventEnum::gameDidChangeCurrentPlayer>;

// A person's pawn waits for its new type; `callback` hands the choice to the engine once.
class PromotedTypeForPawn final : public ChessGameEvent<ChessGameEventEnum::promotedTypeForPawn> {
public:
    PromotedTypeForPawn(chesswright::BoardLocation toLocation, std::shared_ptr<chesswright::Human> player,
                        std::vector<chesswright::PieceType> possiblePromotions,
                        std::function<void(chesswright::PieceType)> callback, bool shouldShowPawnPromotionUI)
        : toLocation(toLocation), player(std::move(player)),
          possiblePromotions(std::move(possiblePromotions)), callback(std::move(callback)),
          shouldShowPawnPromotionUI(shouldShowPawnPromotionUI) {}
    const chesswright::BoardLocation toLocation;
    const std::shared_ptr<chesswright::Human> player;
    const std::vector<chesswright::PieceType> possiblePromotions;
    const std::function<void(chesswright::PieceType)> callback;
    std::shared_ptr<host::Entity> root; // set by the visualiser, if at all
    const bool shouldShowPawnPromotionUI;
};

// The promotion choice was executed.
class PromotedTypeForPawnSelect final : public ChessGameEvent<ChessGameEventEnum::selectPromotedTypeForPawn> {
public:
    explicit PromotedTypeForPawnSelect(ChessPieceType pieceType) : pieceType(pieceType) {}
    const ChessPieceType pieceType;
};

// A piece moved; the capture fields are filled in when the engine reports the capture of the
// same move (a promotion's move and capture come before its transform).
class GameDidMovePiece final : public ChessGameEvent<ChessGameEventEnum::gameDidMovePiece> {
public:
    GameDidMovePiece(EngineGame game, int pieceID, chesswright::BoardLocation from,
                     chesswright::BoardLocation to, bool isMakingHumanMove, chesswright::PieceType pieceType)
        : game(std::move(game)), pieceID(pieceID), from(from), to(to), isMakingHumanMove(isMakingHumanMove),
          pieceType(pieceType) {}
    const EngineGame game;
    const int pieceID;
    std::optional<int> capturePieceID;
    const chesswright::BoardLocation from;
    const chesswright::BoardLocation to;
    const bool isMakingHumanMove;
    const chesswright::PieceType pieceType;
    std::optional<bool> isEnPassantCapture;
};

// GameInvalidMovePiece carries where the piece was dropped in the scene, so it lives with the
// session (games/chess/session/ChessInvalidMoveEvent.hpp), keeping the rules free of the scene.

class GameDidTransformPiece final : public ChessGameEvent<ChessGameEventEnum::gameDidTransformPiece> {
public:
    GameDidTransformPiece(EngineGame game, int pieceID, ChessPieceType newType, ChessPieceColor color,
                          chesswright::BoardLocation location)
        : game(std::move(game)), pieceID(pieceID), newType(newType), color(color), location(location) {}
    const EngineGame game;
    const int pieceID;
    const ChessPieceType newType;
    const ChessPieceColor color;
    const chesswright::BoardLocation location;
};

class GameWonByPlayer final : public ChessGameEvent<ChessGameEventEnum::gameWonByPlayer> {
public:
    GameWonByPlayer(EngineGame game, ChessPieceColor winner, ChessGameSummary summary)
        : game(std::move(game)), winner(winner), summary(std::move(summary)) {}
    const EngineGame game;
    const ChessPieceColor winner;
    const ChessGameSummary summary;
};

class GameEndedInStaleMate final : public ChessGameEvent<ChessGameEventEnum::gameEndedInStaleMate> {
public:
    GameEndedInStaleMate(EngineGame game, ChessGameSummary summary)
        : game(std::move(game)), summary(std::move(summary)) {}
    const EngineGame game;
    const ChessGameSummary summary;
};

// The whole position and the graveyards, once per controller before any other event.
class SetState final : public ChessGameEvent<ChessGameEventEnum::setState> {
public:
    SetState(EngineGame game, std::vector<CapturedPiece> capturedPieces)
        : game(std::move(game)), capturedPieces(std::move(capturedPieces)) {}
    const EngineGame game;
    const std::vector<CapturedPiece> capturedPieces;
};

// A picked-up piece goes back to its square.
class SnapPiece final : public ChessGameEvent<ChessGameEventEnum::unsnapPiece> {
public:
    SnapPiece(int pieceId, EngineGame game) : pieceId(pieceId), game(std::move(game)) {}
    const int pieceId;
    const EngineGame game;
};

// The event as its class, or null when the kind does not match.
template <class Event> std::shared_ptr<Event> eventAs(const std::shared_ptr<ChessGameEventProtocol>& event) {
    if (!event || event->type() != Event::kind) {
        return nullptr;
    }
    return std::static_pointer_cast<Event>(event);
}

} // namespace chess
