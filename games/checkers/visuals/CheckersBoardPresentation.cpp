/*
 * Builds the 3D table under the game root and keeps it in step with the rules' state, the turn's
 * highlights and the player's input. Input arrives as entities; squareOf turns them into squares,
 * and the weakly held listener decides what they mean. The answers come back through showState,
 * showHighlights and the scripts' play methods. Two lookups carry this: pieceOnSquare_ says which
 * piece a square holds, and heldSquare_ and hoveredSquare_ describe the carry and hover.
 * refreshGlows only sets glow targets and heights; tick then moves the shown glows towards those
 * targets frame by frame, and secondsUntilDue asks for frames until they arrive.
 */
#include "games/checkers/visuals/CheckersBoardPresentation.hpp"

#include "games/checkers/visuals/CheckersBoardGeometry.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/ShapeResource.hpp"
#include "platform/foundation/EarliestDue.hpp"
#include "platform/foundation/FatalError.hpp"
#include "runner/tableservices/HoveredPlace.hpp"
#include "runner/tableservices/PieceShadows.hpp"

#include <glm/geometric.hpp>

#include <algorithm>

namespace checkers {

namespace {

constexpr double warningSeconds = 0.7;

using geometry::squareIndex;

bool contains(const std::vector<CheckersPosition>& squares, const CheckersPosition& square) {
    return std::find(squares.begin(), squares.end(), square) != squares.end();
}

// Searches depth first, an entity before its children, and passes over model entities that have no
// model set. The pointer is not owning: it lasts as long as the tree it was found in.
const host::ModelEntity* firstModel(const host::Entity& entity) {
    if (entity.isModelEntity() && static_cast<const host::ModelEntity&>(entity).model())
        return &static_cast<const host::ModelEntity&>(entity);
    for (const auto& child : entity.children()) {
        if (const auto* found = firstModel(*child))
            return found;
    }
    return nullptr;
}

// The convex hull of the piece's own mesh, in its root's space: what a press or a hover hits.
std::shared_ptr<const host::ShapeResource> pieceShape(const host::Entity& root) {
    const host::ModelEntity* model = firstModel(root);
    if (!model || !model->model()->mesh)
        platform::fatalError("can not create mesh from loaded piece");
    // The mesh's corners are in the model's own space, while the collision shape sits on the
    // piece's root. Carrying them over keeps the hull on the visible piece when the model is
    // offset, turned or scaled below the root.
    const host::Mat4 toRoot = model->transformMatrix(&root);
    // Each corner once: a mesh repeats its positions for every face's normals.
    std::vector<host::Vec3> points;
    for (const host::Vec3& p : model->model()->mesh->data().positions) {
        const host::Vec3 q(toRoot * host::Vec4(p, 1.0f));
        // Corners closer than 0.01 mm count as one. The check is quadratic in the number of
        // corners, which is bearable because the constructor runs it once for each colour.
        if (std::none_of(points.begin(), points.end(),
                         [&](const host::Vec3& r) { return glm::distance(q, r) < 1e-5f; }))
            points.push_back(q);
    }
    if (auto hull = host::ShapeResource::generateConvex(points))
        return hull;
    // A mesh that spans no volume (a flat stand-in) is pressed by its box.
    return host::ShapeResource::generateBox(
        {2 * geometry::pieceRadius, geometry::pieceDepth, 2 * geometry::pieceRadius});
}

} // namespace

// positions_ is built from assets_, the member, because the parameter has been moved from by then.
// This relies on the header declaring assets_ before positions_, since members are initialised in
// the order of declaration.
CheckersBoardPresentation::CheckersBoardPresentation(CheckersAssetManifest assets,
                                                     std::shared_ptr<host::Entity> gameRoot,
                                                     CheckersBoardServices services)
    : assets_(std::move(assets)), positions_(CheckersVisualPositionProvider::from(assets_)),
      gameRoot_(std::move(gameRoot)), services_(std::move(services)) {
    gameRoot_->addChild(assets_.board.entity->clone(true));
    auto shadow = assets_.boardAmbientOcclusion.entity->clone(true);
    shadow->setName("Checkers Board AO");
    shadow->setScale(glm::vec3(0.93f));
    gameRoot_->addChild(shadow);
    // Needed before the loop over the pieces, which hands this plane to castRoundShadow for each
    // of them.
    shadowPlane_ = runner::addShadowPlane(*gameRoot_, "Checkers/AmbientOcclutionPlane", 0.0405f);
    offsetRoot_->setPosition({0.0f, -0.2f, 0.0f});
    gameRoot_->addChild(offsetRoot_);

    // Row by row, so a tile's index equals squareIndex of its square: tile 19 is x = 3, y = 2.
    for (std::int64_t y = 0; y < 8; ++y) {
        for (std::int64_t x = 0; x < 8; ++x) {
            tiles_.emplace_back(CheckersPosition{x, y}, *assets_.selectedTile.entity,
                                *assets_.selectedTile.entity, *assets_.selectedHighlightedTile.entity);
            gameRoot_->addChild(tiles_.back().entity());
            if (services_.listen)
                services_.listen(tiles_.back().entity());
        }
    }
    std::shared_ptr<const host::ShapeResource> blackShape, whiteShape;
    for (int i = 0; i < checkersPieceIdCount; ++i) {
        // Black's men are the first twelve identities.
        const bool black = i < 12;
        auto root = host::Entity::make(std::string(black ? "Checkers Red Piece " : "Checkers White Piece ") +
                                       std::string(caseName(pieceId(i))));
        root->addChild((black ? assets_.blackPiece.entity : assets_.whitePiece.entity)->clone(true));
        // One hull for each colour's model, shared by its pieces.
        auto& shape = black ? blackShape : whiteShape;
        // The model has to be attached to the root first, because pieceShape looks for the mesh
        // among the root's children.
        if (!shape)
            shape = pieceShape(*root);
        root->set(host::CollisionComponent{{shape}, {}, false});
        gameRoot_->addChild(root);
        runner::castRoundShadow(services_, root, 0.01425f, shadowPlane_, 0.35, 0.35);
        if (services_.listen)
            services_.listen(root);
        // Known to the synchroniser by its identity's number, 0 to 23.
        pieces_[static_cast<std::size_t>(i)] = {root, pieceId(i),
                                                std::make_shared<CheckersPieceSyncProxy>(root)};
        if (services_.pickupSynchronizer)
            services_.pickupSynchronizer->enableSynchronization(
                i, pieces_[static_cast<std::size_t>(i)].pickupSyncProxy);
    }
    if (services_.pickupSynchronizer) {
        // Held here alone: the synchroniser holds its listener weakly.
        syncListener_ = std::make_shared<CheckersPieceSyncListener>([this] { remoteDragEnded(); });
        services_.pickupSynchronizer->setListener(syncListener_);
    }
    // One glow serves all warnings; it stays hidden until warnAt places it.
    warningGlow_ = assets_.warningTile.entity->clone(true);
    warningGlow_->setName("Checkers Warning Glow");
    warningGlow_->setEnabled(false);
    gameRoot_->addChild(warningGlow_);

    if (services_.pointOfInterest) {
        // The board's corners, the places of captured pieces at its sides and the seats' hint
        // boxes beyond its near and far edges.
        const float w = 8 * geometry::squareSize, side = 0.34f, front = geometry::hintBoxDistance + 0.06f;
        // With w = 0.4 the corners lie 0.2 from the centre, and front comes to 0.33 + 0.06 = 0.39.
        // The direction (0, 5, 1) is steep, leaning towards positive z, the side opposite black's
        // men.
        services_.pointOfInterest->setPointOfInterest(runner::PointOfInterest(
            {{-w / 2, 0.04f, -w / 2},
             {w / 2, 0.04f, -w / 2},
             {-w / 2, 0.04f, w / 2},
             {w / 2, 0.04f, w / 2},
             {-side, 0.0f, -w / 2},
             {side, 0.0f, w / 2},
             {0.0f, 0.0f, front},
             {0.0f, 0.0f, -front}},
            runner::PointOfInterest::Priority::game, glm::normalize(glm::vec3(0.0f, 5.0f, 1.0f)), 0.0f,
            runner::PointOfInterest::Perspective::normal,
            runner::PointOfInterest::Focus::point({0.0f, 0.08f, 0.0f})));
    }
}

// MARK: - Pieces

glm::vec3 CheckersBoardPresentation::restingPosition(const CheckersPiecePosition& position) const {
    return positions_.pieceTransform(position).position;
}

glm::quat CheckersBoardPresentation::restingOrientation(const CheckersPiecePosition& position) const {
    return positions_.pieceTransform(position).orientation;
}

// Restores scale and visibility as well as place, because playStart shrinks and hides the pieces.
// A state shown in the middle of an opening would otherwise leave some of them tiny or invisible.
void CheckersBoardPresentation::placeAtRest(CheckersPieceId id, const CheckersPiecePosition& position) {
    const auto& entity = piece(id);
    entity->setPosition(restingPosition(position));
    entity->setOrientation(restingOrientation(position));
    entity->setScale(glm::vec3(1.0f));
    entity->setEnabled(true);
}

// Puts the pieces at rest at once, without animation, and rebuilds both lookups. Glides and a
// carry are forgotten first, so that neither goes on from the old state.
void CheckersBoardPresentation::showState(const CheckersGameState& state) {
    returning_.clear();
    heldSquare_.reset();
    pieceOnSquare_.fill(std::nullopt);
    for (const CheckersPiecePosition& position : state.piecePositions()) {
        placeAtRest(position.piece().id, position);
        // A captured piece is placed as well but gets no square, so squareOf finds nothing for it
        // and it takes no input. restOnSquare_ is not cleared: entries of empty squares are stale
        // and must be read only for a square known to hold a piece.
        if (const auto* onBoard = std::get_if<CheckersPiecePosition::Board>(&position.value)) {
            pieceOnSquare_[squareIndex(onBoard->position)] = onBoard->piece.id;
            restOnSquare_[squareIndex(onBoard->position)] = positions_.pieceTransform(position);
        }
    }
}

// MARK: - Glows and hints

void CheckersBoardPresentation::showHighlights(const CheckersTurnHighlights& highlights) {
    // Taken before the assignment, so the fade-out starts when the highlights go from lit to
    // empty. Passing empty highlights again does not start it over.
    const bool wasLit = !(highlights_ == CheckersTurnHighlights{});
    highlights_ = highlights;
    if (wasLit && highlights_ == CheckersTurnHighlights{})
        fadeElapsed_ = 0.0;
    refreshGlows();
}

// Lights the squares of the turn (the glows follow in `stepGlows`), and lifts the picked piece
// (and the hovered one) a little.
void CheckersBoardPresentation::refreshGlows() {
    glowTargets_.resize(tiles_.size());
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        auto& tile = tiles_[i];
        const CheckersPosition& square = tile.square();
        // An empty optional equals no square, so with nothing selected this is false for each
        // tile.
        const bool picked = highlights_.selected == square;
        // While a piece is picked only its targets glow; the other movable pieces dim.
        glowTargets_[i] = {contains(highlights_.pickable, square) && !highlights_.selected ? 1.0f : 0.0f,
                           picked || contains(highlights_.destinations, square) ? 1.0f : 0.0f};
        // Brightens the picked square, or a destination under the pointer or the carried piece.
        // Hovering a square that is no destination leaves its tile as it is.
        tile.setHovered(picked || (hoveredSquare_ == square && contains(highlights_.destinations, square)));
    }
    for (std::size_t i = 0; i < pieceOnSquare_.size(); ++i) {
        const auto id = pieceOnSquare_[i];
        if (!id)
            continue;
        const CheckersPosition square{static_cast<std::int64_t>(i % 8), static_cast<std::int64_t>(i / 8)};
        // The carried piece's height belongs to the carry; writing it here would pull the piece
        // down to the board.
        if (heldSquare_ == square)
            continue;
        const bool lifted = highlights_.selected == square ||
                            (hoveredSquare_ == square && contains(highlights_.pickable, square));
        glm::vec3 position = piece(*id)->position();
        // Sets the height outright instead of adding to it, so repeated calls do not pile up:
        // 0.0447625 at rest, 0.0527625 when lifted. x and z stay as they are.
        position.y = geometry::pieceHeight + (lifted ? geometry::liftHeight : 0.0f);
        piece(*id)->setPosition(position);
    }
}

