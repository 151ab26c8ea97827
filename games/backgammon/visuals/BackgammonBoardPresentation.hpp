#pragma once

#include "games/backgammon/assets/BackgammonAssetManifest.hpp"
#include "games/backgammon/session/BackgammonTable.hpp"
#include "games/backgammon/visuals/BackgammonBoardIndicators.hpp"
#include "games/backgammon/visuals/BackgammonHighlightTint.hpp"
#include "games/backgammon/visuals/BackgammonPlaceGlow.hpp"
#include "games/backgammon/visuals/BackgammonRelayedPiece.hpp"
#include "games/backgammon/visuals/BackgammonRollInputListeners.hpp"
#include "games/backgammon/visuals/BackgammonTableButtons.hpp"
#include "games/backgammon/visuals/BackgammonVisualDie.hpp"
#include "games/backgammon/session/substates/VisualMoveExecutionCommand.hpp"

#include "host/scene/Entity.hpp"
#include "runner/ambientocclusion/SimpleAmbientOcclusionHandler.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"
#include "runner/tableservices/ReturningPieces.hpp"
#include "runner/tableservices/TableServices.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace backgammon {

// What the table needs of the session around it, all optional. A piece, a point, a tray, a die
// or the cube is registered through `listen`; the done buttons and the check marks beside a
// double listen at the input coordinator. The camera frames the board from light's side. A held
// piece is known to the other devices by its number (0 to 29).
struct BackgammonBoardServices : runner::TableServices {};

// Backgammon on the 3D table: the board and its shadow, the 30 pieces, the glows of the 24
// points and both trays, four dice a colour and the doubling cube, all under the game root.
// While the local player may move, the points whose pieces may move glow narrowly; a held
// or selected piece lights the places it may reach instead (see BackgammonPlaceGlow).
// Light sits at +z. A move flies its piece on a low arc (0.3 s), a hit piece following it to the
// bar 0.1 s later, and every piece then slides onto its exact place (0.2 s); the roller's dice pop up while
// its roll is awaited (0.9 s), a roll throws them (1.2 s), a double's other two popping in after; an accepted
// double throws the cube (1.2 s).
class BackgammonBoardPresentation final : public BackgammonTable {
public:
    BackgammonBoardPresentation(BackgammonAssetManifest assets, std::shared_ptr<host::Entity> gameRoot,
                                BackgammonBoardServices services = {});

