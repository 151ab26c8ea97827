/*
 * Runs one chess match on top of the chesswright engine. create checks the saved data, seats the
 * players and starts the clock; setState then shows the position and wakes a bot if it is to move.
 * An incoming update is judged by refusalOf without changing anything, and carried out by the
 * executing methods, which drive the engine and queue events. handEventsToSink passes that queue
 * to the table. pendingPromotion_ links the two halves: while it is set, only a forfeit or the
 * promotion choice is accepted. creationData turns the running match back into the data create
 * accepts.
 */
#include "games/chess/session/ChessGame.hpp"

#include "games/chess/session/Chess.hpp"
#include "games/chesswright/AIPlayer.hpp"
#include "games/chesswright/Human.hpp"

#include "platform/analytics/AchievementManager.hpp"
#include "platform/foundation/Logging.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <typeinfo>

namespace chess {

namespace {

using chesswright::BoardLocation;
using chesswright::Color;

void log(const std::string& message) {
    platform::logGameMessage(message, platform::SessionType::chess);
}

// Compares the exact dynamic type, so a class derived from Human would not count, and a null
// player is not human. The static casts to Human in this file rely on this check having been made
// first.
bool isHuman(const std::shared_ptr<chesswright::Player>& player) {
    const chesswright::Player* object = player.get();
    return object && typeid(*object) == typeid(chesswright::Human);
}

// The same exact test for bots. With no current player both this and isHuman are false, so neither
// kind of move is accepted.
bool isBot(const std::shared_ptr<chesswright::Player>& player) {
    const chesswright::Player* object = player.get();
    return object && typeid(*object) == typeid(chesswright::AIPlayer);
}

// The numeric value of a colour is its seat: white is 0 and black is 1. Elsewhere in this file a
// ChessPieceColor is cast straight to a seat on the same ground.
std::int64_t seatOf(Color color) {
    return static_cast<std::int64_t>(toChessPieceColor(color));
}

// Files and ranks both run from 0 to 7, so -1 and 8 are off the board.
bool inBoard(std::int64_t coordinate) {
    return coordinate >= 0 && coordinate <= 7;
}

// The drop transform of a move: four finite columns whose scale is not zero.
std::optional<host::Transform> dropTransform(const HumanMove& move) {
    host::Mat4 matrix(1.0f);
    const std::array<const std::array<float, 4>*, 4> columns{&move.c0, &move.c1, &move.c2, &move.c3};
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            const float value = (*columns[static_cast<std::size_t>(c)])[static_cast<std::size_t>(r)];
            // The numbers come from a message. A single NaN or infinity refuses the whole
            // transform.
            if (!std::isfinite(value))
                return std::nullopt;
            matrix[c][r] = value;
        }
    }
    // Finite columns can still decompose into a scale that is unusable, so the result is checked
    // again. Zero on one axis is enough to refuse, since such a transform flattens the piece and
    // cannot be inverted.
    const host::Transform transform = host::Transform::fromMatrix(matrix);
    const auto& s = transform.scale;
    if (!std::isfinite(s.x) || !std::isfinite(s.y) || !std::isfinite(s.z) || s.x == 0.0f || s.y == 0.0f ||
        s.z == 0.0f)
        return std::nullopt;
    return transform;
}

// Translates the engine's error for the player and logs it. A code without a case of its own
// becomes unavailableLocation, so a refused move always has a reason to send along.
InvalidChessMoveReason reasonFor(chesswright::Player::MoveError::Code code) {
    using Code = chesswright::Player::MoveError::Code;
    switch (code) {
    case Code::cannotMoveInToCheck:
        log("Player cannot move in to check");
        return InvalidChessMoveReason::cannotMoveIntoCheck;
    case Code::playerMustMoveOutOfCheck:
        log("Player must move out of check");
        return InvalidChessMoveReason::mustMoveOutOfCheck;
    case Code::pieceUnableToMoveToLocation:
        log("Piece is unable to move to this location");
        return InvalidChessMoveReason::unavailableLocation;
    default:
        log("Something went wrong!");
        return InvalidChessMoveReason::unavailableLocation;
    }
}