void CheckersBoardPresentation::followRemoteDrags(const std::vector<CheckersPosition>& squares) {
    followed_ = squares;
    // The other side's turn fades what is still lit over 0.5 s from now, and its pieces follow
    // from the start of that fade.
    if (!squares.empty() && highlights_ == CheckersTurnHighlights{})
        fadeElapsed_ = 0.0;
    if (!services_.pickupSynchronizer)
        return;
    // The new list replaces the previous one, so relaying is switched off for each piece before
    // the listed ones are switched on.
    for (const auto& piece : pieces_)
        piece.pickupSyncProxy->relaysIncoming = false;
    for (const CheckersPosition& square : squares) {
        // isOnBoard has to come first, because an off-board square would index outside the array.
        // Such squares and empty ones are skipped.
        if (square.isOnBoard() && pieceOnSquare_[squareIndex(square)])
            syncProxy(*pieceOnSquare_[squareIndex(square)])->relaysIncoming = true;
    }
}

void CheckersBoardPresentation::remoteDragEnded() {
    if (auto listener = listener_.lock())
        listener->remoteCarryEnded();
}

// Finds the piece through pieceOnSquare_, so it must be called while that lookup still shows the
// piece on the square it was carried from. No synchroniser, no square or an empty square means
// nothing is sent.
void CheckersBoardPresentation::requestOwnership(const std::optional<CheckersPosition>& square, bool start) {
    if (!services_.pickupSynchronizer || !square || !pieceOnSquare_[squareIndex(*square)])
        return;
    const std::vector<std::int64_t> ids{index(*pieceOnSquare_[squareIndex(*square)])};
    if (start)
        services_.pickupSynchronizer->requestStartOwnership(ids);
    else
        services_.pickupSynchronizer->requestStopOwnership(ids);
}

