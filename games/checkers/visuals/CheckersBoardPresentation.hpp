#pragma once

#include "games/checkers/assets/CheckersAssetManifest.hpp"
#include "games/checkers/session/CheckersTable.hpp"
#include "games/checkers/visuals/CheckersPieceSync.hpp"
#include "games/checkers/visuals/CheckersVisualPiece.hpp"
#include "games/checkers/visuals/CheckersVisualPositionProvider.hpp"
#include "games/checkers/visuals/CheckersVisualTile.hpp"

#include "host/scene/Entity.hpp"
#include "platform/foundation/UpdateTicker.hpp"
#include "runner/ambientocclusion/SimpleAmbientOcclusionHandler.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"
#include "games/checkers/visuals/CheckersReturningPieces.hpp"
#include "runner/tableservices/TableServices.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace checkers {

// The two seats' hint boxes; the in-game interface makes them.
class CheckersHintBoxes : public platform::Tickable {
public:
    virtual void setHint(int seat, const CheckersHint& hint) = 0;
};

// What the table needs of the session around it, all optional. Squares and pieces are registered
// through `listen`; the camera frames the board from white's side; a held piece is known to the
// other devices by its identity's number, 0 to 23.
struct CheckersBoardServices : runner::TableServices {
    std::shared_ptr<CheckersHintBoxes> hints;
};

// Checkers on the 3D table: the board and its shadow, 64 squares with their glows, the 24
// pieces (captured ones rest beside the board) and a warning glow, all under the game root.
// A new match opens with the pieces dropping onto their squares one after the other; a move
// travels in a low arc in 0.3 s, a crowned man hops and turns over, and a taken piece then
// flies to its place beside the board (CheckersBoardScripts.cpp).
class CheckersBoardPresentation final : public CheckersTable {
public:
    CheckersBoardPresentation(CheckersAssetManifest assets, std::shared_ptr<host::Entity> gameRoot,
                              CheckersBoardServices services = {});

    void setSquareListener(std::weak_ptr<CheckersSquareListener> listener) override {
        listener_ = std::move(listener);
    }
    void showState(const CheckersGameState& state) override;
    void playStart(const CheckersGameState& state, platform::MetaAnimator& animator) override;
    void playMove(const CheckersGameState& before, const CheckersMove& move, const CheckersGameState& after,
                  platform::MetaAnimator& animator) override;
    void playReset(const CheckersGameState& state, platform::MetaAnimator& animator) override;
    void showHighlights(const CheckersTurnHighlights& highlights) override;
    void followRemoteDrags(const std::vector<CheckersPosition>& squares) override;
    void warnAt(const CheckersPosition& square) override;
    void setHint(int seat, const CheckersHint& hint) override;
    void updateHintBoxes(double deltaTime) override;
    // The glows, the warning, the pieces sliding back and the shadows.
    void tick(double deltaTime) override;
    // Due while a warning glows or a piece slides back, and when its shadows or hint boxes are.
    host::FrameDue secondsUntilDue() const override;
    void tearDown() override;

    // Input on a square's or a piece's entity.
    bool hovers(const host::Entity& entity) const;
    void setHovered(const host::Entity& entity, bool hovered);
    void pressed(const host::Entity& entity);
    bool picksUp(const host::Entity& entity) const;
    void pickedUp(const host::Entity& entity);
    // The held piece moved: the square under it, when the piece may go there, brightens.
    void heldMoved(const host::Entity& entity);
    // The held piece was let go where it is now; it goes back unless some piece may move to the
    // square under it.
    void dropped(const host::Entity& entity);
    // The same as a drop where the piece is now.
    void pickupCancelled(const host::Entity& entity);

    // Where a piece rests for a position of the rules: a square, or its place beside the board.
    glm::vec3 restingPosition(const CheckersPiecePosition& position) const;
    glm::quat restingOrientation(const CheckersPiecePosition& position) const;

    const std::vector<CheckersVisualTile>& tiles() const { return tiles_; }
    const CheckersVisualPositionProvider& positions() const { return positions_; }
    const std::shared_ptr<host::Entity>& piece(CheckersPieceId id) const {
        return pieces_[static_cast<std::size_t>(index(id))].entity;
    }
    const std::shared_ptr<host::Entity>& warningGlow() const { return warningGlow_; }
    const CheckersVisualPiece& visualPiece(CheckersPieceId id) const {
        return pieces_[static_cast<std::size_t>(index(id))];
    }
    // The synchroniser's view of a piece.
    const std::shared_ptr<CheckersPieceSyncProxy>& syncProxy(CheckersPieceId id) const {
        return pieces_[static_cast<std::size_t>(index(id))].pickupSyncProxy;
    }

private:
    std::optional<CheckersPosition> squareOf(const host::Entity& entity) const;
    void refreshGlows();
    // Brings the shown glows towards what the turn lights: the local player's glows come and go
    // by a tenth each frame; once nothing is lit for a player here, they fade out over 0.5 s.
    void stepGlows(double deltaTime);
    bool glowsSettled() const;
    void placeAtRest(CheckersPieceId id, const CheckersPiecePosition& position);
    // Another device's player let go of what they carried: the controller puts the board back.
    void remoteDragEnded();
    void requestOwnership(const std::optional<CheckersPosition>& square, bool start);
    // Ends the carry: nothing is held or hovered any more and the other devices stop following
    // the piece. Answers the square it was carried from.
    std::optional<CheckersPosition> letGo();
    platform::MetaRigPtr glowsFade();
    // A sound of the group `delay` seconds into a step; without sounds only the wait.
    platform::RigPtr soundAfter(double delay, const std::shared_ptr<platform::QFAudioGroup>& sounds,
                                const std::shared_ptr<host::Entity>& at) const;

    // The models the table clones, the boneyard places and the sounds (a piece lands, a man is
    // crowned); without sounds the table plays silently.
    CheckersAssetManifest assets_;
    // Where squares and boneyard slots lie.
    CheckersVisualPositionProvider positions_;
    std::shared_ptr<host::Entity> gameRoot_;
    // An empty entity 0.2 m below the game root, kept in the scene for what may hang under the
    // board; nothing is attached to it.
    std::shared_ptr<host::Entity> offsetRoot_ = host::Entity::make("offsetRoot");
    CheckersBoardServices services_;
    std::weak_ptr<CheckersSquareListener> listener_;
    std::vector<CheckersVisualTile> tiles_;
    // The 24 pieces by identity.
    std::array<CheckersVisualPiece, checkersPieceIdCount> pieces_;
    // The piece on each square of the state shown last, by square index y * 8 + x.
    std::array<std::optional<CheckersPieceId>, 64> pieceOnSquare_;
    // Where that piece rests, by the same index.
    std::array<CheckersVisualPositionProvider::Transform, 64> restOnSquare_{};
    std::shared_ptr<host::Entity> shadowPlane_;
    std::shared_ptr<host::Entity> warningGlow_;
    double warningLeft_ = 0.0;
    CheckersTurnHighlights highlights_;
    // What each tile's pick-up and drop glows go to, by tile; and how far the fade-out has come.
    std::vector<glm::vec2> glowTargets_;
    double fadeElapsed_ = 0.0;
    std::optional<CheckersPosition> hoveredSquare_;
    std::optional<CheckersPosition> heldSquare_;
    // Pieces gliding back to rest after a refused drop.
    CheckersReturningPieces returning_;
    std::shared_ptr<CheckersPieceSyncListener> syncListener_;
    // The squares whose pieces follow another device's drags now.
    std::vector<CheckersPosition> followed_;
};

} // namespace checkers
