/*
 * Builds the backgammon table as a tree of entities under the game root and keeps it in step with
 * the game. The constructor creates the places first, then the pips, pieces, dice, cube and
 * buttons, and registers them with whichever optional services are present. Showing a state
 * records where each piece rests; glows, threats, tints, drop targets and the way home are then
 * worked out from those resting places, not from where the entities happen to be. Highlights and a
 * held piece decide what is lit, and the tick carries fades and returning pieces forward. Tearing
 * down undoes the registrations, while the entities stay under the game root.
 */
#include "games/backgammon/visuals/BackgammonBoardPresentation.hpp"

#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"
#include "games/backgammon/visuals/BackgammonDieFaces.hpp"
#include "games/backgammon/visuals/BackgammonModelCheck.hpp"
#include "games/backgammon/visuals/BackgammonTablePages.hpp"
#include "games/backgammon/visuals/BackgammonTableMeasures.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/ShapeResource.hpp"
#include "platform/entities/MaterialAnimation.hpp"
#include "runner/tableservices/PieceShadows.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace backgammon {

using namespace measures;

namespace {

// The done button and the check mark beside a double, by each colour's edge of the board
// (dark's turned to face dark), left of the bar.
constexpr glm::vec3 lightButtonPlace{-0.11f, 0.03f, 0.22f};
// The radius of a sphere that buildPips flattens to 0.15 of its height, so a full-size pip is 12
// mm wide and just under 2 mm thick.
constexpr float pipRadius = 0.006f;
// The soft shadows: a piece's a disc from a point just under its centre, falling on the board's
// middle; a die's a rounded square as wide as the die, falling anywhere near the board.
constexpr float pieceShadowRadius = 0.015f;
// Relative to the piece: the shadow entity hangs under the piece's root, so it travels with a
// dragged or returning piece.
constexpr glm::vec3 pieceShadowOffset{0.0f, -0.004f, 0.0f};
constexpr double pieceShadowWidth = 0.4;
constexpr double pieceShadowDepth = 0.35;
constexpr float dieShadowEdge = 0.03f;
constexpr float dieShadowCorner = 0.002f;
constexpr double dieShadowSpan = 1.0;
constexpr glm::vec3 cubeBuildPlace{0.0f, 0.05f, 0.0f};
// How far round the dice their touch target reaches.

std::shared_ptr<host::Entity> cloneNamed(const host::Entity& model, const std::string& name) {
    // The name goes on the copy, so the loaded model in the assets keeps its own and can be cloned
    // again.
    auto entity = model.clone(true);
    entity->setName(name);
    return entity;
}

// Looks through the whole log, whatever the turn. showDice needs this before it asks the state for
// the current roll, which a game without any roll cannot give.
bool hasRoll(const BackgammonGameState& state) {
    return std::any_of(state.moves.begin(), state.moves.end(),
                       [](const BackgammonAction& a) { return a.kind == BackgammonAction::Kind::diceroll; });
}

// Whether the colour on turn has rolled: a roll logged since the last turn ended. Before it (a
// double on offer or just taken) the dice still show the last turn's faces, spent or not.
bool hasRolledThisTurn(const BackgammonGameState& state) {
    // Walks back from the newest entry, and the first roll or pass met decides. With roll, move,
    // pass logged the answer is no; once another roll follows it is yes. Other entries are
    // skipped, and an empty log falls through to no.
    for (auto it = state.moves.rbegin(); it != state.moves.rend(); ++it) {
        if (it->kind == BackgammonAction::Kind::diceroll) {
            return true;
        }
        if (it->kind == BackgammonAction::Kind::pass) {
            return false;
        }
    }
    return false;
}

} // namespace

// The parameters are moved into the members, so the body reads only the members. The order of the
// build calls matters: buildPips walks the targets buildPlaces made, and the pieces and dice hand
// the shadow plane to their shadow effects, so the plane has to exist before them.
BackgammonBoardPresentation::BackgammonBoardPresentation(BackgammonAssetManifest assets,
                                                         std::shared_ptr<host::Entity> gameRoot,
                                                         BackgammonBoardServices services)
    : assets_(std::move(assets)), gameRoot_(std::move(gameRoot)), services_(std::move(services)) {
    gameRoot_->addChild(assets_.board.entity->clone(true));
    if (assets_.boardShadow.entity) {
        auto shadow = cloneNamed(*assets_.boardShadow.entity, "Backgammon Board AO");
        shadow->setScale(glm::vec3(0.9f, 1.0f, 0.8f));
        gameRoot_->addChild(shadow);
    }
    // The height of light's first point is taken as the surface of the whole board. The
    // indicators, the shadow plane and the tray targets are laid out from it, so the layout must
    // hold at least one light point.
    const float top = assets_.layout.lightHomePoints.front().y;
    indicators_ = std::make_unique<BackgammonBoardIndicators>(
        assets_.layout, top, gameRoot_,
        BackgammonBoardIndicators::Models{assets_.boardTurnIndicatorLight.entity,
                                          assets_.boardTurnIndicatorDark.entity,
                                          assets_.barIndicator.entity});
    shadowPlane_ = runner::addShadowPlane(*gameRoot_, "Backgammon/AmbientOcclutionPlane", top);
    buildPlaces(top);
    buildPips();
    buildPieces();
    buildDice();
    buildCube();
    buildButtons();
    frameBoard();
}