void CheckersBoardPresentation::warnAt(const CheckersPosition& square) {
    if (!square.isOnBoard())
        return;
    glm::vec3 position = geometry::squarePosition(square);
    // squarePosition answers at piece height; the glow belongs on the board's surface.
    position.y = geometry::tileHeight;
    warningGlow_->setPosition(position);
    // tick shrinks the glow as it runs out, so a new warning has to start again at full size. A
    // second warning during the first moves the same glow and restarts its time.
    warningGlow_->setScale(glm::vec3(1.0f));
    warningGlow_->setEnabled(true);
    warningLeft_ = warningSeconds;
}

void CheckersBoardPresentation::setHint(int seat, const CheckersHint& hint) {
    if (services_.hints)
        services_.hints->setHint(seat, hint);
}

// Works in two ways: with something lit, each glow moves a fixed step per call; with nothing lit,
// a ceiling sinks with elapsed time.
void CheckersBoardPresentation::stepGlows(double deltaTime) {
    if (glowsSettled())
        return;
    if (highlights_ == CheckersTurnHighlights{}) {
        fadeElapsed_ += deltaTime;
        // The ceiling falls from 1 to 0 in 0.5 s. After 0.25 s it is 0.5: a glow at 0.8 drops to
        // 0.5, one at 0.3 stays until the ceiling reaches it.
        const float level =
            static_cast<float>(std::clamp(1.0 - fadeElapsed_ / geometry::turnGlowFadeSeconds, 0.0, 1.0));
        for (auto& tile : tiles_) {
            tile.setPickupGlow(std::min(tile.pickupGlow(), level));
            tile.setDropGlow(std::min(tile.dropGlow(), level));
        }
        return;
    }
    // Clamping to the target makes the glow land exactly on it instead of swinging around it. From
    // 0 to 1 takes about ten calls, whatever the frame time.
    const auto towards = [](float value, float target) {
        return value < target ? std::min(value + geometry::glowStep, target)
                              : std::max(value - geometry::glowStep, target);
    };
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        tiles_[i].setPickupGlow(towards(tiles_[i].pickupGlow(), glowTargets_[i].x));
        tiles_[i].setDropGlow(towards(tiles_[i].dropGlow(), glowTargets_[i].y));
    }
}