    void setListener(std::weak_ptr<BackgammonTableListener> listener) override {
        listener_ = std::move(listener);
    }
    void showState(const BackgammonGameState& state) override;
    void showTurn(const BackgammonGameState& state) override { showDice(state); }
    void presentDiceForRoll(const BackgammonGameState& state, platform::MetaAnimator& animator) override;
    void playMoves(const std::vector<VisualMoveExecutionCommand>& commands, bool animateEntireSequence,
                   const BackgammonGameState& after, platform::MetaAnimator& animator) override;
    void playRoll(const BackgammonGameState& after, platform::MetaAnimator& animator) override;
    void showHighlights(const BackgammonTurnHighlights& highlights) override;
    void playOpening(const BackgammonGameState& state, platform::MetaAnimator& animator,
                     platform::MetaRigList lead = {}) override;
    void playOpeningRoll(const BackgammonGameState& after, platform::MetaAnimator& animator,
                         platform::MetaRigList lead = {}) override;
    void playCubeThrow(const BackgammonGameState& after, platform::MetaAnimator& animator) override;
    void playRoundEnd(const BackgammonGameState& finished, platform::MetaAnimator& animator) override;
    void playReset(const BackgammonGameState& state, platform::MetaAnimator& animator) override;
    void showDoneButton(std::optional<BackgammonColor> color, const BackgammonGameState& state) override;
    void showBackToDoublingButton(std::optional<BackgammonColor> color) override;
    void presentConfirmation(const BackgammonGameState& state, platform::MetaAnimator& animator) override;
    void dismissConfirmation(const BackgammonGameState& state, platform::MetaAnimator& animator) override;
    BackgammonDoneButton& doneButton(BackgammonColor color) {
        return *doneButtons_[static_cast<std::size_t>(seatIndex(color))];
    }
    BackgammonBackToDoublingButton& backToDoublingButton(BackgammonColor color) {
        return *backButtons_[static_cast<std::size_t>(seatIndex(color))];
    }
    // Whether the die is lit: the held piece's move to the place under it would use it.
    bool isDieLit(BackgammonColor color, int index) const {
        return litDice_[static_cast<std::size_t>(seatIndex(color) * 4 + index)];
    }
    // The value the die shows on top.
    int dieFace(BackgammonColor color, int index) const;
    void showTurnIndicator(std::optional<BackgammonColor> color) override { indicators_->showTurn(color); }
    void showBarIndicator(bool shown) override { indicators_->showBar(shown); }
    platform::MetaRigPtr barIndicatorStep(bool shown, float shrinksAbove = barShrinksWhenShown) override {
        return indicators_->barStep(shown, shrinksAbove);
    }
    void showScores(const BackgammonGameState& state) override { indicators_->showScores(state, viewer_); }
    void setViewer(std::optional<BackgammonColor> viewer) override;
    std::optional<BackgammonColor> viewer() const { return viewer_; }
    void followRemoteDrags(bool follow) override;
    platform::MetaRigList glowFadeSteps(double seconds) override { return glowFades(seconds); }
    void followRemoteDice(bool follow) override;
    void returnPieces(const std::vector<BackgammonPieceId>& pieces,
                      platform::MetaAnimator& animator) override;
    bool followsRemoteDrags() const { return relayed_.front()->relays(); }
    void cancelHeldPiece() override;
    void cancelSelection() override {
        if (cancelSelection_) {
            cancelSelection_();
        }
    }
    // How the input lets go of the piece held now (it ends the drag at the input coordinator,
    // which reports it back as a cancelled pick-up).
    void setHeldPieceCanceller(std::function<void()> cancel) { cancelHeld_ = std::move(cancel); }
    // Whether the piece glides back to its place.
    bool isReturning(BackgammonPieceId id) const;
    const BackgammonBoardIndicators& indicators() const { return *indicators_; }
    // What the camera keeps in view: the board, the name plates beside it and the hint box.
    static runner::PointOfInterest framing();
    // Whether the die shows the cross of a die no move can use.
    bool isBlocked(BackgammonColor color, int index) const {
        return dice_[static_cast<std::size_t>(seatIndex(color) * 4 + index)]->showsCross();
    }
    // The cross of that die, beside it under the game root.
    const std::shared_ptr<host::Entity>& crossOf(BackgammonColor color, int index) const {
        return dice_[static_cast<std::size_t>(seatIndex(color) * 4 + index)]->cross();
    }
    void tick(double deltaTime) override;
    // Due while a piece glides home, a glow fades or a die or the cube grows or shrinks under the
    // pointer, and when the shadows are: a table waiting for a press draws nothing.
    host::FrameDue secondsUntilDue() const override;
    void tearDown() override;

    // Input on an entity of the table.
    bool hovers(const host::Entity& entity) const;
    void setHovered(const host::Entity& entity, bool hovered);
    // A press on a place (with a piece chosen).
    void pressed(const host::Entity& entity);
    // The dice of the colour on turn and the cube, registered while a roll is awaited; the cube
    // listener shows the cube selectable while this device's player may double.
    std::shared_ptr<BackgammonPhaseInputListener>
    makeDiceInputListener(const BackgammonGameState& state) override;
    std::shared_ptr<BackgammonPhaseInputListener>
    makeDoublingCubeInputListener(const BackgammonGameState& state) override;
    bool isPieceEntity(const host::Entity& entity) const;
    // A point's or a tray's touch target.
    bool isPlaceEntity(const host::Entity& entity) const;
    // What a tap on a piece means: with a piece chosen (`choosing`), a piece standing where the
    // chosen one may go, or on its point, is pressed; otherwise a piece of a stack that may move
    // is chosen (select); anything else passes.
    enum class PressAnswer { press, select, pass };
    PressAnswer pressAnswer(const host::Entity& piece, bool choosing) const;
    // The pressed checker is chosen; the choice is let go.
    void choose(const host::Entity& piece);
    void choiceLetGo();
    // A tap on a piece or a place with a piece chosen: the chosen piece goes there if it may.
    void pressedWhileChoosing(const host::Entity& entity);
    // How the input ends the open choice when the game lets go of the chosen piece.
    void setSelectionCanceller(std::function<void()> cancel) { cancelSelection_ = std::move(cancel); }
    // The checker a drag that starts on the entity carries: the top one of the stack of the
    // piece it is, when that one may move; none otherwise (a point is never dragged).
    std::shared_ptr<host::Entity> pieceToPickUp(const host::Entity& entity) const;
    bool picksUp(const host::Entity& entity) const;
    void pickedUp(const host::Entity& entity);
    // The held piece moved: the place under it lights when the piece may go there.
    void heldMoved(const host::Entity& entity);
    // The held piece was let go where it is; it glides home unless its move was sent.
    void dropped(const host::Entity& entity);
    void pickupCancelled(const host::Entity& entity);