// The points: near row 1 to 12 (light's list), far row 24 down to 13 (dark's list), then the
// trays. Each target's origin is the middle of its place; a point's glow starts at its base.
void BackgammonBoardPresentation::buildPlaces(float top) {
    // The touch box of a point: as wide and long as the point but only 2 mm high, so that it stays
    // under the checkers standing on it.
    const glm::vec3 pointSize{pointWidth, 0.002f, pointLength};
    const BackgammonPlaceGlow::Looks pointLooks{*assets_.selectedPoint.entity, *assets_.hoveredPoint.entity,
                                                *assets_.doubleSelectedPoint.entity,
                                                *assets_.doubleHoveredPoint.entity};
    // One pass adds a near and a far point: i = 0 adds raw 0 from light's list and raw 23 from
    // dark's, i = 11 adds raw 11 and raw 12. The targets are therefore not in order of their
    // numbers and are looked up by place.
    for (int i = 0; i < 12; ++i) {
        glm::vec3 base = assets_.layout.lightHomePoints[static_cast<std::size_t>(i)];
        addPlaceTarget(BackgammonPosition::board(boardPositionFromIndex(i), 0),
                       base - glm::vec3(0, 0, pointLength / 2), glm::quat(1, 0, 0, 0), pointLooks, pointSize,
                       {0, 0, pointLength / 2});
        // The far row runs the other way, so its middle lies at a larger z than its base. The half
        // turn about the vertical makes the same offset of half a length lead back to the base:
        // base + L/2 - L/2, where the near row has base - L/2 + L/2.
        base = assets_.layout.darkHomePoints[static_cast<std::size_t>(i)];
        addPlaceTarget(BackgammonPosition::board(boardPositionFromIndex(23 - i), 0),
                       base + glm::vec3(0, 0, pointLength / 2), glm::angleAxis(pi, glm::vec3(0, 1, 0)),
                       pointLooks, pointSize, {0, 0, pointLength / 2});
    }
    // Each colour's tray in a look of its own.
    for (BackgammonColor color : allColors) {
        const bool light = color == BackgammonColor::light;
        // The middle between the first and the last slot is the middle of the tray. Its height is
        // replaced, because the slots carry the height of pieces standing on edge while the glow
        // has to lie just above the surface.
        const auto& nest = light ? assets_.layout.lightNestPositions : assets_.layout.darkNestPositions;
        glm::vec3 centre = (nest.front() + nest.back()) * 0.5f;
        centre.y = top + 0.0006f;
        // The same order as the looks of a point: reachable, reachable under the pointer, then the
        // two for a place a single die does not reach. Swapping two of them would light the tray
        // with the wrong meaning.
        const BackgammonPlaceGlow::Looks looks{
            *(light ? assets_.nestHighlightLight : assets_.nestHighlightDark).entity,
            *(light ? assets_.nestHoverLight : assets_.nestHoverDark).entity,
            *(light ? assets_.nestDoubleHighlightLight : assets_.nestDoubleHighlightDark).entity,
            *(light ? assets_.nestDoubleHoverLight : assets_.nestDoubleHoverDark).entity};
        addPlaceTarget(BackgammonPosition::nest({color}, 0), centre, glm::quat(1, 0, 0, 0), looks,
                       {trayWidth, 0.002f, 0.18f}, {0, 0, 0});
    }
}

// The 24 pips, one at each point's locator: a small golden disc, a smaller orange one for a
// place only both dice reach, each larger and brighter under the pointer.
void BackgammonBoardPresentation::buildPips() {
    host::SimpleMaterial gold;
    gold.color = {0.99215686f, 0.9490196f, 0.49803922f, 1.0f};
    host::SimpleMaterial orange;
    orange.color = {0.95f, 0.64f, 0.23f, 1.0f};
    // One mesh serves all the plain pips; their differences in size come from the scale of each
    // entity.
    const auto pipMesh = host::MeshResource::generateSphere(pipRadius, 16);
    struct PipLook {
        const char* name;
        const std::shared_ptr<host::Entity>& model;
        bool isDouble;
        float size;
    };
    // The position in this table is the kind of pip, and setPips takes the holders in the same
    // order. The sizes apply only to the plain discs drawn when a model is missing; a loaded model
    // keeps its own size. The models are references into the assets, so no pointer is copied here.
    const std::array<PipLook, 4> looks{
        {{"BackgammonPip(", assets_.selectedHighlightedPip.entity, false, 1.0f},
         {"BackgammonDoublePip(", assets_.selectedHighlightedDoublePip.entity, true, 0.75f},
         {"BackgammonHoveredPip(", assets_.hoveredPip.entity, false, 1.25f},
         {"BackgammonDoubleHoveredPip(", assets_.doubleHoveredPip.entity, true, 1.0f}}};
    for (auto& target : targets_) {
        const auto& place = target.place();
        if (place.kind() != BackgammonPosition::Kind::board) {
            continue;
        }
        // Dark's locators count from the far end, like its points: raw 12 reads entry 11 and raw
        // 23 reads entry 0. Trays have been skipped above and get no pips.
        const int raw = rawValue(place.point());
        const auto& pips = raw < 12 ? assets_.layout.lightHomePips : assets_.layout.darkHomePips;
        const auto index = static_cast<std::size_t>(raw < 12 ? raw : 23 - raw);
        // A layout with fewer locators than points leaves the remaining points without pips,
        // instead of reading past the end of the list.
        if (index >= pips.size()) {
            continue;
        }
        std::array<std::shared_ptr<host::Entity>, 4> holders;
        for (std::size_t kind = 0; kind < looks.size(); ++kind) {
            const PipLook& look = looks[kind];
            // Named by the raw number from 0, like the point's root, so the holder for raw 5 is
            // "BackgammonPip(5)". The holder carries the place and its child carries the scale,
            // which keeps a loaded model and a plain disc interchangeable.
            holders[kind] = host::Entity::make(look.name + std::to_string(raw) + ")");
            holders[kind]->setPosition(pips[index] + glm::vec3(0.0f, 0.0008f, 0.0f));
            if (look.model) {
                holders[kind]->addChild(look.model->clone(true));
            } else {
                auto pip = host::ModelEntity::make(
                    "Backgammon Pip", host::ModelComponent{pipMesh, {look.isDouble ? orange : gold}});
                pip->setScale(glm::vec3(look.size, 0.15f, look.size));
                holders[kind]->addChild(pip);
            }
            gameRoot_->addChild(holders[kind]);
        }
        target.setPips({holders[0], holders[1], holders[2], holders[3]});
    }
}