// Compares exactly, which works because stepGlows ends on the target values themselves. Before the
// first refreshGlows there are no targets, and the glows count as settled.
bool CheckersBoardPresentation::glowsSettled() const {
    for (std::size_t i = 0; i < tiles_.size() && i < glowTargets_.size(); ++i) {
        if (tiles_[i].pickupGlow() != glowTargets_[i].x || tiles_[i].dropGlow() != glowTargets_[i].y)
            return false;
    }
    return true;
}

void CheckersBoardPresentation::tick(double deltaTime) {
    stepGlows(deltaTime);
    if (warningLeft_ > 0.0) {
        warningLeft_ -= deltaTime;
        warningGlow_->setEnabled(warningLeft_ > 0.0);
        // Full size for the first half of the 0.7 s, then shrinking evenly: with 0.175 s left the
        // scale is 0.5.
        warningGlow_->setScale(
            glm::vec3(static_cast<float>(std::clamp(warningLeft_ / warningSeconds * 2.0, 0.0, 1.0))));
    }
    returning_.step();
    if (services_.shadows)
        services_.shadows->tick(deltaTime);
}

void CheckersBoardPresentation::updateHintBoxes(double deltaTime) {
    if (services_.hints)
        services_.hints->tick(deltaTime);
}

// Unsettled glows count as due because they move only in tick; without them a fade could stop
// halfway when no other frame is asked for.
host::FrameDue CheckersBoardPresentation::secondsUntilDue() const {
    return platform::earliestDueOf(
        host::dueWhile(warningLeft_ > 0.0 || !returning_.empty() || !glowsSettled()), services_.shadows,
        services_.hints);
}