// Castling when a king is dragged two files sideways; its legality is the engine's to judge.
std::optional<chesswright::CastleSide> castleSideOf(const chesswright::Board& board, BoardLocation from,
                                                    BoardLocation to) {
    const chesswright::Piece* piece = board.pieceAt(from);
    if (piece == nullptr || piece->type != chesswright::PieceType::king)
        return std::nullopt;
    // Files count up towards the king's side. A king on file 4 dragged to file 6 gives 4 - 6 = -2,
    // king side; dragged to file 2 it gives 2, queen side. Any other distance is no castling.
    const int files = from.x() - to.x();
    if (files == 2)
        return chesswright::CastleSide::queenSide;
    if (files == -2)
        return chesswright::CastleSide::kingSide;
    return std::nullopt;
}

} // namespace

// MARK: - Creation

std::optional<std::string> ChessGame::refusalOfCreationData(const ChessCreateSessionMessageData& data) {
    // Builds a trial game only to see whether the engine takes the position. It is dropped on
    // return, and create builds its own from the same data.
    auto game = gameFromPosition(data.state, data.seed);
    if (!game)
        return "the engine refuses the position";
    std::set<int> tags;
    int kings[2] = {0, 0};
    for (const auto& square : game->board.squares) {
        if (!square.piece)
            continue;
        // Events and snap-back updates find a piece by its tag alone, so a missing or repeated tag
        // would make them miss it or pick the wrong piece. insert reports false for a tag already
        // seen.
        if (!square.piece->tag || !tags.insert(*square.piece->tag).second)
            return "a piece has no tag or shares its tag";
        if (square.piece->type == chesswright::PieceType::king)
            ++kings[seatOf(square.piece->color)];
    }
    if (kings[0] != 1 || kings[1] != 1)
        return "each colour needs exactly one king";
    int captured[2] = {0, 0};
    // A colour value other than 0 is counted at index 1, so an unexpected number from the data
    // cannot index outside the array.
    for (const auto& piece : data.statitics.capturedPieces)
        ++captured[static_cast<int>(piece.chessPieceColor) == 0 ? 0 : 1];
    // A side starts with 16 pieces and its king is never captured, which leaves 15.
    if (captured[0] > 15 || captured[1] > 15)
        return "more than 15 captured pieces of one colour";
    return std::nullopt;
}

// statistics_ and capturedPieces_ start from the same list of captures but serve different
// readers: setState shows capturedPieces_, while summarise counts the list in statistics_.
ChessGame::ChessGame(Dependencies dependencies, std::shared_ptr<chesswright::Game> game,
                     const ChessCreateSessionMessageData& data)
    : deps_(std::move(dependencies)), game_(std::move(game)), matchId_(data.statisticsMatchId()),
      statistics_(data.statitics), capturedPieces_(data.statitics.capturedPieces) {}

// Returns null when the data is refused, after logging why. The caller has to test for that before
// using the match.
std::shared_ptr<ChessGame> ChessGame::create(Dependencies dependencies,
                                             const ChessCreateSessionMessageData& data) {
    if (auto refusal = refusalOfCreationData(data)) {
        log("Invalid initial chess state data: " + *refusal);
        return nullptr;
    }
    // The rebuilt game is not tested for null, because the check above has just built one from the
    // same state and seed.
    std::shared_ptr<ChessGame> controller(
        new ChessGame(std::move(dependencies), gameFromPosition(data.state, data.seed), data));
    // The players must be seated before the clock starts: colorToMove reads the colour from the
    // current player and has no answer without one.
    controller->assignPlayers(controller->deps_.playerSlots);
    controller->game_->delegate = controller;
    if (auto color = controller->colorToMove())
        controller->statistics_.startClock(*color);
    return controller;
}

