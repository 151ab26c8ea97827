/*
 * Drives the feedback service from a small state: lit squares, the held piece's origin, the
 * focused square and the checking squares. The setters store their part and then call
 * showMoveFeedback or showWarnings, which compare it with what was last shown and touch the
 * service only on a difference. Tiles, markers and colliders are parallel lists built once in the
 * constructor.
 */
#include "games/chess/visuals/ChessSquareMarkers.hpp"

#include "games/chess/visuals/ChessSelectableTile.hpp"

#include "games/chess/visuals/ChessBoardGeometry.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "host/scene/Scene.hpp"
#include "runner/tableservices/HoveredPlace.hpp"

#include <algorithm>
#include <unordered_set>

namespace chess {

namespace {

using chesswright::BoardLocation;

std::unordered_set<std::int64_t> idsOf(const std::vector<BoardLocation>& squares) {
    std::unordered_set<std::int64_t> ids;
    for (const auto& square : squares)
        ids.insert(square.index);
    return ids;
}

std::shared_ptr<platform::AnyFeedbackService>
orStandIn(std::shared_ptr<platform::AnyFeedbackService> feedback) {
    if (feedback)
        return feedback;
    return std::make_shared<platform::QFFeedbackService>(std::make_shared<const platform::BasicUiAssets>());
}

} // namespace

ChessSquareMarkers::ChessSquareMarkers(std::shared_ptr<platform::AnyFeedbackService> feedback,
                                       host::Entity& root)
    : feedback_(orStandIn(std::move(feedback))), root_(&root) {
    // The lists are filled in the order of BoardLocation::all(), which must be index order,
    // because litMarkers looks a marker up by square.index.
    for (const auto& square : BoardLocation::all()) {
        auto tile = ChessSelectableTile::make(square);
        tile->setPosition(geometry::squareCentre(square));
        platform::QFFeedback marker = feedback_->createFeedback(square.index, {0.0f, 0.0f, 0.0f});
        std::vector<std::shared_ptr<host::Entity>> colliders;
        // Only looks with a collision component can be hit by the pointer, so only those are kept
        // as colliders.
        for (const auto& look : marker.models) {
            if (look->has<host::CollisionComponent>())
                colliders.push_back(look);
        }
        tile->addChild(marker.entity);
        root.addChild(tile);
        tiles_.push_back(tile);
        markers_.push_back(marker.entity);
        colliders_.push_back(std::move(colliders));
    }
}

void ChessSquareMarkers::light(std::vector<BoardLocation> squares) {
    litSquares_ = std::move(squares);
    hoveredSquare_.reset();
    showMoveFeedback();
}

void ChessSquareMarkers::clear() {
    litSquares_.clear();
    hoveredSquare_.reset();
    showMoveFeedback();
}

bool ChessSquareMarkers::isLit(BoardLocation square) const {
    return std::find(litSquares_.begin(), litSquares_.end(), square) != litSquares_.end();
}

// Looks one parent up and no further, so an entity nested deeper inside a look belongs to no
// square.
std::optional<BoardLocation> ChessSquareMarkers::squareOf(const host::Entity& tileOrMarker) const {
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        if (tiles_[i].get() == &tileOrMarker || markers_[i].get() == &tileOrMarker ||
            tileOrMarker.parent() == markers_[i].get())
            return tiles_[i]->boardLocation;
    }
    return std::nullopt;
}

std::optional<BoardLocation> ChessSquareMarkers::litSquareOf(const host::Entity& tileOrMarker) const {
    const auto square = squareOf(tileOrMarker);
    return square && isLit(*square) ? square : std::nullopt;
}

std::vector<std::shared_ptr<host::Entity>> ChessSquareMarkers::litMarkers() const {
    std::vector<std::shared_ptr<host::Entity>> lit;
    for (const auto& square : litSquares_)
        lit.push_back(markers_[static_cast<std::size_t>(square.index)]);
    return lit;
}

// Events for squares that are not lit are ignored.
void ChessSquareMarkers::markerHovered(const host::Entity& marker, bool hovered) {
    const auto square = litSquareOf(marker);
    if (square)
        runner::noteHover(hoveredSquare_, *square, hovered);
}

// With e3 and e4 lit for a pawn from e2, target e4 focuses e4, while target e5 falls back to e2.
// Without an origin there is no focus, whatever the target.
void ChessSquareMarkers::showHeld(std::optional<BoardLocation> origin, std::optional<BoardLocation> target) {
    origin_ = origin;
    focus_.reset();
    if (origin)
        focus_ = target && isLit(*target) ? *target : *origin;
    showMoveFeedback();
}

void ChessSquareMarkers::showCheck(const std::vector<BoardLocation>& checkingSquares) {
    checkingSquares_ = checkingSquares;
    showWarnings();
}

void ChessSquareMarkers::showMoveFeedback() {
    host::Scene* scene = root_->scene();
    // Shown once per change (the table asks every frame).
    Shown now{litSquares_, origin_, focus_, scene};
    // Outside a scene shown_ is left as it was, so the first call made within one still brings the
    // markers up to date. The scene is part of the comparison, so moving the board to another
    // scene shows everything again.
    if (!scene || now == shown_)
        return;
    shown_ = std::move(now);
    feedback_->hideAvailableAndCancel(*scene);
    feedback_->showAvailableAndCancel(*scene, idsOf(litSquares_),
                                      origin_ ? idsOf({*origin_}) : std::unordered_set<std::int64_t>{});
    // The old focus is unhovered before the new one is hovered, which leaves one marker hovered at
    // most; lastFocus_ remembers which that is.
    if (lastFocus_ && lastFocus_ != focus_) {
        feedback_->setHovered(false, *scene, idsOf({*lastFocus_}));
        lastFocus_.reset();
    }
    if (focus_) {
        feedback_->setHovered(true, *scene, idsOf({*focus_}));
        lastFocus_ = focus_;
    }
}

void ChessSquareMarkers::showWarnings() {
    host::Scene* scene = root_->scene();
    // Compared apart from the move feedback, so lighting squares does not disturb the warnings. As
    // there, nothing is recorded without a scene.
    if (!scene || (checkingSquares_ == warned_ && scene == warnedIn_))
        return;
    warned_ = checkingSquares_;
    warnedIn_ = scene;
    feedback_->hideWarnings(*scene);
    if (!checkingSquares_.empty())
        feedback_->showWarnings(*scene, idsOf(checkingSquares_));
}

} // namespace chess