void CheckersBoardPresentation::tearDown() {
    // The synchroniser's listener first, then the camera's point of interest, then the pieces'
    // shadows and registrations.
    if (services_.pickupSynchronizer) {
        services_.pickupSynchronizer->removeListener();
        for (int i = 0; i < checkersPieceIdCount; ++i)
            services_.pickupSynchronizer->disableSynchronization(i);
    }
    if (services_.pointOfInterest)
        services_.pointOfInterest->removePointOfInterest();
    // Ends what the constructor registered, but leaves the entities under the game root.
    for (const auto& piece : pieces_) {
        if (services_.shadows)
            services_.shadows->removeEffects(piece.entity);
        if (services_.stopListening)
            services_.stopListening(piece.entity);
    }
    if (services_.stopListening) {
        for (const auto& tile : tiles_)
            services_.stopListening(tile.entity());
    }
}

// MARK: - Input

std::optional<CheckersPosition> CheckersBoardPresentation::squareOf(const host::Entity& entity) const {
    for (const auto& tile : tiles_) {
        if (tile.entity().get() == &entity)
            return tile.square();
    }
    for (std::size_t i = 0; i < pieceOnSquare_.size(); ++i) {
        if (pieceOnSquare_[i] && piece(*pieceOnSquare_[i]).get() == &entity)
            return CheckersPosition{static_cast<std::int64_t>(i % 8), static_cast<std::int64_t>(i / 8)};
    }
    return std::nullopt;
}

bool CheckersBoardPresentation::hovers(const host::Entity& entity) const {
    const auto square = squareOf(entity);
    const auto listener = listener_.lock();
    return square && listener && listener->acceptsSquare(*square);
}