// Queues the position first, so that whatever follows, a promotion question or the end of the
// match, meets a table that already shows the board.
void ChessGame::setState() {
    eventQueue_.enqueue(std::make_shared<SetState>(game_, capturedPieces_));
    const auto& state = game_->state;
    using Kind = chesswright::Game::State::Kind;
    if (state.kind == Kind::inProgress) {
        // A match saved while a person's pawn waited for its new type asks again.
        if (isHuman(game_->currentPlayer))
            std::static_pointer_cast<chesswright::Human>(game_->currentPlayer)->promotePawnIfNeeded();
        checkForBotTurn();
    } else {
        // A finished match is shown again; it was reported and saved when it ended.
        isDoingChessReplay_ = true;
        if (state.kind == Kind::staleMate) {
            endSummary_ = summarise(ChessEndType{ChessEndType::staleMate{}});
            eventQueue_.enqueue(std::make_shared<GameEndedInStaleMate>(game_, *endSummary_));
        } else {
            const ChessPieceColor winner = toChessPieceColor(state.color);
            // The engine's state tells who won but not how. The stored result therefore goes
            // first; without it a match lost on time or by forfeit would be shown again as a
            // checkmate. Checkmate is only the fallback when no result was stored.
            ChessEndType end = statistics_.gameResult.value_or(ChessEndType{ChessEndType::checkMate{winner}});
            endSummary_ = summarise(end);
            eventQueue_.enqueue(std::make_shared<GameWonByPlayer>(game_, winner, *endSummary_));
        }
    }
    handEventsToSink();
}

// MARK: - Executed updates

void ChessGame::tryMakeMoveHuman(const HumanMove& move) {
    // Squares and transform are checked before from() and to() build board locations out of them.
    // A broken move is only logged and brings no event.
    const auto drop = dropTransform(move);
    if (!inBoard(move.currentX) || !inBoard(move.currentY) || !inBoard(move.newX) || !inBoard(move.newY) ||
        !drop) {
        log("refused a human move with squares off the board or a broken drop transform");
        return;
    }
    const BoardLocation from = move.from();
    const BoardLocation to = move.to();
    if (!isHuman(game_->currentPlayer)) {
        handEventsToSink();
        return;
    }
    auto human = std::static_pointer_cast<chesswright::Human>(game_->currentPlayer);
    std::optional<InvalidChessMoveReason> refusal;
    // Two paths lead to the engine. A target among the piece's reachable squares goes through
    // movePiece, which can still throw, for instance when the move leaves the king in check. Any
    // other target is tried as castling and refused if it is not that either.
    const auto reachable = game_->board.possibleMoveLocations(from);
    if (std::find(reachable.begin(), reachable.end(), to) != reachable.end()) {
        // The flag covers only the call into the engine. It is cleared after the catch, so a move
        // refused with a MoveError resets it just like an accepted one.
        isMakingHumanMove_ = true;
        try {
            human->movePiece(from, to);
        } catch (const chesswright::Player::MoveError& error) {
            refusal = reasonFor(error.code());
        }
        isMakingHumanMove_ = false;
    } else if (auto side = castleSideOf(game_->board, from, to); !side || !human->performCastleMove(*side)) {
        refusal = InvalidChessMoveReason::unavailableLocation;
    }
    if (refusal) {
        // The refusal event names the piece by its tag and carries both the place where it was
        // dropped and its own square, so the table can bring it back. An empty square has no piece
        // to bring back, so only a log line is left.
        const chesswright::Piece* piece = game_->board.pieceAt(from);
        if (piece == nullptr || !piece->tag) {
            log("there are no piece at current location " + std::to_string(from.index));
            return;
        }
        eventQueue_.enqueue(
            std::make_shared<GameInvalidMovePiece>(game_, *piece->tag, *drop, from, *refusal));
        log("That was not an acceptable drop");
    }
    handEventsToSink();
}