// Ids 0 to 14 are light's and the rest dark's, a split that dropTargetAt and refreshThreats rely
// on as well. The piece's entity, tint, shadow and relay all sit at its id in their arrays, so the
// tints must be appended in the order of the ids.
void BackgammonBoardPresentation::buildPieces() {
    const auto pieceShape = host::ShapeResource::generateBox({2 * pieceRadius, pieceDepth, 2 * pieceRadius});
    for (int i = 0; i < pieceIdCount; ++i) {
        const bool light = i < 15;
        const auto id = static_cast<BackgammonPieceId>(i);
        auto root = host::Entity::make(
            std::string(light ? "Backgammon Light Piece " : "Backgammon Dark Piece ") + caseName(id));
        auto model = (light ? assets_.lightPiece.entity : assets_.darkPiece.entity)->clone(true);
        checkPieceMesh(*model);
        // Attached before the pointer is moved into the tint on the next line, after which the
        // local one is empty. The tint works on the model and not on the root, which leaves the
        // root's children, such as the shadow, out of it.
        root->addChild(model);
        pieceTints_.emplace_back(std::move(model));
        root->set(host::CollisionComponent{{pieceShape}, {}, false});
        gameRoot_->addChild(root);
        // Without the shadow service the piece's slot stays empty, which tearDown checks before it
        // removes an effect. The effect is tied to the child entity and not to the piece, so that
        // child is what has to be remembered.
        if (services_.shadows) {
            auto shadow = host::Entity::make("Backgammon Piece Shadow");
            shadow->setPosition(pieceShadowOffset);
            root->addChild(shadow);
            services_.shadows->addEffect(
                shadow, runner::SimpleAmbientOcclusionHandler::Shape::circular(pieceShadowRadius),
                runner::SimpleAmbientOcclusionHandler::AffectedSurface::rectangularPlane(
                    shadowPlane_, {0.0f, 0.0f}, pieceShadowWidth, pieceShadowDepth));
            pieceShadows_[static_cast<std::size_t>(i)] = std::move(shadow);
        }
        if (services_.listen) {
            services_.listen(root);
        }
        pieces_[static_cast<std::size_t>(i)] = root;
        relayed_[static_cast<std::size_t>(i)] = std::make_shared<BackgammonRelayedPiece>(root);
        // The key is the piece's id, the same number pickedUp and letGo use to take and release
        // ownership. A different key here would leave other devices following the wrong piece, or
        // none.
        if (services_.pickupSynchronizer) {
            services_.pickupSynchronizer->enableSynchronization(i, relayed_[static_cast<std::size_t>(i)]);
        }
    }
}

// Each die is stored at the number of its id, while the tints are appended in the order of the
// loop. refreshTints reads both with one index, so allDiceIds has to list the ids in the order of
// their numbers.
void BackgammonBoardPresentation::buildDice() {
    const auto dieShape = host::ShapeResource::generateBox({dieEdge, dieEdge, dieEdge});
    for (const BackgammonDiceId id : allDiceIds) {
        const BackgammonColor color = colorOf(id);
        const auto index = static_cast<std::size_t>(id);
        auto root = host::Entity::make("Backgammon Die " + std::string(caseName(color)) +
                                       std::to_string(dieIndex(id)));
        auto blocked = dieCross(assets_.doneButtonCross.entity, dieEdge, "Backgammon Blocked Die");
        auto normal = (color == BackgammonColor::light ? assets_.diceLight.entity : assets_.diceDark.entity)
                          ->clone(true);
        checkPieceMesh(*normal);
        // The tint takes a copy of the pointer, since the model itself is moved into the visual
        // die just below.
        dieTints_.emplace_back(normal);
        auto die = std::make_unique<BackgammonVisualDie>(
            id, root,
            BackgammonVisualDie::Models{std::move(normal), assets_.diceConsumed.entity->clone(true),
                                        std::move(blocked)},
            gameRoot_);
        root->set(host::CollisionComponent{{dieShape}, {}, false});
        // Out of sight until showDice picks the dice that belong to the turn.
        root->setEnabled(false);
        gameRoot_->addChild(root);
        // Registered only while a roll is awaited, by the roll phase's dice listener.
        // Thrown, never dragged: no other device's drag moves them.
        if (services_.pickupSynchronizer) {
            // Dice share the synchronizer with the pieces, whose keys are their ids from 0. The
            // base shifts the dice past them; it has to stay clear of the piece ids, and tearDown
            // has to use the same sum.
            services_.pickupSynchronizer->enableSynchronization(
                diceSynchronizationBase + static_cast<std::int64_t>(index), die->relayed());
        }
        if (services_.shadows) {
            // Here the effect is tied to the die's own root, with no child entity in between, so
            // tearDown removes it by that root.
            services_.shadows->addEffect(
                root,
                runner::SimpleAmbientOcclusionHandler::Shape::roundedRectangle(dieShadowEdge, dieShadowEdge,
                                                                               dieShadowCorner),
                runner::SimpleAmbientOcclusionHandler::AffectedSurface::rectangularPlane(
                    shadowPlane_, {0.0f, 0.0f}, dieShadowSpan, dieShadowSpan));
        }
        dice_[index] = std::move(die);
    }
}

// Has to run before the first refresh of the tints, because refreshTints and tintsFade dereference
// the cube's tint without asking whether it is there.
void BackgammonBoardPresentation::buildCube() {
    cube_ = cloneNamed(*assets_.doublingCube.entity, "Backgammon Doubling Cube");
    cube_->set(host::CollisionComponent{{host::ShapeResource::generateBox(glm::vec3(cubeEdge))}, {}, false});
    cube_->setScale(glm::vec3(cubeScale));
    // Over the middle of the board until a state places it.
    cube_->setPosition(cubeBuildPlace);
    // showCube decides with each state whether the match uses a cube at all.
    cube_->setEnabled(false);
    cubeTint_.emplace(cube_);
    gameRoot_->addChild(cube_);
    // Registered only while a roll is awaited, by the roll phase's doubling-cube listener.
}