    // Where a piece rests for a position of the rules, and how it lies there.
    glm::vec3 restingPosition(const BackgammonPosition& position) const;
    glm::quat restingOrientation(const BackgammonPosition& position) const;
    // The slot a held piece at `held` would be dropped on: of the first five slots of each point
    // it may reach and the fifteen of its own colour's tray, the nearest in the board's plane
    // within `dropReach`; none when no slot is that near. The tray counts whether or not the
    // piece may be borne off.
    static constexpr float dropReach = 0.03320348f;
    std::optional<BackgammonPosition> dropTargetAt(BackgammonPieceId id, const glm::vec3& held) const;

    const std::shared_ptr<host::Entity>& piece(BackgammonPieceId id) const {
        return pieces_[static_cast<std::size_t>(id)];
    }
    const std::shared_ptr<host::Entity>& die(BackgammonColor color, int index) const {
        return dice_[static_cast<std::size_t>(seatIndex(color) * 4 + index)]->root();
    }
    const std::shared_ptr<host::Entity>& cube() const { return cube_; }
    // Whether the piece stands alone on its point where the other colour's next roll may hit it:
    // such a piece glows red.
    bool isThreatened(BackgammonPieceId id) const { return threatened_[static_cast<std::size_t>(id)]; }
    // Whether the drop glow of the place (a point or a tray) is lit, or lighting up.
    bool isLit(const BackgammonPosition& place) const;
    // The place's glows as they show now; nothing for a place without glows (a bar).
    const BackgammonPlaceGlow* glowOf(const BackgammonPosition& place) const;

private:
    // Building the table, once.
    void buildPlaces(float top);
    void buildPips();
    void buildPieces();
    void buildDice();
    void buildCube();
    void buildButtons();
    // The camera's frame of the board.
    void frameBoard();
    void addPlaceTarget(const BackgammonPosition& place, glm::vec3 position, glm::quat orientation,
                        const BackgammonPlaceGlow::Looks& looks, glm::vec3 size, glm::vec3 offset);
    std::optional<BackgammonPieceId> pieceOf(const host::Entity& entity) const;
    const BackgammonPlaceGlow* targetOf(const host::Entity& entity) const;
    // Whether a colour's seat is this device's player's, as the listener tells.
    BackgammonSeatIsLocal seatIsLocal() const;
    // The checker an entity is, when it stands on a point or a bar (a point, and a borne-off
    // checker, stand for none).
    std::optional<BackgammonPieceId> movableCheckerOf(const host::Entity& entity) const;
    // The place an entity stands for: a target, or the place of a piece resting there.
    std::optional<BackgammonPosition> placeOf(const host::Entity& entity) const;
    void showDice(const BackgammonGameState& state);
    void showCube(const BackgammonGameState& state);
    glm::vec3 cubePosition(const BackgammonGameState& state) const;
    glm::quat cubeOrientation(const BackgammonGameState& state) const;
    // A die thrown onto its place, landing with `orientation`.
    platform::RigList throwDie(BackgammonVisualDie& die, glm::vec3 place, glm::quat orientation) const;
    // Up to 5 cm above the place, a pause, and down onto it with three bounces: 1.2 s.
    static platform::RigList hoverAndDrop(glm::vec3 place);
    // Where a die rests, for a roll that is a double or not: a double's first two dice move
    // aside for its other two. How a die showing `value` lies there.
    glm::vec3 dicePlace(BackgammonDiceId id, bool isDouble) const;
    glm::quat restingDieOrientation(BackgammonDiceId id, int value) const;
    // The die of that identity; a die the table was not built with is a broken table.
    BackgammonVisualDie& visualDie(BackgammonDiceId id) const;
    // Lights the dice the held piece's move to the place under it would use.
    void lightDiceForDrop();
    // Whether the piece rests on the point (or bar) of the selected piece.
    bool isOnSelectedPoint(BackgammonPieceId id) const;
    void refreshGlows();
    // Finds the blots the other colour may hit, as the pieces rest now.
    void refreshThreats();
    // The tint each piece, die and the cube should show, and the fades towards them.
    BackgammonTint wantedPieceTint(std::size_t index) const;
    // Whether nothing is held or chosen and the piece stands where a move may start.
    bool isMovable(std::size_t index) const;
    BackgammonPieceHighlightState nextPieceState(std::size_t index) const;
    // The held piece's move would use the die, or it is the roller's while a roll is awaited.
    bool isDieLitNow(std::size_t index) const;
    BackgammonTint wantedDieTint(std::size_t index) const;
    BackgammonTint wantedCubeTint() const;
    void refreshTints();
    bool tintsFade() const;
    // The moves of a turn (see BackgammonMoveExecution.cpp): one command's flight, the glows
    // fading out, every piece sliding onto its place in the state, and the dice's used and
    // crossed-out looks.
    platform::MetaRigPtr flightOf(const VisualMoveExecutionCommand& command,
                                  bool animateEntireSequence) const;
    platform::MetaRigList glowFades(double seconds);
    platform::MetaRigList settling(const BackgammonGameState& state) const;
    void showDiceUsage(const BackgammonGameState& state);
    // The held piece is let go: the other devices no longer follow it; the listener hears of
    // it (nothing for `place`: no slot is near enough, see dropTargetAt).
    void letGo(BackgammonPieceId id, const std::optional<BackgammonPosition>& place);
    void sendHome(BackgammonPieceId id);