void ChessGame::performAiMove(const chesswright::Move& move) {
    // A bot's answer can arrive after the match has ended or when a person is to move; it is then
    // ignored without an event. The check also makes the cast below valid.
    if (!isPlaying() || !isBot(game_->currentPlayer))
        return;
    std::static_pointer_cast<chesswright::AIPlayer>(game_->currentPlayer)->performMove(move);
    handEventsToSink();
}

void ChessGame::selectPromotedTypeForPawn(ChessPieceType type) {
    // A type that was not offered leaves the question open, so the player can still answer it
    // properly.
    if (!pendingPromotion_ || std::find(pendingPromotion_->choices.begin(), pendingPromotion_->choices.end(),
                                        type) == pendingPromotion_->choices.end()) {
        log("No active promotion");
        return;
    }
    // Cleared before the events go out, because handling them lets the engine go on with the turn.
    // Left set, it would make refusalOf turn away the moves that follow.
    pendingPromotion_.reset();
    // The table answers the engine as it takes this choice; the engine then reports the move
    // with its promotion, and hands the turn on.
    eventQueue_.enqueue(std::make_shared<PromotedTypeForPawnSelect>(type));
    handEventsToSink();
}

// Only queues an event; the engine's board does not change. Whether the tag belongs to the side to
// move is judged in refusalOf, not here.
void ChessGame::snapPiece(int pieceId) {
    eventQueue_.enqueue(std::make_shared<SnapPiece>(pieceId, game_));
    handEventsToSink();
}

// The colour is the side that gives up, not the winner. Nothing is queued here; the engine is told
// which player resigns.
void ChessGame::forfeit(ChessPieceColor color) {
    if (!isPlaying()) {
        log("refused a forfeit: the match is over");
        return;
    }
    const auto& player = color == ChessPieceColor::white ? game_->whitePlayer : game_->blackPlayer;
    if (player)
        game_->forfeit(*player);
}

// MARK: - Judging updates

std::optional<ChessPieceColor> ChessGame::colorToMove() const {
    if (!game_->currentPlayer || !game_->currentPlayer->color)
        return std::nullopt;
    return toChessPieceColor(*game_->currentPlayer->color);
}

// A side may forfeit while the other is to move, so a forfeit names its own seat. If black gives
// up on white's turn the answer is 1, while a move at that moment belongs to seat 0.
std::optional<std::int64_t> ChessGame::seatActingFor(const ChessStateUpdateMessageData& update) const {
    if (const auto* forfeit = std::get_if<ChessStateUpdateType::forfeit>(&update.data.value))
        return static_cast<std::int64_t>(forfeit->_0);
    if (auto color = colorToMove())
        return static_cast<std::int64_t>(*color);
    return std::nullopt;
}