// Makes both buttons for both colours. A press looks the listener up at that moment through the
// weak pointer, so a press after the listener has gone does nothing. The callbacks also hold this
// object's bare address, which is why tearDown detaches the buttons' input.
void BackgammonBoardPresentation::buildButtons() {
    for (BackgammonColor color : allColors) {
        const auto i = static_cast<std::size_t>(seatIndex(color));
        const bool light = color == BackgammonColor::light;
        // Dark's place is light's mirrored across the middle of the board: z 0.22 becomes -0.22
        // while x stays, and the half turn makes it face dark. The two buttons of a colour share
        // this one place, so they would overlap if shown together.
        const glm::vec3 place{lightButtonPlace.x, lightButtonPlace.y,
                              light ? lightButtonPlace.z : -lightButtonPlace.z};
        const glm::quat facing = light ? glm::quat(1, 0, 0, 0) : glm::angleAxis(pi, glm::vec3(0, 1, 0));
        doneButtons_[i] = std::make_unique<BackgammonDoneButton>(
            color, light ? *assets_.diceLight.entity : *assets_.diceDark.entity,
            BackgammonButtonModels{assets_.doneButton.entity, assets_.doneButtonPressed.entity,
                                   assets_.doneButtonCheck.entity, assets_.doneButtonCross.entity},
            assets_.doneButtonPressedSound, services_.inputCoordinator, [this, color] {
                if (auto listener = listener_.lock()) {
                    listener->donePressed(color);
                }
            });
        backButtons_[i] = std::make_unique<BackgammonBackToDoublingButton>(
            BackgammonButtonModels{
                assets_.backToDoublingPanelButton.entity, assets_.backToDoublingPanelButtonPressed.entity,
                assets_.backToDoublingPanelButtonCheck.entity, assets_.backToDoublingPanelButtonCross.entity},
            assets_.backToDoublingPanelButtonPressedSound, services_.inputCoordinator);
        backButtons_[i]->onClick = [this] {
            if (auto listener = listener_.lock()) {
                listener->backToDoublingPressed();
            }
        };
        for (const auto& entity : {doneButtons_[i]->entity(), backButtons_[i]->entity()}) {
            entity->setPosition(place);
            entity->setOrientation(facing);
            gameRoot_->addChild(entity);
        }
    }
}

void BackgammonBoardPresentation::frameBoard() {
    if (!services_.pointOfInterest) {
        return;
    }
    services_.pointOfInterest->setPointOfInterest(framing());
}

// Gives the points that have to be in view and not a camera position. It reads no member, so the
// framing is the same for every game and both colours.
runner::PointOfInterest BackgammonBoardPresentation::framing() {
    // Seen from straight above: the board's corners, then the name plates right of it (mirrored
    // left, so that the board stays in the middle) and the near edge of the hint box in front of
    // it, which lie beyond the corners.
    const glm::vec3 tag = BackgammonTablePages::nameTagPlace(BackgammonColor::light);
    // The outer edge of the name plate: its middle plus half its width. Using the middle alone
    // would let the view cut the plate in half.
    const float tagReach = tag.x + BackgammonTablePages::nameTagHalfWidth;
    // The tiny z in the direction keeps it from being exactly vertical, since a purely vertical
    // direction would not say which way round the board lies.
    return runner::PointOfInterest({{-0.23f, 0.035f, -0.25f},
                                    {0.23f, 0.035f, -0.25f},
                                    {0.23f, 0.035f, 0.25f},
                                    {-0.23f, 0.035f, 0.25f},
                                    {tagReach, tag.y, tag.z},
                                    {tagReach, tag.y, -tag.z},
                                    {-tagReach, tag.y, tag.z},
                                    {-tagReach, tag.y, -tag.z},
                                    {0.0f, 0.0f, 0.345f}},
                                   runner::PointOfInterest::Priority::game, glm::vec3(0.0f, 1.0f, 0.0001f),
                                   0.0f, runner::PointOfInterest::Perspective::normal,
                                   runner::PointOfInterest::Focus::average());
}

// Makes the entity that takes the touches for a place and the glow that belongs to it. The
// pointer's entity is matched against this root in targetOf, which returns a pointer into the list
// of targets; adding a target after the board is built could make such a pointer stale.
void BackgammonBoardPresentation::addPlaceTarget(const BackgammonPosition& place, glm::vec3 position,
                                                 glm::quat orientation,
                                                 const BackgammonPlaceGlow::Looks& looks, glm::vec3 size,
                                                 glm::vec3 offset) {
    // A point's root is named by its number from 0 (point 1), a tray's by its colour.
    auto root = host::Entity::make(place.kind() == BackgammonPosition::Kind::board
                                       ? "BackgammonPoint(" + std::to_string(rawValue(place.point())) + ")"
                                       : "Backgammon Place " + place.debugDescription());
    root->setPosition(position);
    root->setOrientation(orientation);
    root->set(host::CollisionComponent{{host::ShapeResource::generateBox(size)}, {}, false});
    gameRoot_->addChild(root);
    // Registered before the next step moves the pointer into the target and leaves the local one
    // empty.
    if (services_.listen) {
        services_.listen(root);
    }
    targets_.emplace_back(place, std::move(root), looks, offset);
}

// MARK: - Where things rest

glm::vec3 BackgammonBoardPresentation::restingPosition(const BackgammonPosition& position) const {
    // Each place has 15 slots, enough for all checkers of a colour. An index outside them is
    // brought to the nearest end, so 20 reads slot 14 and -1 reads slot 0, and the lookups below
    // stay within their block.
    const auto index = static_cast<std::size_t>(std::clamp<std::int64_t>(position.index(), 0, 14));
    switch (position.kind()) {
    case BackgammonPosition::Kind::board: {
        // Both lists are flat, 15 slots to a point, and dark's starts at point 24. Point 6, slot 2
        // is light's entry 15 * 5 + 2 = 77; point 13, slot 0 is dark's entry 15 * 11 = 165; point
        // 24 starts at dark's entry 0.
        const int number = rawValue(position.point()) + 1;
        return number <= 12
                   ? assets_.layout.lightHomePositions[static_cast<std::size_t>(15 * (number - 1)) + index]
                   : assets_.layout.darkHomePositions[static_cast<std::size_t>(15 * (24 - number)) + index];
    }
    case BackgammonPosition::Kind::bar:
        return (position.color() == BackgammonColor::light ? assets_.layout.lightBarPositions
                                                           : assets_.layout.darkBarPositions)[index];
    case BackgammonPosition::Kind::nest:
        return (position.color() == BackgammonColor::light ? assets_.layout.lightNestPositions
                                                           : assets_.layout.darkNestPositions)[index];
    }
    // Each kind of place returns above; this only gives the function a value for a kind outside
    // the three.
    return {};
}