    // The models the table clones, the board's layout and the sounds. The table draws plain shapes
    // for the buttons and pips it has no models of, and plays silently without sounds.
    BackgammonAssetManifest assets_;
    std::shared_ptr<host::Entity> gameRoot_;
    BackgammonBoardServices services_;
    std::weak_ptr<BackgammonTableListener> listener_;
    std::array<std::shared_ptr<host::Entity>, 30> pieces_;
    std::array<std::shared_ptr<BackgammonRelayedPiece>, 30> relayed_;
    // The carriers of the pieces' shadows, just under each piece; none without shadows.
    std::array<std::shared_ptr<host::Entity>, 30> pieceShadows_;
    // Where each piece rests in the state shown last.
    std::array<BackgammonPosition, 30> restingPlaces_{};
    std::vector<BackgammonPlaceGlow> targets_;
    // By identity: light1, light2, light1Double, light2Double, then dark's.
    std::array<std::unique_ptr<BackgammonVisualDie>, 8> dice_;
    std::shared_ptr<host::Entity> cube_;
    std::shared_ptr<host::Entity> shadowPlane_;
    BackgammonTurnHighlights highlights_;
    std::optional<BackgammonPieceId> hoveredPiece_;
    // The slot under the held piece, if any (see dropTargetAt).
    std::optional<BackgammonPosition> dropTarget_;
    std::optional<BackgammonPieceId> heldPiece_;
    std::function<void()> cancelHeld_;
    std::function<void()> cancelSelection_;
    // Where the held piece may go, as shown while it is held.
    std::vector<BackgammonPosition> heldReach_;
    // Pieces gliding back to rest after a refused drop.
    runner::ReturningPieces returning_;
    std::unique_ptr<BackgammonBoardIndicators> indicators_;
    std::array<std::unique_ptr<BackgammonDoneButton>, 2> doneButtons_;
    std::array<std::unique_ptr<BackgammonBackToDoublingButton>, 2> backButtons_;
    std::array<bool, 8> litDice_{};
    // The colour whose dice wait for the press of a roll, lit by the roll phase's dice listener.
    std::optional<BackgammonColor> rollerDice_;
    std::array<bool, 30> threatened_{};
    // By piece and die identity, and the cube's.
    std::vector<BackgammonHighlightTint> pieceTints_;
    std::vector<BackgammonHighlightTint> dieTints_;
    std::optional<BackgammonHighlightTint> cubeTint_;
    std::array<BackgammonHighlight<BackgammonPieceHighlightState>, 30> pieceHighlights_{};
    std::array<BackgammonHighlight<BackgammonDiceHighlightState>, 8> dieHighlights_{};
    BackgammonHighlight<BackgammonCubeHighlightState> cubeHighlight_;
    // The colour of this device's player, if any: see setViewer.
    std::optional<BackgammonColor> viewer_;
};

} // namespace backgammon