// Returns the reason for a refusal, or nothing if the update may be carried out. The order
// matters: a forfeit is judged before the pending promotion, so a player can give up with the
// question open, and moves are reached only when no question is open.
std::optional<std::string> ChessGame::refusalOf(const ChessStateUpdateMessageData& update) const {
    if (!isPlaying())
        return "the match is over";
    const auto& value = update.data.value;
    if (const auto* forfeit = std::get_if<ChessStateUpdateType::forfeit>(&value)) {
        // An enum read from a message can hold a number that is neither colour, and the colour is
        // used as a seat later.
        if (forfeit->_0 != ChessPieceColor::white && forfeit->_0 != ChessPieceColor::black)
            return "no such colour";
        return std::nullopt;
    }
    if (const auto* promotion = std::get_if<ChessStateUpdateType::pawnPromotion>(&value)) {
        if (!pendingPromotion_)
            return "no promotion is pending";
        const auto& choices = pendingPromotion_->choices;
        if (std::find(choices.begin(), choices.end(), promotion->_0.pieceType) == choices.end())
            return "a pawn cannot become that piece";
        return std::nullopt;
    }
    if (pendingPromotion_)
        return "a promotion is pending";
    // Stays empty when no side is to move. A piece's colour never equals an empty optional, so the
    // comparisons below then refuse.
    const auto toMove = game_->currentPlayer && game_->currentPlayer->color ? game_->currentPlayer->color
                                                                            : std::optional<Color>{};
    if (const auto* human = std::get_if<ChessStateUpdateType::humanMove>(&value)) {
        const HumanMove& move = human->_0;
        if (!isHuman(game_->currentPlayer))
            return "a bot is to move";
        if (!inBoard(move.currentX) || !inBoard(move.currentY) || !inBoard(move.newX) || !inBoard(move.newY))
            return "a square off the board";
        if (!dropTransform(move))
            return "a broken drop transform";
        // Only the ownership of the piece is judged. An illegal target passes here on purpose of
        // the flow: tryMakeMoveHuman answers it with an event that names the reason, which a
        // refusal at this point would not queue.
        const chesswright::Piece* piece = game_->board.pieceAt(move.from());
        if (piece == nullptr || piece->color != toMove)
            return "no piece of the side to move on that square";
        return std::nullopt;
    }
    if (const auto* snap = std::get_if<ChessStateUpdateType::snapPieceBack>(&value)) {
        for (const auto& square : game_->board.squares) {
            if (square.piece && square.piece->tag == snap->_0.pieceId && square.piece->color == toMove)
                return std::nullopt;
        }
        return "no piece of the side to move has that tag";
    }
    // The other kinds have returned by now, so only a bot's move is left. A new kind of update
    // needs its own branch above, or std::get throws here.
    const auto& ai = std::get<ChessStateUpdateType::aiMove>(value);
    if (!isBot(game_->currentPlayer))
        return "a person is to move";
    if (const auto* single = std::get_if<chesswright::Move::MoveType::singlePiece>(&ai._0.type.value)) {
        // A bot's move is judged in full, unlike a person's, since performAiMove has no way to
        // send a piece back. The bounds come first, so checkMove sees only squares on the board.
        if (!single->from.isInBounds() || !single->to.isInBounds() ||
            !game_->currentPlayer->checkMove(single->from, single->to).allowed())
            return "not a legal move";
        return std::nullopt;
    }
    const auto& castle = std::get<chesswright::Move::MoveType::castle>(ai._0.type.value);
    // The move names its own colour, so it is compared with the side to move; otherwise a bot
    // could castle for its opponent.
    if (castle.color != toMove || !game_->board.canColorCastle(castle.color, castle.side))
        return "not a legal castling";
    return std::nullopt;
}

// MARK: - Sending

void ChessGame::tryMakeMoveHumanNetwork(int currentX, int currentY, int newX, int newY,
                                        const host::Transform& drop) {
    // Only sends the move and leaves the board as it is. The matrix is written column by column,
    // the layout dropTransform reads, so the receiver rebuilds the same drop.
    const host::Mat4 matrix = drop.matrix();
    HumanMove move{currentX, currentY, newX, newY, {}, {}, {}, {}};
    std::array<std::array<float, 4>*, 4> columns{&move.c0, &move.c1, &move.c2, &move.c3};
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r)
            (*columns[static_cast<std::size_t>(c)])[static_cast<std::size_t>(r)] = matrix[c][r];
    }
    deps_.chessNetworkActions->tryMakeMoveHumanNetwork(move);
}

// MARK: - Seats