// Depends on the kind of place alone, so a piece that leaves or enters a tray needs its
// orientation set together with its position, as showState and sendHome do.
glm::quat BackgammonBoardPresentation::restingOrientation(const BackgammonPosition& position) const {
    // Borne-off pieces stand on their edge in the tray.
    return position.kind() == BackgammonPosition::Kind::nest ? glm::angleAxis(pi / 2, glm::vec3(1, 0, 0))
                                                             : glm::quat(1, 0, 0, 0);
}

// Finds the slot nearest to the held piece among the reachable points and the piece's own tray.
// The answer names a slot as well as a place, and is empty when nothing lies within reach. It does
// not decide whether the move is legal: letGo passes it to the listener and sends the piece home
// if that refuses.
std::optional<BackgammonPosition> BackgammonBoardPresentation::dropTargetAt(BackgammonPieceId id,
                                                                            const glm::vec3& held) const {
    // The reachable places are the held piece's, as they were shown while it was held: it is the
    // selected one then, and stays held if the phase of the move ends before it is let go.
    const std::vector<BackgammonPosition> none;
    // Bound by reference to one of three lists, so the empty one has to live as long as the
    // search. A piece neither held nor selected gets that empty list and can only find its tray.
    const auto& reachable = heldPiece_ == id             ? heldReach_
                            : highlights_.selected == id ? highlights_.destinations
                                                         : none;
    std::vector<BackgammonPosition> candidates;
    // Going through the raw numbers, instead of the destinations, adds each point once even if it
    // is listed for several moves. Slots 0 to 4 of a point are measured, whatever the height of
    // the stack standing there.
    for (int raw = 0; raw < 24; ++raw) {
        const auto point = BackgammonPosition::board(boardPositionFromIndex(raw), 0);
        if (std::any_of(reachable.begin(), reachable.end(),
                        [&](const auto& p) { return p.samePlace(point); })) {
            for (int slot = 0; slot < 5; ++slot) {
                candidates.push_back(point.withIndex(slot));
            }
        }
    }
    // The tray's 15 slots are candidates whether or not bearing off is allowed, so a piece let go
    // over its tray too early is still reported as dropped there.
    const BackgammonColor color = static_cast<int>(id) < 15 ? BackgammonColor::light : BackgammonColor::dark;
    for (int slot = 0; slot < 15; ++slot) {
        candidates.push_back(BackgammonPosition::nest({color}, slot));
    }
    std::optional<BackgammonPosition> nearest;
    // Starting at the reach makes it the limit: a slot exactly that far away is not taken. On
    // equal distances the earlier candidate stays, so a point wins over the tray.
    float nearestDistance = dropReach;
    for (const auto& candidate : candidates) {
        const glm::vec3 slot = restingPosition(candidate);
        // Measured across the board only, so the height at which the piece is carried does not
        // count.
        const float distance = glm::length(glm::vec2(slot.x - held.x, slot.z - held.z));
        if (distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// MARK: - Showing the state

void BackgammonBoardPresentation::showState(const BackgammonGameState& state) {
    // Pieces still on their way home are dropped from the animation first; otherwise its next step
    // would pull them away from the places set below.
    returning_.clear();
    heldPiece_.reset();
    for (const BackgammonPiecePosition& placed : state.board.allPieces()) {
        const auto& entity = piece(placed.piece.id);
        // Recorded along with the entity's position, because the glows, threats and tints
        // refreshed at the end read the resting places.
        restingPlaces_[static_cast<std::size_t>(placed.piece.id)] = placed.position;
        entity->setPosition(restingPosition(placed.position));
        entity->setOrientation(restingOrientation(placed.position));
        entity->setEnabled(true);
    }
    // Shows the cube too. The glows come last, once the new resting places are all in.
    showDice(state);
    refreshGlows();
}

// Hides every die, then shows those of the colour on turn: its two, or all four on a double. Used
// dice take the consumed look, and a die that is unused but cannot be played gets the cross.
void BackgammonBoardPresentation::showDice(const BackgammonGameState& state) {
    // A hidden die's cross goes with it: it hangs beside the die, not under it.
    for (const auto& die : dice_) {
        die->root()->setEnabled(false);
        die->setBlocked(false);
    }
    const BackgammonColor color = state.currentTurn;
    // While waiting, used and spent dice are left empty, so the faces of the last roll lie there
    // fresh and without crosses.
    const bool waiting = state.canRollDice() || !hasRolledThisTurn(state);
    // Before the first roll of a game both dice show a one. That pair would count as a double, but
    // waiting is true then, so the double's copies stay hidden.
    const BackgammonDiceRoll roll = hasRoll(state) ? state.currentRoll() : BackgammonDiceRoll{1, 1};
    const bool isDouble = !waiting && roll.isDouble();
    const auto used = waiting ? std::set<BackgammonDiceId>{} : state.diceUsedThisTurn();
    // A die no legal move of the turn can use is crossed out from the roll on (every die left
    // over when no move is), until the turn is confirmed.
    const auto spent = waiting ? std::set<BackgammonDiceId>{} : state.spentDice();
    for (const auto& die : dice_) {
        // The two copies exist for doubles only: a roll of 3 and 5 shows two dice, a roll of 4 and
        // 4 shows four.
        if (die->color() != color || (die->isDoubleCopy() && !isDouble)) {
            continue;
        }
        die->setConsumed(used.contains(die->id()));
        // A die may be both used and spent; being used wins, so that it is not crossed out as
        // well.
        die->setBlocked(spent.contains(die->id()) && !used.contains(die->id()));
        const auto& root = die->root();
        root->setPosition(dicePlace(die->id(), isDouble));
        // Even dice take the first value and odd ones the second, so with 3 and 5 die 0 shows 3
        // and die 1 shows 5. On a double the copies, 2 and 3, follow the same rule and get the
        // same value.
        die->setOrientation(
            restingDieOrientation(die->id(), dieIndex(die->id()) % 2 == 0 ? roll.dice1 : roll.dice2));
        root->setScale(glm::vec3(1.0f));
        root->setEnabled(true);
    }
    showCube(state);
}

// Picks one of the colour's dice places in the layout, which has to hold at least four of them for
// each colour.
glm::vec3 BackgammonBoardPresentation::dicePlace(BackgammonDiceId id, bool isDouble) const {
    // By the die of its colour (X1, X2, X1Double, X2Double): its place without a double, and
    // with one.
    static constexpr std::array<std::array<std::size_t, 2>, 4> places{{{0, 2}, {1, 0}, {0, 1}, {1, 3}}};
    // On a double the four dice take places 2, 0, 1 and 3, so none is used twice. Without one the
    // first two take places 0 and 1; the copies' entries repeat those, which does no harm as
    // showDice hides the copies then.
    const auto& list = colorOf(id) == BackgammonColor::light ? assets_.layout.lightDicePositions
                                                             : assets_.layout.darkDicePositions;
    return list[places[static_cast<std::size_t>(dieIndex(id))][isDouble ? 1 : 0]];
}

// The turn grows by 0.15 radians for each die: 0, 0.15, 0.3 and 0.45. It is fixed by the id, so
// showing the same state again does not make the dice jump.
glm::quat BackgammonBoardPresentation::restingDieOrientation(BackgammonDiceId id, int value) const {
    // Each die a little turned against the next, as thrown dice lie.
    return dieOrientation(value, 0.15f * static_cast<float>(dieIndex(id)));
}

// The layout's places are meant for a cube of its plain size. Growing about its middle sinks the
// lower face by half of the growth, so the cube is raised by just that: a scale of 1.5 would raise
// it by a quarter of its edge.
glm::vec3 BackgammonBoardPresentation::cubePosition(const BackgammonGameState& state) const {
    const auto& cube = assets_.layout.doublingCubePositions;
    const BackgammonCubeOwner owner = state.doublingCube.owner;
    // Raised so that the larger cube still stands on the board.
    return (owner == BackgammonCubeOwner::light  ? cube.light
            : owner == BackgammonCubeOwner::dark ? cube.dark
                                                 : cube.center) +
           glm::vec3(0.0f, (cubeScale - 1.0f) * cubeEdge / 2, 0.0f);
}

glm::quat BackgammonBoardPresentation::cubeOrientation(const BackgammonGameState& state) const {
    // The face of the cube's stake faces up, read from the viewer's side; a device that plays no
    // seat reads it from the owner's side (light's while nobody owns it). A cube at one shows 64.
    const BackgammonCubeValue value = state.doublingCube.value;
    // The viewer comes first: for a device playing light the cube reads from light's side even
    // while dark owns it. The owner counts only where there is no viewer.
    const bool fromDark =
        viewer_ ? *viewer_ == BackgammonColor::dark : state.doublingCube.owner == BackgammonCubeOwner::dark;
    const float spin = fromDark ? glm::pi<float>() : 0.0f;
    // Apart from one, the number of the enum value is used directly as the face to turn up, so
    // renumbering the enum would show the wrong stake.
    return dieOrientation(value == BackgammonCubeValue::one ? 6 : static_cast<int>(value), spin);
}

// Calling it again with the same viewer costs nothing, so it can be called freely.
void BackgammonBoardPresentation::setViewer(std::optional<BackgammonColor> viewer) {
    if (viewer == viewer_) {
        return;
    }
    viewer_ = viewer;
    indicators_->faceViewer(viewer_);
    // The cube turns with the next state shown.
}

void BackgammonBoardPresentation::showCube(const BackgammonGameState& state) {
    // Whether the cube is seen follows from the match's settings and not from who may double. Its
    // place and turn are set even while it is hidden, so it is already right when it appears.
    cube_->setEnabled(state.moveCalculator.config.doublingCube == BackgammonDoublingCubeUse::enabled);
    cube_->setPosition(cubePosition(state));
    cube_->setOrientation(cubeOrientation(state));
}

// Reads the face from how the die really lies, not from the state, so it tells what a player sees,
// even after a throw.
int BackgammonBoardPresentation::dieFace(BackgammonColor color, int index) const {
    return dieFaceUp(die(color, index)->orientation());
}

// MARK: - Buttons

void BackgammonBoardPresentation::showDoneButton(std::optional<BackgammonColor> color,
                                                 const BackgammonGameState& state) {
    // Places the button of the given colour and hides the other one if it is out. No colour equals
    // neither button's, so passing none hides both. Placing happens on each call, because it
    // depends on the state.
    for (const auto& button : doneButtons_) {
        if (button->color() == color) {
            button->place(state);
        } else if (button->isShown()) {
            button->hide();
        }
    }
}

void BackgammonBoardPresentation::showBackToDoublingButton(std::optional<BackgammonColor> color) {
    // Goes through both colours, so showing one hides the other, and passing none hides both.
    for (BackgammonColor each : allColors) {
        backToDoublingButton(each).show(each == color);
    }
}

// MARK: - Glows

bool BackgammonBoardPresentation::isLit(const BackgammonPosition& place) const {
    // A place without a target, such as the bar, is not lit.
    const auto* glow = glowOf(place);
    return glow && glow->wantsDrop();
}

// Compares places without regard to the slot, so any checker's position on a point finds that
// point's glow. Gives null for the bar, for which no target is built.
const BackgammonPlaceGlow* BackgammonBoardPresentation::glowOf(const BackgammonPosition& place) const {
    for (const auto& target : targets_) {
        if (target.place().samePlace(place)) {
            return &target;
        }
    }
    return nullptr;
}

// Lights the points the pieces that may move stand on, or, with a piece held or selected, the
// places it may reach (brighter under the pointer), and lifts the pieces that may be picked,
// the hovered and the selected one most.
void BackgammonBoardPresentation::refreshGlows() {
    // While a piece is chosen or held, the points to start from go dark and only destinations are
    // lit.
    const bool choosing = highlights_.selected || heldPiece_;
    for (auto& target : targets_) {
        const bool destination = std::any_of(highlights_.destinations.begin(), highlights_.destinations.end(),
                                             [&](const auto& p) { return p.samePlace(target.place()); });
        const bool pickup =
            !choosing && target.place().kind() == BackgammonPosition::Kind::board &&
            std::any_of(highlights_.pickable.begin(), highlights_.pickable.end(), [&](BackgammonPieceId id) {
                // Compared through the resting places, so a pickable piece lights the point it
                // started from and not the one it is being carried over.
                return restingPlaces_[static_cast<std::size_t>(id)].samePlace(target.place());
            });
        // Only a held piece's drop target is hovered: a selected piece lights where it may go.
        const bool hovered =
            destination && heldPiece_ && dropTarget_ && dropTarget_->samePlace(target.place());
        // A destination missing from the one-die list takes more than one die to reach, and gets
        // the double look.
        const bool far =
            destination &&
            std::none_of(highlights_.oneDieDestinations.begin(), highlights_.oneDieDestinations.end(),
                         [&](const auto& p) { return p.samePlace(target.place()); });
        target.want(pickup, destination, hovered, far);
    }
    for (int i = 0; i < pieceIdCount; ++i) {
        const auto id = static_cast<BackgammonPieceId>(i);
        const auto& entity = piece(id);
        // The held piece is placed by the drag and a returning one by its animation; setting their
        // height here would make them twitch.
        if (heldPiece_ == id || returning_.contains(*entity)) {
            continue;
        }
        glm::vec3 position = entity->position();
        // Only the height is set again, to that of the resting slot. The piece keeps its x and z,
        // so a refresh does not slide it across the board.
        position.y = restingPosition(restingPlaces_[static_cast<std::size_t>(i)]).y;
        entity->setPosition(position);
    }
    // Threats come before tints, since the tints read the result.
    refreshThreats();
    refreshTints();
}

// Works from the resting places alone, so carrying a piece around does not change who is
// threatened until a state moves it.
void BackgammonBoardPresentation::refreshThreats() {
    // Each colour's pieces counted in its own frame (index 0 its 1-point): light's is the raw
    // numbering, dark's the reverse.
    std::array<std::array<int, 24>, 2> own{};
    std::array<int, 2> bar{};
    for (int i = 0; i < pieceIdCount; ++i) {
        const int seat = i < 15 ? 0 : 1;
        const auto& place = restingPlaces_[static_cast<std::size_t>(i)];
        if (place.kind() == BackgammonPosition::Kind::board) {
            const int raw = rawValue(place.point());
            // A piece at raw 5 counts at index 5 if it is light's and at index 18 if it is dark's.
            ++own[static_cast<std::size_t>(seat)][static_cast<std::size_t>(seat == 0 ? raw : 23 - raw)];
        } else if (place.kind() == BackgammonPosition::Kind::bar) {
            ++bar[static_cast<std::size_t>(seat)];
        }
    }
    // Turns one colour's counts into the other's frame. Dark's piece at raw 5, counted at 18,
    // comes back to index 5, where light's own pieces at that point are counted.
    const auto reversed = [](const std::array<int, 24>& points) {
        std::array<int, 24> result{};
        for (std::size_t k = 0; k < 24; ++k)
            result[k] = points[23 - k];
        return result;
    };
    // Each colour is asked about in its own frame: its points, the opponent's points turned into
    // that frame, and the opponent's pieces on the bar. Leaving out the reversal would compare
    // points at opposite ends of the board.
    const std::array<std::array<bool, 24>, 2> hittable{hittableBlots(own[0], reversed(own[1]), bar[1]),
                                                       hittableBlots(own[1], reversed(own[0]), bar[0])};
    for (int i = 0; i < pieceIdCount; ++i) {
        const int seat = i < 15 ? 0 : 1;
        const auto& place = restingPlaces_[static_cast<std::size_t>(i)];
        // Pieces on the bar or in a tray keep this value, as they cannot be hit. The answer is
        // stored for each of them too, so that an old threat is cleared when a piece leaves the
        // board.
        bool threatened = false;
        if (place.kind() == BackgammonPosition::Kind::board) {
            const int raw = rawValue(place.point());
            threatened = hittable[static_cast<std::size_t>(seat)]
                                 [static_cast<std::size_t>(seat == 0 ? raw : 23 - raw)];
        }
        threatened_[static_cast<std::size_t>(i)] = threatened;
    }
}

// What each piece, die and the cube is tinted: a threatened blot red, whatever else; while
// nothing is held or chosen every piece of a stack a move may start from, a die the held
// piece's move would use and a cube that may be offered yellow.
BackgammonTint BackgammonBoardPresentation::wantedPieceTint(std::size_t index) const {
    // Worked out from the same two inputs refreshTints hands to the highlights, so tintsFade can
    // tell what a refresh would want without changing anything.
    return tintOf(nextPieceState(index), threatened_[index]);
}

// A movable piece gets the grabbed look before anyone touches it; the state stands for the look
// and not for a hold.
BackgammonPieceHighlightState BackgammonBoardPresentation::nextPieceState(std::size_t index) const {
    return isMovable(index) ? BackgammonPieceHighlightState::grabbed : BackgammonPieceHighlightState::none;
}

bool BackgammonBoardPresentation::isMovable(std::size_t index) const {
    if (highlights_.selected || heldPiece_) {
        return false;
    }
    const auto& place = restingPlaces_[index];
    // One pickable id marks its whole stack, which matches movableCheckerOf, where any checker of
    // the stack may start the move.
    return std::any_of(highlights_.pickable.begin(), highlights_.pickable.end(), [&](BackgammonPieceId id) {
        return restingPlaces_[static_cast<std::size_t>(id)].samePlace(place);
    });
}

bool BackgammonBoardPresentation::isDieLitNow(std::size_t index) const {
    // Two reasons to light a die: the held piece's move would use it, or its colour is awaited to
    // roll. lightDiceForDrop fills the first list at seat * 4 + die, so dark's second die is at 5;
    // the ids have to be numbered the same way, as one index reads both.
    return litDice_[index] || (rollerDice_ && dice_[index]->color() == *rollerDice_);
}

BackgammonTint BackgammonBoardPresentation::wantedDieTint(std::size_t index) const {
    return isDieLitNow(index) ? BackgammonTint::yellow : BackgammonTint::none;
}

BackgammonTint BackgammonBoardPresentation::wantedCubeTint() const {
    return cubeHighlight_.next == BackgammonCubeHighlightState::selectable ? BackgammonTint::yellow
                                                                           : BackgammonTint::none;
}

// While nothing is held or chosen every piece of a stack that may move is grabbed (yellow and
// big); a die the held piece's move would use, and the roller's dice while a roll is awaited,
// hover over their point; a cube that may be offered is selectable.
void BackgammonBoardPresentation::refreshTints() {
    for (std::size_t i = 0; i < pieceTints_.size(); ++i) {
        // The wanted state is written first and then applied by updateHighlight. The threat is
        // kept apart from it, so a blot can turn red or lose its red while staying movable.
        pieceHighlights_[i].next = nextPieceState(i);
        pieceHighlights_[i].nextIsThreatened = threatened_[i];
        updateHighlight(pieceHighlights_[i], pieceTints_[i], *pieces_[i]);
    }
    for (std::size_t i = 0; i < dieTints_.size(); ++i) {
        dieHighlights_[i].next = isDieLitNow(i) ? BackgammonDiceHighlightState::hoveringOverPoint
                                                : BackgammonDiceHighlightState::none;
        updateHighlight(dieHighlights_[i], dieTints_[i], *dice_[i]->root());
    }
    // The cube's next state is not set here: the callback given to the doubling-cube listener
    // writes it, and this only applies it again.
    updateHighlight(cubeHighlight_, *cubeTint_, *cube_);
}

// True while a fade is running, and also when the tint now wanted differs from the one last
// applied. Without the second test, a change made after the last tick would not ask for a frame
// and would stay unseen until something else did.
bool BackgammonBoardPresentation::tintsFade() const {
    for (std::size_t i = 0; i < pieceTints_.size(); ++i) {
        if (!pieceTints_[i].isSettled() || pieceTints_[i].wanted() != wantedPieceTint(i)) {
            return true;
        }
    }
    for (std::size_t i = 0; i < dieTints_.size(); ++i) {
        if (!dieTints_[i].isSettled() || dieTints_[i].wanted() != wantedDieTint(i)) {
            return true;
        }
    }
    return !cubeTint_->isSettled() || cubeTint_->wanted() != wantedCubeTint();
}

void BackgammonBoardPresentation::tick(double deltaTime) {
    // Refreshed first, so that the steps below already fade towards what is wanted now.
    refreshTints();
    for (auto& tint : pieceTints_) {
        tint.step(deltaTime);
    }
    for (auto& tint : dieTints_) {
        tint.step(deltaTime);
    }
    cubeTint_->step(deltaTime);
    // Whatever moved a die's root since the last tick, the parts hung beside it are brought along
    // here.
    for (const auto& die : dice_) {
        die->followRoot();
    }
    returning_.step(deltaTime);
    for (auto& target : targets_) {
        target.step();
    }
    if (services_.shadows) {
        // Comes last, so that the shadows are worked out from where the pieces and dice stand
        // after this tick.
        services_.shadows->tick(deltaTime);
    }
}

// Tells the host when the next tick is needed. Anything new that tick animates has to be counted
// here too, or it would stand still on a table that is otherwise at rest. The shadows may ask for
// an earlier frame of their own.
host::FrameDue BackgammonBoardPresentation::secondsUntilDue() const {
    const bool glowsFade =
        std::any_of(targets_.begin(), targets_.end(), [](const auto& t) { return !t.isSettled(); });
    const bool moving = !returning_.empty() || glowsFade || tintsFade();
    host::FrameDue due = host::dueWhile(moving);
    if (services_.shadows) {
        due = host::earliestDue(due, services_.shadows->secondsUntilDue());
    }
    return due;
}

// Switches whether the pieces' relays pass on movement, without taking the pieces out of the
// synchronizer. Dice have a switch of their own below, so the two can be followed at different
// times.
void BackgammonBoardPresentation::followRemoteDrags(bool follow) {
    for (const auto& piece : relayed_) {
        piece->setRelays(follow);
    }
}

void BackgammonBoardPresentation::followRemoteDice(bool follow) {
    for (const auto& die : dice_) {
        die->relayed()->setRelays(follow);
    }
}

// Turns the piece upright, or on edge for a tray, at once and lets only its position travel. The
// goal is the resting place of the last state shown, which a drag does not change. Until it
// arrives, refreshGlows leaves its height alone.
void BackgammonBoardPresentation::sendHome(BackgammonPieceId id) {
    const auto& entity = piece(id);
    const BackgammonPosition& place = restingPlaces_[static_cast<std::size_t>(id)];
    entity->setOrientation(restingOrientation(place));
    returning_.send(entity, restingPosition(place));
}

bool BackgammonBoardPresentation::isReturning(BackgammonPieceId id) const {
    return returning_.contains(*piece(id));
}

// Gives back what the constructor registered, testing each optional service again since any may be
// absent. The keys and entities must match those used in building, so a registration added there
// needs its counterpart here.
void BackgammonBoardPresentation::tearDown() {
    for (std::size_t i = 0; i < doneButtons_.size(); ++i) {
        // Ends the presses, so that a button no longer calls back into this object.
        doneButtons_[i]->button().detachInput();
        backButtons_[i]->button().detachInput();
    }
    if (services_.pickupSynchronizer) {
        for (int i = 0; i < pieceIdCount; ++i) {
            services_.pickupSynchronizer->disableSynchronization(i);
        }
        for (std::size_t i = 0; i < dice_.size(); ++i) {
            services_.pickupSynchronizer->disableSynchronization(diceSynchronizationBase +
                                                                 static_cast<std::int64_t>(i));
        }
    }
    if (services_.pointOfInterest) {
        services_.pointOfInterest->removePointOfInterest();
    }
    if (services_.shadows) {
        for (const auto& die : dice_) {
            services_.shadows->removeEffects(die->root());
        }
    }
    for (const auto& shadow : pieceShadows_) {
        if (services_.shadows && shadow) {
            services_.shadows->removeEffects(shadow);
        }
    }
    for (const auto& entity : pieces_) {
        if (services_.stopListening) {
            services_.stopListening(entity);
        }
    }
    if (services_.stopListening) {
        for (const auto& target : targets_) {
            services_.stopListening(target.root());
        }
        // Dice and cube are not registered by this class but by the listeners of the roll phase;
        // they are included for a table torn down while a roll is awaited.
        for (const auto& die : dice_) {
            services_.stopListening(die->root());
        }
        services_.stopListening(cube_);
    }
}

} // namespace backgammon