void CheckersBoardPresentation::setHovered(const host::Entity& entity, bool hovered) {
    const auto square = squareOf(entity);
    if (!square)
        return;
    runner::noteHover(hoveredSquare_, *square, hovered);
    // hoveredSquare_ shows nothing by itself; this turns it into the tile's brightness and the
    // piece's lift.
    refreshGlows();
}

void CheckersBoardPresentation::pressed(const host::Entity& entity) {
    const auto square = squareOf(entity);
    // A press on a piece and one on the tile below it report the same square. The locked pointer
    // keeps the listener alive during the call.
    if (auto listener = listener_.lock(); square && listener)
        listener->squarePressed(*square);
}

// The tile under a piece maps to the same square, so the entity itself is compared: the piece can
// be carried, its tile can not.
bool CheckersBoardPresentation::picksUp(const host::Entity& entity) const {
    const auto square = squareOf(entity);
    const auto listener = listener_.lock();
    return square && listener && pieceOnSquare_[squareIndex(*square)] &&
           piece(*pieceOnSquare_[squareIndex(*square)]).get() == &entity && listener->acceptsPickup(*square);
}

void CheckersBoardPresentation::pickedUp(const host::Entity& entity) {
    heldSquare_ = squareOf(entity);
    // From here to the end of the carry, the hovered square means the one under the carried piece,
    // which heldMoved fills in.
    hoveredSquare_.reset();
    // The other devices follow the carried piece.
    requestOwnership(heldSquare_, true);
    if (auto listener = listener_.lock(); listener && heldSquare_)
        listener->piecePickedUp(*heldSquare_);
    // Comes after the listener's call, so that highlights it changes there are taken into account,
    // and after heldSquare_ is set, so that the carried piece is left alone.
    refreshGlows();
}

void CheckersBoardPresentation::heldMoved(const host::Entity& entity) {
    if (!heldSquare_)
        return;
    // The probe sits at 0.04 and the centres at 0.0447625, so the catch reaches about 0.0245
    // sideways. A piece at x = z = 0.03 is over square (4, 4), centred at 0.025; at x = z = 0.045
    // it is 0.028 away and over nothing.
    const auto under = geometry::dropSquareAt(entity.position());
    // Moves within one square need no new glows.
    if (under == hoveredSquare_)
        return;
    hoveredSquare_ = under;
    refreshGlows();
}

// Can be called with nothing held: it then sends nothing and answers nothing. The square is copied
// before the reset because the ownership request still needs it.
std::optional<CheckersPosition> CheckersBoardPresentation::letGo() {
    const auto from = heldSquare_;
    heldSquare_.reset();
    hoveredSquare_.reset();
    requestOwnership(from, false);
    return from;
}

void CheckersBoardPresentation::dropped(const host::Entity& entity) {
    // The carry ends even if the listener is gone. If playMove or playReset has already ended it,
    // there is no square here and the drop is ignored.
    const auto from = letGo();
    auto listener = listener_.lock();
    if (!from || !listener)
        return;
    // Looked up before the listener hears of the drop, since a move played from within
    // pieceDropped refills pieceOnSquare_. The reference points into pieces_, which keeps its
    // place.
    const auto& held = piece(*pieceOnSquare_[squareIndex(*from)]);
    if (held.get() != &entity)
        return;
    // The target may be empty, off the board or near a square's corner; the listener is asked all
    // the same, and a refusal sends the piece back to the square it came from.
    if (!listener->pieceDropped(*from, geometry::dropSquareAt(held->position())))
        returning_.send(held, restOnSquare_[squareIndex(*from)]);
}

void CheckersBoardPresentation::pickupCancelled(const host::Entity& entity) {
    // A drag cut short is a drop where the piece is now.
    dropped(entity);
    // The carry and hover have been cleared, but tiles and heights still show them until this
    // runs.
    refreshGlows();
}

} // namespace checkers