void ChessGame::assignPlayers(const platform::GamePlayerSlots<Chess>& slots) {
    // During creation the argument is deps_.playerSlots itself, and this assigns it to itself.
    // Later calls bring new seats.
    deps_.playerSlots = slots;
    auto playerFor = [&slots](Color color) -> std::shared_ptr<chesswright::Player> {
        const std::int64_t seat = seatOf(color);
        // A seat without a bot gets a Human, whether or not that person plays on this device.
        if (!slots.isAiSlot(seat))
            return std::make_shared<chesswright::Human>(color);
        const auto level = slots.aiConfiguration(seat).level;
        const auto difficulty = level == platform::EmberwickAIConfiguration::Level::hard
                                    ? chesswright::AIConfiguration::Difficulty::hard
                                : level == platform::EmberwickAIConfiguration::Level::medium
                                    ? chesswright::AIConfiguration::Difficulty::medium
                                    : chesswright::AIConfiguration::Difficulty::easy;
        return std::make_shared<chesswright::AIPlayer>(color, chesswright::AIConfiguration(difficulty));
    };
    // The turn survives a change of seats: with black to move, the new black player is to move.
    // White is the fallback when there is no current player.
    const Color toMove =
        game_->currentPlayer && game_->currentPlayer->color ? *game_->currentPlayer->color : Color::white;
    // Noted before the engine gets its new players, because the question belongs to the old one.
    const bool hadPromotion = pendingPromotion_.has_value();
    game_->assignPlayers(playerFor(Color::white), playerFor(Color::black), toMove);
    if (hadPromotion) {
        // The new player is asked again; the old question's answer is ignored by the engine.
        pendingPromotion_.reset();
        if (isHuman(game_->currentPlayer))
            std::static_pointer_cast<chesswright::Human>(game_->currentPlayer)->promotePawnIfNeeded();
    }
}

void ChessGame::checkForBotTurn() {
    auto color = colorToMove();
    if (!color) {
        // A broken invariant of the match data; told, and no bot is asked, so the match is kept.
        platform::logMessage("current player is at no seat when selecting bot mode",
                             platform::LogCategory::guruMeditation);
        return;
    }
    // Does nothing for a person's seat or a finished match, so callers need not check before
    // calling.
    if (!isPlaying() || !deps_.playerSlots.isAiSlot(static_cast<std::int64_t>(*color)))
        return;
    deps_.playerSlots.executeBotTurn(static_cast<std::int64_t>(*color),
                                     deps_.chessNetworkActions->currentCreationData());
}

bool ChessGame::isLocalPlayer(ChessPieceColor color) const {
    return deps_.playerSlots.isLocalPlayerSlot(static_cast<std::int64_t>(color));
}

// The counterpart of create: position, seed, statistics and match id are what it needs to continue
// this match. The statistics carry the result too, which setState uses to show a finished match
// again.
ChessCreateSessionMessageData ChessGame::creationData() const {
    ChessCreateSessionMessageData data;
    data.state = positionFromGame(*game_);
    data.seed = game_->seed;
    data.statitics = statistics_;
    data.matchId = matchId_;
    return data;
}

// MARK: - Helpers

void ChessGame::handEventsToSink() {
    // The sink is held weakly and may be gone. The queue is then left untouched, and its events
    // wait for the next call that finds a sink.
    if (auto sink = sink_.lock())
        sink->populateEvents(eventQueue_);
}

void ChessGame::endTurn(Color color) {
    deps_.playerSlots.endTurn(seatOf(color));
    platform::logMessage("Ending turn for " + std::string(chesswright::string(color)) + " player",
                         platform::LogCategory::statistics);
}

ChessGameSummary ChessGame::summarise(ChessEndType endType) {
    // Also records the end in statistics_, so creationData taken afterwards includes it. This copy
    // has to come before endType is moved into the summary.
    statistics_.gameResult = endType;
    ChessGameSummary summary;
    summary.endType = std::move(endType);
    // Adds the clocks of both sides: 40 seconds for white and 50 for black make a match of 90.
    summary.duration = statistics_.whiteDurationClock.duration + statistics_.blackDurationClock.duration;
    summary.moveCount = statistics_.moveCount();
    summary.promotionCount = static_cast<std::int64_t>(statistics_.promotions.size());
    summary.capturedPieceCount = static_cast<std::int64_t>(statistics_.capturedPieces.size());
    return summary;
}

void ChessGame::save() {
    // The save service is optional; without one the match runs on and nothing is stored.
    if (deps_.gameSaveService)
        deps_.gameSaveService->save();
}

} // namespace chess
