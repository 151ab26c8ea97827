/*
 * Carries out moves for a player driven from outside. An ordinary move or a castling changes the
 * board and is reported to the delegate at once, which passes the turn. A pawn on its far rank
 * instead parks the move in pending_ and asks the game's observer for a piece; the answer comes
 * back through a callback, completes the parked operations and only then reports them. Until then
 * the player can neither move nor castle.
 */
#include "games/chesswright/Human.hpp"

#include "games/chesswright/EngineLog.hpp"
#include "games/chesswright/Game.hpp"

#include <algorithm>

namespace chesswright {

const std::vector<PieceType>& Human::possiblePromotions() {
    static const std::vector<PieceType> types = {PieceType::queen, PieceType::knight, PieceType::rook,
                                                 PieceType::bishop};
    return types;
}

std::shared_ptr<Human> Human::initWithDictionary(const Dictionary& dictionary) {
    // A missing or unknown colour gives null, although the constructor itself accepts a player
    // without one.
    auto raw = dictionary::text(dictionary, "color");
    auto color = raw ? colorFromRawValue(*raw) : std::nullopt;
    if (!color) {
        return nullptr;
    }
    return std::make_shared<Human>(*color);
}

Dictionary Human::dictionaryRepresentation() const {
    Dictionary dictionary = Dictionary::object();
    if (color) {
        dictionary["color"] = std::string(rawValue(*color));
    }
    return dictionary;
}

bool Human::isEqual(const Player& other) const {
    const auto* human = dynamic_cast<const Human*>(&other);
    // Only type and colour count; a pending promotion does not make two players differ.
    return human != nullptr && typeid(other) == typeid(Human) && human->color == color;
}

void Human::movePiece(BoardLocation from, BoardLocation to) {
    using Code = MoveError::Code;
    auto owner = game.lock();
    if (!owner) {
        return;
    }
    if (!(owner->state == Game::State::inProgress())) {
        throw MoveError(Code::gameIsNotInProgress);
    }
    // While its promotion is unanswered the player's move is not over.
    if (owner->currentPlayer.get() != this || pending_) {
        throw MoveError(Code::notThisPlayersTurn);
    }
    // The result is not looked at: a refused move leaves by exception, before the board is
    // touched.
    canMovePiece(from, to);
    std::vector<BoardOperation> operations = owner->board.movePiece(from, to);
    if (promotePawnIfNeeded(operations)) {
        return;
    }
    if (auto receiver = delegate.lock()) {
        receiver->playerDidMakeMove(*this, operations);
    }
}

bool Human::performCastleMove(CastleSide side) {
    auto owner = game.lock();
    // Castling reports a refusal as false where movePiece throws, and an unanswered promotion
    // blocks it too.
    if (!owner || owner->currentPlayer.get() != this || !color || pending_) {
        return false;
    }
    if (!owner->board.canColorCastle(*color, side)) {
        return false;
    }
    std::vector<BoardOperation> operations = owner->board.performCastle(*color, side);
    if (auto receiver = delegate.lock()) {
        receiver->playerDidMakeMove(*this, operations);
    }
    return true;
}

bool Human::promotePawnIfNeeded() {
    // Passes no operations, which the overload takes as asking again rather than as a new move.
    return promotePawnIfNeeded({});
}

// The pawn to promote is the first of this colour on its far rank. Asked again for the pawn it
// already waits for, the pending move keeps its changes.
bool Human::promotePawnIfNeeded(std::vector<BoardOperation> operations) {
    auto owner = game.lock();
    if (!owner || !color) {
        return false;
    }
    auto promotable = owner->board.getLocationsOfPromotablePawns(*color);
    if (promotable.empty()) {
        return false;
    }
    const BoardLocation location = promotable.front();
    if (pending_ && pending_->location == location && operations.empty()) {
        operations = std::move(pending_->operations);
    }
    // Each question gets a fresh serial, which makes earlier callbacks stale: if question 1 is
    // repeated as question 2, an answer to 1 is ignored and only 2 counts.
    const std::uint64_t serial = nextSerial_++;
    // Stored before the observer is asked, so an answer given from inside the call already finds
    // its promotion.
    pending_ = PendingPromotion{location, std::move(operations), serial};
    auto observer = owner->delegate.lock();
    if (!observer) {
        return true; // nobody to ask: the pawn stays and the turn does not pass
    }
    // The callback holds the player weakly, so an observer that keeps it does not keep the player
    // alive; an answer after the player is gone does nothing.
    std::weak_ptr<Human> weakSelf = std::static_pointer_cast<Human>(shared_from_this());
    observer->promotedTypeForPawn(location, std::static_pointer_cast<Human>(shared_from_this()),
                                  possiblePromotions(), [weakSelf, serial](PieceType type) {
                                      if (auto self = weakSelf.lock()) {
                                          self->answerPromotion(serial, type);
                                      }
                                  });
    return true;
}

// Accepts one answer per question, and only a piece the pawn may become.
void Human::answerPromotion(std::uint64_t serial, PieceType type) {
    auto owner = game.lock();
    if (!owner) {
        return;
    }
    if (!pending_ || pending_->serial != serial) {
        engineLog("Ignoring a promotion answer: no such promotion is pending");
        return;
    }
    const auto& allowed = possiblePromotions();
    // A refused piece leaves pending_ in place, so the same callback can still be used with a
    // valid choice.
    if (std::find(allowed.begin(), allowed.end(), type) == allowed.end()) {
        engineLog("Ignoring a promotion to a piece a pawn cannot become");
        return;
    }
    PendingPromotion promotion = std::move(*pending_);
    // Moving out of an optional does not empty it. The reset also has to precede the report below,
    // since pending_ would otherwise block this player's next move.
    pending_.reset();
    const Piece* pawn = owner->board.pieceAt(promotion.location);
    if (pawn == nullptr || pawn->type != PieceType::pawn || !color || pawn->color != *color) {
        engineLog("Ignoring a promotion answer: the pawn is no longer there");
        return;
    }
    // The new piece keeps the pawn's tag, so it can still be matched to the piece that moved.
    Piece promoted(type, pawn->color, pawn->tag);
    owner->board.setPiece(promoted, promotion.location);
    std::vector<BoardOperation> operations = std::move(promotion.operations);
    // The transform goes last, after the operations that brought the pawn there. For a restored
    // position it is the only one.
    operations.push_back(
        BoardOperation::transform(*owner->board.pieceAt(promotion.location), promotion.location));
    if (auto receiver = delegate.lock()) {
        receiver->playerDidMakeMove(*this, operations);
    }
}

} // namespace chesswright
