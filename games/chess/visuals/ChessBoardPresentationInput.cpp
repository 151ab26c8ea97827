#include "games/chess/visuals/ChessBoardPresentation.hpp"

#include "games/chess/visuals/ChessBoardGeometry.hpp"

#include "platform/entities/ScalerComponent.hpp"
#include "platform/foundation/Logging.hpp"

#include <algorithm>
#include <variant>

// The local player's hands on the table. A piece that may move lifts and glows under the
// pointer; it is dragged onto a square, or clicked and then a lit square. A drop only asks the
// listener, and the piece waits where it was let go until the move comes back; a drop off the
// board or on an unlit square returns it. While a piece is held, its square carries the cancel
// marker and the square it would go to now is lit brighter; the hint then asks for a square.
// A piece another device's player carries follows here and pushes its neighbours as a local one
// does; let go over a square it may reach, it waits there for its move, anywhere else it goes
// back to its square, and it is put back at once when its player leaves.

namespace chess {

namespace {

using chesswright::BoardLocation;

constexpr float liftHeight = 0.008f;

} // namespace

bool ChessBoardPresentation::hovers(const host::Entity& piece) const {
    auto tag = tagOf(piece);
    auto listener = listener_.lock();
    // A piece with no square to go to is not offered at all.
    return tag && listener && isIdle() && !grab_.pickedUpTag() && !awaitingMove_ &&
           listener->canPickUp(*pieces_.at(*tag).square()) &&
           !listener->legalTargets(*pieces_.at(*tag).square()).empty();
}

void ChessBoardPresentation::setHovered(const host::Entity& piece, bool hovered) {
    auto tag = tagOf(piece);
    if (!tag)
        return;
    if (hovered)
        grab_.hoveredPiece = tag;
    else if (grab_.hoveredPiece == tag)
        grab_.hoveredPiece.reset();
    if (grab_.heldTag() == tag)
        return;
    const bool lift = hovered && hovers(piece);
    setLifted(pieces_.at(*tag).entity, lift);
    requestHighlight(pieces_.at(*tag).entity, lift ? ChessPieceUIComponent::HighlightState::hover
                                                   : ChessPieceUIComponent::HighlightState::none);
    if (lift)
        play(assets_.hoverSound, *pieces_.at(*tag).entity);
}

void ChessBoardPresentation::setLifted(const std::shared_ptr<host::Entity>& entity, bool lifted) {
    auto tag = tagOf(*entity);
    if (!tag)
        return;
    host::Vec3 rest = geometry::squareCentre(*pieces_.at(*tag).square());
    if (lifted)
        rest.y += liftHeight;
    offsets_->cancelReturn(*entity);
    entity->setPosition(rest, root_.get());
    // It grows to its lifted size, or back, over its scaler's tenth of a second.
    if (auto* scaler = entity->get<platform::ScalerComponent>())
        scaler->big = lifted;
}

bool ChessBoardPresentation::picksUp(const host::Entity& piece) const {
    return hovers(piece) || (grab_.selectedTag() && tagOf(piece) == grab_.selectedTag());
}

void ChessBoardPresentation::pickedUp(const host::Entity& piece) {
    auto tag = tagOf(piece);
    if (!tag)
        return;
    // A piece selected before is only lowered; one carried before (a second pointer) goes back
    // without playing anything.
    grab_.transition(ChessGrabState::PickedUpPiece{*tag, *pieces_.at(*tag).square()},
                     [this](const ChessGrabState::State& previous) {
                         const auto previousTag = heldTagOf(previous);
                         if (!previousTag || !pieces_.count(*previousTag))
                             return;
                         if (std::holds_alternative<ChessGrabState::SelectedPiece>(previous))
                             lower(*previousTag);
                         else
                             pickupCancelled(*pieces_.at(*previousTag).entity);
                     });
    auto entity = pieces_.at(*tag).entity;
    offsets_->cancelReturn(*entity);
    setPieceState(entity, ChessPieceComponent::State::moving);
    requestHighlight(entity, ChessPieceUIComponent::HighlightState::grabbed);
    lightTargets(*tag);
    playPieceSound(*entity, &ChessPieceComponent::audioGroupGrab);
    remoteDrags_.takeOwnership(*tag);
}

void ChessBoardPresentation::dropped(const host::Entity& piece) {
    auto tag = tagOf(piece);
    if (!tag)
        return;
    if (grab_.pickedUpTag() != tag) {
        // Taken from the hand meanwhile (the match ended): it goes back onto its square.
        if (!grab_.heldTag() && awaitingMove_ != tag)
            lower(*tag);
        return;
    }
    grab_.moveHeldPieceTo(piece.position(root_.get()), putDownAction());
}

// A cancel (the coordinator's, or a new board while the piece is carried) never plays a move:
// the piece goes back to its square.
void ChessBoardPresentation::pickupCancelled(const host::Entity& piece) {
    auto tag = tagOf(piece);
    if (!tag)
        return;
    if (grab_.pickedUpTag() == tag) {
        grab_.clear();
        remoteDrags_.releaseOwnership();
    }
    clearTargets();
    offsets_->releaseAll(&piece);
    requestHighlight(pieces_.at(*tag).entity, ChessPieceUIComponent::HighlightState::none);
    queueReturn(*tag);
}

void ChessBoardPresentation::pressed(const host::Entity& piece) {
    auto tag = tagOf(piece);
    if (!tag)
        return;
    const BoardLocation square = *pieces_.at(*tag).square();
    const auto selected = grab_.selectedTag();
    if (selected && selected != tag && squares_->isLit(square)) {
        grab_.moveHeldPieceTo(geometry::squareCentre(square), putDownAction());
        return;
    }
    deselect();
    if (selected == tag || !hovers(piece))
        return;
    grab_.replaceHeldPiece(ChessGrabState::SelectedPiece{*tag, square}, putDownAction(),
                           [this](int held) { return whereItStands(held); });
    setLifted(pieces_.at(*tag).entity, true);
    setPieceState(pieces_.at(*tag).entity, ChessPieceComponent::State::moving);
    // Taken in hand by a tap as by a drag: heard alike.
    playPieceSound(*pieces_.at(*tag).entity, &ChessPieceComponent::audioGroupGrab);
    requestHighlight(pieces_.at(*tag).entity, ChessPieceUIComponent::HighlightState::grabbed);
    lightTargets(*tag);
}

void ChessBoardPresentation::markerClicked(const host::Entity& marker) {
    if (const auto square = squares_->squareOf(marker); square && grab_.selectedTag())
        grab_.moveHeldPieceTo(geometry::squareCentre(*square), putDownAction());
}

void ChessBoardPresentation::deselect() {
    if (grab_.selectedTag())
        grab_.releaseHeldPiece(putDownAction(), [this](int held) { return whereItStands(held); });
    clearTargets();
}

ChessGrabState::PutDown ChessBoardPresentation::putDownAction() {
    return [this](const ChessGrabState::State& held, const host::Vec3& at) {
        putDown(held, at);
    };
}

std::optional<int> ChessBoardPresentation::heldTagOf(const ChessGrabState::State& state) {
    if (const auto* selected = std::get_if<ChessGrabState::SelectedPiece>(&state))
        return selected->tag;
    if (const auto* picked = std::get_if<ChessGrabState::PickedUpPiece>(&state))
        return picked->tag;
    return std::nullopt;
}

host::Vec3 ChessBoardPresentation::whereItStands(int tag) const {
    auto it = pieces_.find(tag);
    return it == pieces_.end() ? host::Vec3(0.0f) : it->second.entity->position(root_.get());
}

// A point on a square the piece may go to plays the move (the piece waits where it is until the
// move comes back); any other point puts it back: a carried piece returns to its square, a
// selected one is lowered onto it.
void ChessBoardPresentation::putDown(const ChessGrabState::State& held, const host::Vec3& at) {
    const auto tag = heldTagOf(held);
    if (!tag || !pieces_.count(*tag) || !pieces_.at(*tag).square())
        return;
    const bool carried = std::holds_alternative<ChessGrabState::PickedUpPiece>(held);
    auto entity = pieces_.at(*tag).entity;
    const BoardLocation from = *pieces_.at(*tag).square();
    clearTargets();
    if (carried)
        offsets_->releaseAll(entity.get());
    const auto over = geometry::squareAt(at);
    auto listener = listener_.lock();
    const auto targets = listener ? listener->legalTargets(from) : std::vector<BoardLocation>{};
    if (over && *over != from && std::find(targets.begin(), targets.end(), *over) != targets.end()) {
        requestHighlight(entity, ChessPieceUIComponent::HighlightState::none);
        awaitingMove_ = tag;
        // The move leaves before the other devices hear that the piece was let go.
        listener->pieceDropped(from, *over, entity->transform(root_.get()));
        remoteDrags_.releaseOwnership();
        return;
    }
    if (!carried) {
        lower(*tag);
        return;
    }
    requestHighlight(entity, ChessPieceUIComponent::HighlightState::none);
    if (over != from) {
        queueReturn(*tag);
    } else {
        // Let go on its own square: it is set back onto it at once (ChessPieceSystem).
        offsets_->cancelReturn(*entity);
        standAtRestSize(*entity);
        setPieceState(entity, ChessPieceComponent::State::unsnapped);
        platform::logGameMessage("Dropping at the same position as pickup = cancel",
                                 platform::SessionType::chess);
        playPieceSound(*entity, &ChessPieceComponent::audioGroupPlace);
        if (listener)
            listener->pieceReturned(*tag);
        else
            platform::logMessage("ChessNetwork has already been deallocated.", platform::LogCategory::spam);
    }
    remoteDrags_.releaseOwnership();
}

void ChessBoardPresentation::lower(int tag) {
    auto it = pieces_.find(tag);
    if (it == pieces_.end() || !it->second.square())
        return;
    setLifted(it->second.entity, false);
    requestHighlight(it->second.entity, ChessPieceUIComponent::HighlightState::none);
}

void ChessBoardPresentation::lightTargets(int tag) {
    clearTargets();
    if (auto listener = listener_.lock())
        squares_->light(listener->legalTargets(*pieces_.at(tag).square()));
}

// The held piece's square carries the cancel marker; the square it would go to now is lit: the
// one under the carried piece, or the lit marker under the pointer, when the piece may go there,
// else its own square.
void ChessBoardPresentation::updateMoveFeedback() {
    std::optional<BoardLocation> origin;
    if (const auto* selected = std::get_if<ChessGrabState::SelectedPiece>(&grab_.state())) {
        origin = selected->origin;
        grab_.hoveredTile = squares_->hoveredSquare();
    } else if (const auto* picked = std::get_if<ChessGrabState::PickedUpPiece>(&grab_.state())) {
        origin = picked->origin;
        auto carried = pieceEntity(picked->tag);
        grab_.hoveredTile = carried ? geometry::squareAt(carried->position(root_.get())) : std::nullopt;
    } else {
        grab_.hoveredTile.reset();
    }
    if (grab_.hoveredTile && !squares_->isLit(*grab_.hoveredTile))
        grab_.hoveredTile.reset();
    squares_->showHeld(origin, grab_.hoveredTile);
}

void ChessBoardPresentation::remoteTaken(const std::vector<std::int64_t>& ids) {
    for (const std::int64_t id : ids) {
        const int tag = static_cast<int>(id);
        if (!remoteDrags_.follows(tag))
            continue;
        remoteDrags_.carriedElsewhere(tag);
        offsets_->cancelReturn(*pieces_.at(tag).entity);
        requestHighlight(pieces_.at(tag).entity, ChessPieceUIComponent::HighlightState::grabbed);
    }
}

// Let go over a square the piece may move to, it waits there for its move (which the other
// device sent); let go anywhere else it glides back to its square. Dropped by a player who left,
// it is put back at once.
void ChessBoardPresentation::remoteReleased(const std::vector<std::int64_t>& ids, bool cancelled) {
    for (const std::int64_t id : ids) {
        const int tag = static_cast<int>(id);
        if (!remoteDrags_.releasedElsewhere(tag))
            continue;
        auto entity = pieceEntity(tag);
        const auto square = squareOf(tag);
        if (!entity || !square)
            continue;
        offsets_->releaseAll(entity.get());
        requestHighlight(entity, ChessPieceUIComponent::HighlightState::none);
        standAtRestSize(*entity);
        if (cancelled) {
            entity->setPosition(geometry::squareCentre(*square), root_.get());
            continue;
        }
        const auto over = geometry::squareAt(entity->position(root_.get()));
        auto listener = listener_.lock();
        const auto targets = listener ? listener->targetsOfSideToMove(*square) : std::vector<BoardLocation>{};
        if (!over || std::find(targets.begin(), targets.end(), *over) == targets.end())
            queueReturn(tag);
    }
}

} // namespace chess
