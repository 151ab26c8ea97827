#include "games/backgammon/visuals/BackgammonBoardPresentation.hpp"

#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"
#include "games/backgammon/visuals/BackgammonDieFaces.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/ShapeResource.hpp"
#include "platform/animation/AudioRigs.hpp"
#include "platform/animation/CompositeRigs.hpp"
#include "platform/animation/EntitySteps.hpp"
#include "platform/animation/LinearValue.hpp"
#include "platform/animation/MetaRigs.hpp"
#include "platform/animation/TransformRigs.hpp"
#include "platform/entities/MaterialAnimation.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace backgammon {

namespace {

constexpr float pieceRadius = 0.0165f;
constexpr float pieceDepth = 0.008f;
constexpr float dieEdge = 0.022f;
// The cube is drawn half as large again as its model, so that its stake reads across the table;
// it still fits its tray.
constexpr float cubeEdge = 0.024f;
constexpr float cubeScale = 1.5f;
constexpr float pointLength = 0.165f;
constexpr float pointWidth = 0.0375f;
constexpr float trayWidth = 0.04f;
constexpr double moveSeconds = 0.35;
constexpr double rollSeconds = 0.6;
// How high a hovered or picked piece lifts, and how far a pickable one.
constexpr float liftHeight = 0.01f;
constexpr float pickableLift = 0.003f;
// How fast a refused piece glides home: the share of the way it covers in a second.
constexpr float returnRate = 18.0f;
constexpr float pi = 3.14159265358979f;

platform::Easer easeInOut() { return {platform::EasingMode::easeInOut(platform::EasingType::cubic{})}; }
platform::Easer easeOut(platform::EasingType::Value type) { return {platform::EasingMode::easeOut(type)}; }

// The opening layout: each piece a little after the one before, dropping in from this height.
constexpr double openingStagger = 0.04;
constexpr float openingDrop = 0.08f;
// The opening roll: the wait before the toss, and between its later steps.
constexpr double openingWait = 1.0;
constexpr double openingPause = 0.5;
// The cube's throw to the side that took a double.
constexpr double cubeThrowSeconds = 1.2;
// Reset and undo: every piece slides to its place in this time.
constexpr double resetSeconds = 0.1;
// The done button and the check mark beside a double, by each colour's edge of the board
// (dark's turned to face dark), left of the bar.
constexpr glm::vec3 lightButtonPlace{-0.11f, 0.0f, 0.235f};
constexpr float litDieScale = 1.2f;
// The red that a blot the other side may hit glows in.
constexpr host::Color threatTint{0.6f, 0.0f, 0.0f, 1.0f};
constexpr host::Color threatBaseTint{1.0f, 0.3f, 0.3f, 1.0f};
constexpr float pipRadius = 0.006f;
constexpr std::int64_t diceSynchronizationBase = 1000;

std::shared_ptr<platform::PlayAudioFireAndForget> sound(const std::shared_ptr<platform::QFAudioGroup>& group,
                                                        const std::shared_ptr<host::Entity>& entity)
{
    return group ? std::make_shared<platform::PlayAudioFireAndForget>(group, 0.0, entity) : nullptr;
}

// A step that sets the entity's uniform scale from `from` to `to`.
platform::RigPtr scaling(const std::shared_ptr<host::Entity>& entity, double seconds, float from, float to,
                         platform::Easer easing)
{
    return std::make_shared<platform::LinearValue<float>>(seconds, from, to, easing,
                                                          [entity](float value) { entity->setScale(glm::vec3(value)); });
}

// The rigs with a sound `after` seconds in, when there is a sound.
void addSound(platform::RigList& rigs, const std::shared_ptr<platform::QFAudioGroup>& group,
              const std::shared_ptr<host::Entity>& entity, double after)
{
    if (group) {
        rigs.push_back(platform::inSequence({platform::delay(after), sound(group, entity)}));
    }
}

// The die of a colour an identity names: X1, X2, X1Double, X2Double.
int dieIndex(BackgammonDiceId id) { return static_cast<int>(id) % 4; }

std::shared_ptr<host::Entity> cloneNamed(const host::Entity& model, const std::string& name)
{
    auto entity = model.clone(true);
    entity->setName(name);
    return entity;
}

bool hasRoll(const BackgammonGameState& state)
{
    return std::any_of(state.moves.begin(), state.moves.end(),
                       [](const BackgammonAction& a) { return a.kind == BackgammonAction::Kind::diceroll; });
}

} // namespace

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
    const float top = assets_.layout.lightHomePoints.front().y;
    indicators_ = std::make_unique<BackgammonBoardIndicators>(
        assets_.layout, top, gameRoot_,
        BackgammonBoardIndicators::Models{assets_.boardTurnIndicatorLight.entity,
                                          assets_.boardTurnIndicatorDark.entity,
                                          assets_.barIndicator.entity});
    shadowPlane_ = host::Entity::make("Backgammon/AmbientOcclutionPlane");
    shadowPlane_->setPosition({0.0f, top, 0.0f});
    gameRoot_->addChild(shadowPlane_);

    // The points: near row 1 to 12 (light's list), far row 24 down to 13 (dark's list). Each
    // target's origin is the middle of its point; the glow starts at the point's base.
    const glm::vec3 pointSize{pointWidth, 0.002f, pointLength};
    for (int i = 0; i < 12; ++i) {
        glm::vec3 base = assets_.layout.lightHomePoints[static_cast<std::size_t>(i)];
        addPlaceTarget(BackgammonPosition::board(boardPositionFromIndex(i), 0),
                       base - glm::vec3(0, 0, pointLength / 2), glm::quat(1, 0, 0, 0),
                       *assets_.selectedPoint.entity, *assets_.hoveredPoint.entity, pointSize,
                       {0, 0, pointLength / 2});
        base = assets_.layout.darkHomePoints[static_cast<std::size_t>(i)];
        addPlaceTarget(BackgammonPosition::board(boardPositionFromIndex(23 - i), 0),
                       base + glm::vec3(0, 0, pointLength / 2), glm::angleAxis(pi, glm::vec3(0, 1, 0)),
                       *assets_.selectedPoint.entity, *assets_.hoveredPoint.entity, pointSize,
                       {0, 0, pointLength / 2});
    }
    // The 24 pips, one at each point's locator: a small golden disc, a smaller orange one for a
    // place only both dice reach.
    host::SimpleMaterial gold;
    gold.color = {0.99215686f, 0.9490196f, 0.49803922f, 1.0f};
    host::SimpleMaterial orange;
    orange.color = {0.95f, 0.64f, 0.23f, 1.0f};
    const auto pipMesh = host::MeshResource::generateSphere(pipRadius, 16);
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        const auto& place = targets_[i].place();
        const int raw = rawValue(place.point());
        const auto& pips = raw < 12 ? assets_.layout.lightHomePips : assets_.layout.darkHomePips;
        const auto index = static_cast<std::size_t>(raw < 12 ? raw : 23 - raw);
        if (index >= pips.size()) {
            continue;
        }
        std::array<std::shared_ptr<host::Entity>, 2> holders;
        for (std::size_t kind = 0; kind < holders.size(); ++kind) {
            const bool isDouble = kind == 1;
            holders[kind] = host::Entity::make((isDouble ? "BackgammonDoublePip(" : "BackgammonPip(") +
                                               std::to_string(raw) + ")");
            holders[kind]->setPosition(pips[index] + glm::vec3(0.0f, 0.0008f, 0.0f));
            const auto& model = isDouble ? assets_.selectedHighlightedDoublePip.entity
                                         : assets_.selectedHighlightedPip.entity;
            if (model) {
                holders[kind]->addChild(model->clone(true));
            } else {
                auto pip = host::ModelEntity::make("Backgammon Pip",
                                                   host::ModelComponent{pipMesh, {isDouble ? orange : gold}});
                pip->setScale(isDouble ? glm::vec3(0.75f, 0.15f, 0.75f) : glm::vec3(1.0f, 0.15f, 1.0f));
                holders[kind]->addChild(pip);
            }
            gameRoot_->addChild(holders[kind]);
        }
        targets_[i].setPips(holders[0], holders[1]);
    }
    for (BackgammonColor color : allColors) {
        const auto& nest = color == BackgammonColor::light ? assets_.layout.lightNestPositions
                                                           : assets_.layout.darkNestPositions;
        glm::vec3 centre = (nest.front() + nest.back()) * 0.5f;
        centre.y = top + 0.0006f;
        addPlaceTarget(BackgammonPosition::nest({color}, 0), centre, glm::quat(1, 0, 0, 0),
                       *assets_.nestHighlight.entity, *assets_.nestHover.entity, {trayWidth, 0.002f, 0.18f},
                       {0, 0, 0});
    }

    const auto pieceShape = host::ShapeResource::generateBox({2 * pieceRadius, pieceDepth, 2 * pieceRadius});
    for (int i = 0; i < pieceIdCount; ++i) {
        const bool light = i < 15;
        const auto id = static_cast<BackgammonPieceId>(i);
        auto root = host::Entity::make(std::string(light ? "Backgammon Light Piece " : "Backgammon Dark Piece ") +
                                       caseName(id));
        root->addChild((light ? assets_.lightPiece.entity : assets_.darkPiece.entity)->clone(true));
        root->set(host::CollisionComponent{{pieceShape}, {}, false});
        gameRoot_->addChild(root);
        if (services_.shadows) {
            services_.shadows->addEffect(root, runner::SimpleAmbientOcclusionHandler::Shape::circular(0.012f),
                                         runner::SimpleAmbientOcclusionHandler::AffectedSurface::rectangularPlane(
                                             shadowPlane_, {0.0f, 0.0f}, 0.6, 0.42));
        }
        if (services_.listen) {
            services_.listen(root);
        }
        pieces_[static_cast<std::size_t>(i)] = root;
        relayed_[static_cast<std::size_t>(i)] = std::make_shared<BackgammonRelayedPiece>(root);
        if (services_.pickupSynchronizer) {
            services_.pickupSynchronizer->enableSynchronization(i, relayed_[static_cast<std::size_t>(i)]);
        }
    }

    const auto dieShape = host::ShapeResource::generateBox({dieEdge, dieEdge, dieEdge});
    for (BackgammonColor color : allColors) {
        for (int i = 0; i < 4; ++i) {
            VisualDie& die = dice_[static_cast<std::size_t>(seatIndex(color) * 4 + i)];
            die.root = host::Entity::make("Backgammon Die " + std::string(caseName(color)) + std::to_string(i));
            die.live = (color == BackgammonColor::light ? assets_.diceLight.entity : assets_.diceDark.entity)
                           ->clone(true);
            die.consumed = assets_.diceConsumed.entity->clone(true);
            die.consumed->setEnabled(false);
            die.blocked = dieCross(dieEdge, "Backgammon Blocked Die");
            die.blocked->setEnabled(false);
            die.root->addChild(die.live);
            die.root->addChild(die.consumed);
            die.root->addChild(die.blocked);
            die.root->set(host::CollisionComponent{{dieShape}, {}, false});
            die.root->setEnabled(false);
            gameRoot_->addChild(die.root);
            if (services_.listen) {
                services_.listen(die.root);
            }
            // The pick-up synchroniser knows the dice under 1000 and their identity's number;
            // they are thrown, never dragged, so no other device's drag moves them.
            const auto index = static_cast<std::size_t>(seatIndex(color) * 4 + i);
            relayedDice_[index] = std::make_shared<BackgammonRelayedPiece>(die.root);
            if (services_.pickupSynchronizer) {
                services_.pickupSynchronizer->enableSynchronization(diceSynchronizationBase + static_cast<std::int64_t>(index),
                                                                   relayedDice_[index]);
            }
        }
    }
    cube_ = cloneNamed(*assets_.doublingCube.entity, "Backgammon Doubling Cube");
    cube_->set(host::CollisionComponent{{host::ShapeResource::generateBox(glm::vec3(cubeEdge))}, {}, false});
    cube_->setScale(glm::vec3(cubeScale));
    cube_->setEnabled(false);
    gameRoot_->addChild(cube_);
    if (services_.listen) {
        services_.listen(cube_);
    }

    for (BackgammonColor color : allColors) {
        const auto i = static_cast<std::size_t>(seatIndex(color));
        const bool light = color == BackgammonColor::light;
        const glm::vec3 place{lightButtonPlace.x, top + 0.013f, light ? lightButtonPlace.z : -lightButtonPlace.z};
        const glm::quat facing = light ? glm::quat(1, 0, 0, 0) : glm::angleAxis(pi, glm::vec3(0, 1, 0));
        doneButtons_[i] = std::make_unique<BackgammonDoneButton>(
            color, light ? *assets_.diceLight.entity : *assets_.diceDark.entity,
            BackgammonButtonModels{assets_.doneButton.entity, assets_.doneButtonPressed.entity,
                                   assets_.doneButtonCheck.entity, assets_.doneButtonCross.entity},
            assets_.buttonPressedSound, services_.inputCoordinator, [this, color] {
                if (auto listener = listener_.lock()) {
                    listener->donePressed(color);
                }
            });
        backButtons_[i] = std::make_unique<BackgammonBackToDoublingButton>(
            BackgammonButtonModels{assets_.backToDoublingPanelButton.entity,
                                   assets_.backToDoublingPanelButtonPressed.entity,
                                   assets_.backToDoublingPanelButtonCheck.entity, nullptr},
            assets_.buttonPressedSound, services_.inputCoordinator);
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

    if (services_.pointOfInterest) {
        // The board with its trays, a thin margin round it, and the near edge of the hint box in
        // front of it, seen from light's side at a slant that lets the board's width fill the
        // window rather than its depth and the box.
        services_.pointOfInterest->setPointOfInterest(runner::PointOfInterest(
            {{-0.315f, 0.02f, -0.225f}, {0.315f, 0.02f, -0.225f}, {0.315f, 0.02f, 0.225f}, {-0.315f, 0.02f, 0.225f},
             {0.0f, 0.0f, 0.33f}},
            runner::PointOfInterest::Priority::game, glm::normalize(glm::vec3(0.0f, 3.2f, 1.6f)), 0.0f,
            runner::PointOfInterest::Perspective::normal, runner::PointOfInterest::Focus::point({0.0f, 0.02f, 0.0f})));
    }
}

void BackgammonBoardPresentation::addPlaceTarget(const BackgammonPosition& place, glm::vec3 position,
                                                 glm::quat orientation, const host::Entity& glow,
                                                 const host::Entity& hover, glm::vec3 size, glm::vec3 offset)
{
    auto root = host::Entity::make("Backgammon Place " + place.debugDescription());
    root->setPosition(position);
    root->setOrientation(orientation);
    root->set(host::CollisionComponent{{host::ShapeResource::generateBox(size)}, {}, false});
    gameRoot_->addChild(root);
    if (services_.listen) {
        services_.listen(root);
    }
    targets_.emplace_back(place, std::move(root), glow, hover, offset);
}

// MARK: - Where things rest

glm::vec3 BackgammonBoardPresentation::restingPosition(const BackgammonPosition& position) const
{
    const auto index = static_cast<std::size_t>(std::clamp<std::int64_t>(position.index(), 0, 14));
    switch (position.kind()) {
    case BackgammonPosition::Kind::board: {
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
    return {};
}

glm::quat BackgammonBoardPresentation::restingOrientation(const BackgammonPosition& position) const
{
    // Borne-off pieces stand on their edge in the tray.
    return position.kind() == BackgammonPosition::Kind::nest ? glm::angleAxis(pi / 2, glm::vec3(1, 0, 0))
                                                              : glm::quat(1, 0, 0, 0);
}

std::optional<BackgammonPosition> BackgammonBoardPresentation::placeAt(const glm::vec3& point) const
{
    const auto& nest = assets_.layout.lightNestPositions;
    if (std::abs(point.x - nest.front().x) < trayWidth / 2 + 0.01f) {
        return BackgammonPosition::nest({point.z > 0 ? BackgammonColor::light : BackgammonColor::dark}, 0);
    }
    const auto& bases = point.z > 0 ? assets_.layout.lightHomePoints : assets_.layout.darkHomePoints;
    std::optional<std::size_t> nearest;
    for (std::size_t i = 0; i < bases.size(); ++i) {
        if (std::abs(bases[i].x - point.x) < pointWidth / 2 &&
            std::abs(bases[i].z - point.z) < pointLength + 0.02f) {
            nearest = i;
        }
    }
    if (!nearest) {
        return std::nullopt;
    }
    const int raw = point.z > 0 ? static_cast<int>(*nearest) : 23 - static_cast<int>(*nearest);
    return BackgammonPosition::board(boardPositionFromIndex(raw), 0);
}

// MARK: - Showing the state

void BackgammonBoardPresentation::showState(const BackgammonGameState& state)
{
    returning_.clear();
    heldPiece_.reset();
    for (const BackgammonPiecePosition& placed : state.board.allPieces()) {
        const auto& entity = piece(placed.piece.id);
        restingPlaces_[static_cast<std::size_t>(placed.piece.id)] = placed.position;
        entity->setPosition(restingPosition(placed.position));
        entity->setOrientation(restingOrientation(placed.position));
        entity->setEnabled(true);
    }
    showDice(state);
    refreshGlows();
}

void BackgammonBoardPresentation::showDice(const BackgammonGameState& state)
{
    for (auto& die : dice_) {
        die.root->setEnabled(false);
    }
    const BackgammonColor color = state.currentTurn;
    const auto& places = color == BackgammonColor::light ? assets_.layout.lightDicePositions
                                                         : assets_.layout.darkDicePositions;
    const bool waiting = state.canRollDice() || !hasRoll(state);
    const BackgammonDiceRoll roll = hasRoll(state) ? state.currentRoll() : BackgammonDiceRoll{1, 1};
    const int count = !waiting && roll.isDouble() ? 4 : 2;
    const auto used = waiting ? std::set<BackgammonDiceId>{} : state.diceUsedThisTurn();
    // The dice left over when no move is: crossed out until the turn is confirmed.
    const bool stuck = !waiting && state.possibleMoves.count() == 0;
    for (int i = 0; i < count; ++i) {
        VisualDie& die = dice_[static_cast<std::size_t>(seatIndex(color) * 4 + i)];
        const bool consumed = std::any_of(used.begin(), used.end(), [&](BackgammonDiceId id) {
            return colorOf(id) == color && dieIndex(id) == i;
        });
        die.live->setEnabled(!consumed);
        die.consumed->setEnabled(consumed);
        die.blocked->setEnabled(stuck && !consumed);
        die.root->setPosition(places[static_cast<std::size_t>(i)]);
        die.root->setOrientation(dieOrientation(i % 2 == 0 ? roll.dice1 : roll.dice2, 0.15f * static_cast<float>(i)));
        die.root->setScale(glm::vec3(1.0f));
        die.root->setEnabled(true);
    }
    showCube(state);
}

glm::vec3 BackgammonBoardPresentation::cubePosition(const BackgammonGameState& state) const
{
    const auto& cube = assets_.layout.doublingCubePositions;
    const BackgammonCubeOwner owner = state.doublingCube.owner;
    // Raised so that the larger cube still stands on the board.
    return (owner == BackgammonCubeOwner::light  ? cube.light
            : owner == BackgammonCubeOwner::dark ? cube.dark
                                                 : cube.center) +
           glm::vec3(0.0f, (cubeScale - 1.0f) * cubeEdge / 2, 0.0f);
}

glm::quat BackgammonBoardPresentation::cubeOrientation(const BackgammonGameState& state) const
{
    // The face of the cube's stake faces up; a cube at one shows 64.
    const BackgammonCubeValue value = state.doublingCube.value;
    return dieOrientation(value == BackgammonCubeValue::one ? 6 : static_cast<int>(value), 0.0f);
}

void BackgammonBoardPresentation::showCube(const BackgammonGameState& state)
{
    cube_->setEnabled(state.moveCalculator.config.doublingCube == BackgammonDoublingCubeUse::enabled);
    cube_->setPosition(cubePosition(state));
    cube_->setOrientation(cubeOrientation(state));
}

int BackgammonBoardPresentation::dieFace(BackgammonColor color, int index) const
{
    return dieFaceUp(die(color, index)->orientation());
}

void BackgammonBoardPresentation::playMoves(const BackgammonGameState& before,
                                            const std::vector<BackgammonMoveAction>& moves,
                                            const BackgammonGameState& after, platform::MetaAnimator& animator)
{
    heldPiece_.reset();
    returning_.clear();
    // Each move is one step: every piece whose place changed in it (the mover, a hit piece)
    // travels at the same time.
    BackgammonGameState current = before;
    for (const auto& move : moves) {
        const BackgammonGameState next = current.applying(move);
        const auto was = current.board.piecePositionsById();
        std::vector<std::pair<BackgammonPieceId, BackgammonPosition>> travels;
        for (const auto& [id, placed] : next.board.piecePositionsById()) {
            const auto previous = was.find(id);
            if (previous != was.end() && previous->second.position == placed.position) {
                continue;
            }
            travels.emplace_back(id, placed.position);
            restingPlaces_[static_cast<std::size_t>(id)] = placed.position;
        }
        if (!travels.empty()) {
            animator.enqueue(platform::MetaRigList{std::make_shared<platform::MetaInParallel>(
                [this, travels] { return travelSteps(travels); })});
        }
        current = next;
    }
    // The dice show what is used once the pieces have landed.
    animator.enqueue(platform::MetaRigList{platform::metaCall([this, after] {
        showDice(after);
        refreshGlows();
    })});
}

// Built when the step starts, not when it is queued: a piece sets off from where it stands
// then (a dragged piece where it was let go, a piece moving twice where its first step ended,
// any piece where the opening put it). Each piece flies in one rig, turning as it goes: two
// rigs on one entity would each write back the start the other moves it from.
platform::MetaRigList BackgammonBoardPresentation::travelSteps(
    const std::vector<std::pair<BackgammonPieceId, BackgammonPosition>>& travels)
{
    platform::MetaRigList group;
    for (const auto& [id, place] : travels) {
        const auto& entity = piece(id);
        const glm::vec3 start = entity->position();
        const glm::vec3 end = restingPosition(place);
        glm::vec3 top = (start + end) * 0.5f;
        top.y = std::max(start.y, end.y) + 0.04f;
        group.push_back(std::make_shared<platform::WithEntity>(
            platform::RigList{platform::inParallel(platform::RigList{
                std::make_shared<platform::QuadraticTranslation>(moveSeconds, start, top, end, easeInOut()),
                std::make_shared<platform::LinearRotation>(moveSeconds, restingOrientation(place))})},
            entity));
        if (assets_.movePieceSound) {
            group.push_back(
                std::make_shared<platform::PlayAudioFireAndForget>(assets_.movePieceSound, 0.0, entity));
        }
    }
    return group;
}

platform::MetaRigPtr BackgammonBoardPresentation::toss(const std::shared_ptr<host::Entity>& die, glm::quat rest) const
{
    const glm::vec3 end = die->position();
    const glm::vec3 start = end + glm::vec3(0.0f, 0.0f, 0.06f);
    die->setPosition(start);
    die->setOrientation(rest * glm::angleAxis(pi * 0.9f, glm::normalize(glm::vec3(1, 0.3f, 0.5f))));
    const glm::vec3 top = (start + end) * 0.5f + glm::vec3(0.0f, 0.08f, 0.0f);
    return std::make_shared<platform::WithEntity>(
        platform::RigList{platform::inParallel(platform::RigList{
            std::make_shared<platform::QuadraticTranslation>(rollSeconds, start, top, end, easeInOut()),
            std::make_shared<platform::LinearRotation>(rollSeconds, rest, easeInOut(), false)})},
        die);
}

void BackgammonBoardPresentation::playRoll(const BackgammonGameState& after, platform::MetaAnimator& animator)
{
    // The dice change when the toss starts, not before: the throw before it may still be
    // flying, and a die put away mid-flight would never land. All dice fly together, each in
    // one rig that moves and turns it.
    animator.enqueue(platform::MetaRigList{std::make_shared<platform::MetaInParallel>([this, after] {
        showDice(after);
        platform::MetaRigList group;
        for (auto& die : dice_) {
            if (die.root->isEnabled()) {
                group.push_back(toss(die.root, die.root->orientation()));
            }
        }
        if (assets_.diceThrowSound && !group.empty()) {
            group.push_back(sound(assets_.diceThrowSound, dice_.front().root));
        }
        return group;
    })});
}

// One die each, thrown together: light's shows the roll's first value, dark's the second. The
// higher starts: its second die pops up beside its first showing the other value (so the
// winner's pair stands as every later roll does, first value left), the loser's die shrinks away.
void BackgammonBoardPresentation::playOpeningRoll(const BackgammonGameState& after, platform::MetaAnimator& animator)
{
    const BackgammonDiceRoll roll = after.currentRoll();
    const BackgammonColor winner = after.currentTurn;
    // Dark's die stands where dark's first value will if dark wins: at its second place.
    const int darkIndex = winner == BackgammonColor::dark ? 1 : 0;
    const auto& lightDie = die(BackgammonColor::light, 0);
    const auto& darkDie = die(BackgammonColor::dark, darkIndex);
    const auto& loserDie = winner == BackgammonColor::light ? darkDie : lightDie;
    const auto& secondDie = winner == BackgammonColor::light ? die(BackgammonColor::light, 1) : die(BackgammonColor::dark, 0);
    const int secondValue = winner == BackgammonColor::light ? roll.dice2 : roll.dice1;
    platform::MetaRigList steps;
    steps.push_back(platform::metaCall([this] {
        for (auto& each : dice_) {
            each.root->setEnabled(false);
            each.live->setEnabled(true);
            each.consumed->setEnabled(false);
            each.blocked->setEnabled(false);
            each.root->setScale(glm::vec3(1.0f));
        }
    }));
    steps.push_back(platform::metaDelay(openingWait));
    steps.push_back(std::make_shared<platform::MetaInParallel>([this, lightDie, darkDie, darkIndex, roll] {
        const auto place = [this](BackgammonColor color, int index) {
            return (color == BackgammonColor::light
                        ? assets_.layout.lightDicePositions
                        : assets_.layout.darkDicePositions)[static_cast<std::size_t>(index)];
        };
        lightDie->setPosition(place(BackgammonColor::light, 0));
        darkDie->setPosition(place(BackgammonColor::dark, darkIndex));
        lightDie->setEnabled(true);
        darkDie->setEnabled(true);
        platform::MetaRigList group{toss(lightDie, dieOrientation(roll.dice1, 0.0f)),
                                    toss(darkDie, dieOrientation(roll.dice2, 0.15f * static_cast<float>(darkIndex)))};
        if (assets_.diceThrowSound) {
            group.push_back(sound(assets_.diceThrowSound, lightDie));
        }
        return group;
    }));
    steps.push_back(platform::metaDelay(openingPause));
    steps.push_back(std::make_shared<platform::MetaInParallel>([this, secondDie, secondValue, winner] {
        const auto& places = winner == BackgammonColor::light ? assets_.layout.lightDicePositions
                                                              : assets_.layout.darkDicePositions;
        secondDie->setPosition(places[winner == BackgammonColor::light ? 1 : 0]);
        secondDie->setOrientation(dieOrientation(secondValue, winner == BackgammonColor::light ? 0.15f : 0.0f));
        secondDie->setScale(glm::vec3(0.0001f));
        secondDie->setEnabled(true);
        platform::RigList pop{scaling(secondDie, 0.2, 0.0001f, 1.0f, easeOut(platform::EasingType::elastic{1, 0.8}))};
        addSound(pop, assets_.diceSpawnSound, secondDie, 0.0);
        return platform::MetaRigList{std::make_shared<platform::WithEntity>(pop, secondDie)};
    }));
    steps.push_back(platform::metaDelay(openingPause));
    steps.push_back(std::make_shared<platform::WithEntity>(
        platform::RigList{platform::inSequence({scaling(loserDie, 0.3, 1.0f, 0.00001f, easeOut(platform::EasingType::circle{})),
                                                platform::call([loserDie] { loserDie->setEnabled(false); })})},
        loserDie));
    // Everything as the state has it, which is where the steps above left it.
    steps.push_back(platform::metaCall([this, after] { showDice(after); }));
    animator.enqueue(std::move(steps));
}

// The pieces fly in one after another from above their places, each landing with two small
// bounces and a knock; the dice go, the cube stands where the state has it.
void BackgammonBoardPresentation::playOpening(const BackgammonGameState& state, platform::MetaAnimator& animator)
{
    platform::MetaRigList steps;
    steps.push_back(platform::metaCall([this, state] {
        returning_.clear();
        heldPiece_.reset();
        for (auto& each : dice_) {
            each.root->setEnabled(false);
        }
        showCube(state);
        for (const BackgammonPiecePosition& placed : state.board.allPieces()) {
            const auto& entity = piece(placed.piece.id);
            restingPlaces_[static_cast<std::size_t>(placed.piece.id)] = placed.position;
            entity->setPosition(restingPosition(placed.position) + glm::vec3(0.0f, openingDrop, 0.0f));
            entity->setOrientation(restingOrientation(placed.position));
            entity->setScale(glm::vec3(0.0001f));
            entity->setEnabled(false);
        }
    }));
    steps.push_back(std::make_shared<platform::MetaInStaggeredSequence>(
        [&] {
            platform::MetaRigList flights;
            for (const BackgammonPiecePosition& placed : state.board.allPieces()) {
                const auto& entity = piece(placed.piece.id);
                const glm::vec3 target = restingPosition(placed.position);
                platform::RigList flight{
                    platform::call([entity] { entity->setEnabled(true); }),
                    scaling(entity, 0.1, 0.0001f, 1.0f, {}),
                    platform::inSequence({platform::delay(0.05),
                                          std::make_shared<platform::LinearTranslation>(
                                              0.4, target, easeOut(platform::EasingType::bounce{2, 2}))})};
                addSound(flight, assets_.movePieceSound, entity, 0.2);
                flights.push_back(
                    std::make_shared<platform::WithEntity>(platform::RigList{platform::inParallel(flight)}, entity));
            }
            return flights;
        }(),
        openingStagger));
    steps.push_back(platform::metaCall([this] { refreshGlows(); }));
    animator.enqueue(std::move(steps));
}

// The cube rises from where it stands, turns to show the new stake and drops at the place of
// the side that took the double: thrown like a die, the throw and the landing heard.
void BackgammonBoardPresentation::playCubeThrow(const BackgammonGameState& after, platform::MetaAnimator& animator)
{
    animator.enqueue(platform::MetaRigList{std::make_shared<platform::MetaInParallel>([this, after] {
        cube_->setEnabled(true);
        const glm::vec3 start = cube_->position();
        const glm::vec3 end = cubePosition(after);
        const glm::vec3 top = (start + end) * 0.5f + glm::vec3(0.0f, 0.12f, 0.0f);
        platform::RigList throwing{
            std::make_shared<platform::QuadraticTranslation>(cubeThrowSeconds, start, top, end,
                                                             easeOut(platform::EasingType::quadratic{})),
            platform::inSequence({platform::delay(0.1),
                                  std::make_shared<platform::LinearRotation>(0.8, cubeOrientation(after), easeInOut())})};
        addSound(throwing, assets_.cubeThrowSound ? assets_.cubeThrowSound : assets_.diceThrowSound, cube_,
                 0.1);
        addSound(throwing, assets_.dicePlaceSound, cube_, 0.9);
        return platform::MetaRigList{
            std::make_shared<platform::WithEntity>(platform::RigList{platform::inParallel(throwing)}, cube_)};
    })});
    animator.enqueue(platform::MetaRigList{platform::metaCall([this, after] { showCube(after); })});
}

// Every piece slides from where it stands to where the state has it, together, in a tenth of a
// second; the dice and the cube change at the end.
void BackgammonBoardPresentation::playReset(const BackgammonGameState& state, platform::MetaAnimator& animator)
{
    animator.enqueue(platform::MetaRigList{std::make_shared<platform::MetaInParallel>([this, state] {
        returning_.clear();
        heldPiece_.reset();
        platform::MetaRigList group;
        for (const BackgammonPiecePosition& placed : state.board.allPieces()) {
            const auto& entity = piece(placed.piece.id);
            restingPlaces_[static_cast<std::size_t>(placed.piece.id)] = placed.position;
            entity->setEnabled(true);
            group.push_back(std::make_shared<platform::WithEntity>(
                platform::RigList{platform::inParallel(platform::RigList{
                    std::make_shared<platform::LinearTranslation>(resetSeconds, restingPosition(placed.position)),
                    std::make_shared<platform::LinearRotation>(resetSeconds, restingOrientation(placed.position)),
                    scaling(entity, resetSeconds, entity->scale().x, 1.0f, {})})},
                entity));
        }
        return group;
    })});
    animator.enqueue(platform::MetaRigList{platform::metaCall([this, state] {
        showState(state);
    })});
}

// MARK: - Buttons

void BackgammonBoardPresentation::showDoneButton(std::optional<BackgammonColor> color, const BackgammonGameState& state)
{
    for (const auto& button : doneButtons_) {
        if (button->color() == color) {
            button->place(state);
        } else if (button->isShown()) {
            button->hide();
        }
    }
}

void BackgammonBoardPresentation::showBackToDoublingButton(std::optional<BackgammonColor> color)
{
    for (BackgammonColor each : allColors) {
        backToDoublingButton(each).show(each == color);
    }
}

// MARK: - Glows

void BackgammonBoardPresentation::showHighlights(const BackgammonTurnHighlights& highlights)
{
    highlights_ = highlights;
    refreshGlows();
}

bool BackgammonBoardPresentation::isLit(const BackgammonPosition& place) const
{
    const auto* glow = glowOf(place);
    return glow && glow->wantsDrop();
}

const BackgammonPlaceGlow* BackgammonBoardPresentation::glowOf(const BackgammonPosition& place) const
{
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
void BackgammonBoardPresentation::refreshGlows()
{
    const bool choosing = highlights_.selected || heldPiece_;
    for (auto& target : targets_) {
        const bool destination = std::any_of(highlights_.destinations.begin(), highlights_.destinations.end(),
                                             [&](const auto& p) { return p.samePlace(target.place()); });
        const bool pickup = !choosing && target.place().kind() == BackgammonPosition::Kind::board &&
                            std::any_of(highlights_.pickable.begin(), highlights_.pickable.end(), [&](BackgammonPieceId id) {
                                return restingPlaces_[static_cast<std::size_t>(id)].samePlace(target.place());
                            });
        const bool hovered = destination && hoveredPlace_ && hoveredPlace_->samePlace(target.place());
        const bool far = destination && std::none_of(highlights_.oneDieDestinations.begin(),
                                                     highlights_.oneDieDestinations.end(),
                                                     [&](const auto& p) { return p.samePlace(target.place()); });
        target.want(pickup, destination, hovered, far);
    }
    for (int i = 0; i < pieceIdCount; ++i) {
        const auto id = static_cast<BackgammonPieceId>(i);
        if (heldPiece_ == id) {
            continue;
        }
        const auto& entity = piece(id);
        const bool pickable =
            std::find(highlights_.pickable.begin(), highlights_.pickable.end(), id) != highlights_.pickable.end();
        const bool lifted = highlights_.selected == id || (pickable && hoveredPiece_ == id);
        glm::vec3 position = entity->position();
        if (std::any_of(returning_.begin(), returning_.end(), [&](const auto& r) { return r.first == entity; })) {
            continue;
        }
        position.y = restingPosition(restingPlaces_[static_cast<std::size_t>(i)]).y +
                     (lifted ? liftHeight : pickable ? pickableLift : 0.0f);
        entity->setPosition(position);
    }
    refreshThreats();
}

void BackgammonBoardPresentation::refreshThreats()
{
    // Each colour's pieces counted in its own frame (index 0 its 1-point): light's is the raw
    // numbering, dark's the reverse.
    std::array<std::array<int, 24>, 2> own{};
    std::array<int, 2> bar{};
    for (int i = 0; i < pieceIdCount; ++i) {
        const int seat = i < 15 ? 0 : 1;
        const auto& place = restingPlaces_[static_cast<std::size_t>(i)];
        if (place.kind() == BackgammonPosition::Kind::board) {
            const int raw = rawValue(place.point());
            ++own[static_cast<std::size_t>(seat)][static_cast<std::size_t>(seat == 0 ? raw : 23 - raw)];
        } else if (place.kind() == BackgammonPosition::Kind::bar) {
            ++bar[static_cast<std::size_t>(seat)];
        }
    }
    const auto reversed = [](const std::array<int, 24>& points) {
        std::array<int, 24> result{};
        for (std::size_t k = 0; k < 24; ++k) result[k] = points[23 - k];
        return result;
    };
    const std::array<std::array<bool, 24>, 2> hittable{hittableBlots(own[0], reversed(own[1]), bar[1]),
                                                       hittableBlots(own[1], reversed(own[0]), bar[0])};
    for (int i = 0; i < pieceIdCount; ++i) {
        const int seat = i < 15 ? 0 : 1;
        const auto& place = restingPlaces_[static_cast<std::size_t>(i)];
        bool threatened = false;
        if (place.kind() == BackgammonPosition::Kind::board) {
            const int raw = rawValue(place.point());
            threatened = hittable[static_cast<std::size_t>(seat)][static_cast<std::size_t>(seat == 0 ? raw : 23 - raw)];
        }
        auto& shown = threatened_[static_cast<std::size_t>(i)];
        if (shown == threatened) {
            continue;
        }
        shown = threatened;
        // The piece models' materials are lit ones without a custom shader: the threat shows as
        // a red glow of the piece's own material over a base colour drawn towards red, which
        // the glow alone would not show on a light piece.
        auto& entity = *pieces_[static_cast<std::size_t>(i)];
        platform::setEmissiveColor(entity, threatened ? threatTint : host::Color::black());
        platform::setTint(entity, threatened ? threatBaseTint : host::Color::white());
    }
}

void BackgammonBoardPresentation::tick(double deltaTime)
{
    time_ += deltaTime;
    // Dice that wait for a press breathe.
    // A die the held piece's move would use stands larger. Only dice so changed are written:
    // the others may be in the middle of an animation of their own.
    const float pulse = highlights_.diceActive ? 1.0f + 0.06f * static_cast<float>(std::sin(time_ * 5.0)) : 1.0f;
    for (std::size_t i = 0; i < dice_.size(); ++i) {
        const float scale = litDice_[i] ? litDieScale : diceHovered_ && highlights_.diceActive ? 1.12f : pulse;
        if (dice_[i].root->isEnabled() && (scale != 1.0f || diceScaled_[i])) {
            dice_[i].root->setScale(glm::vec3(scale));
            diceScaled_[i] = scale != 1.0f;
        }
    }
    cube_->setScale(glm::vec3(cubeScale * (highlights_.cubeActive ? 1.0f + 0.05f * static_cast<float>(std::sin(time_ * 5.0)) : 1.0f)));
    const float share = std::min(1.0f, returnRate * static_cast<float>(std::max(0.0, deltaTime)));
    for (auto it = returning_.begin(); it != returning_.end();) {
        const glm::vec3 position = glm::mix(it->first->position(), it->second, share);
        it->first->setPosition(position);
        it = glm::distance(position, it->second) < 0.0005f ? (it->first->setPosition(it->second), returning_.erase(it))
                                                           : it + 1;
    }
    for (auto& target : targets_) {
        target.step(deltaTime);
    }
    if (services_.shadows) {
        services_.shadows->tick(deltaTime);
    }
}

host::FrameDue BackgammonBoardPresentation::secondsUntilDue() const
{
    const bool glowsFade = std::any_of(targets_.begin(), targets_.end(), [](const auto& t) { return !t.isSettled(); });
    const bool moving = highlights_.diceActive || highlights_.cubeActive || !returning_.empty() || glowsFade;
    host::FrameDue due = host::dueWhile(moving);
    if (services_.shadows) {
        due = host::earliestDue(due, services_.shadows->secondsUntilDue());
    }
    return due;
}

void BackgammonBoardPresentation::followRemoteDrags(bool follow)
{
    for (const auto& piece : relayed_) {
        piece->setRelays(follow);
    }
}

void BackgammonBoardPresentation::returnPieces(const std::vector<BackgammonPieceId>& pieces)
{
    for (const BackgammonPieceId id : pieces) {
        if (static_cast<int>(id) < pieceIdCount && heldPiece_ != id) {
            sendHome(id);
        }
    }
}

void BackgammonBoardPresentation::sendHome(BackgammonPieceId id)
{
    const auto& entity = piece(id);
    const BackgammonPosition& place = restingPlaces_[static_cast<std::size_t>(id)];
    entity->setOrientation(restingOrientation(place));
    std::erase_if(returning_, [&](const auto& r) { return r.first == entity; });
    returning_.emplace_back(entity, restingPosition(place));
}

bool BackgammonBoardPresentation::isReturning(BackgammonPieceId id) const
{
    return std::any_of(returning_.begin(), returning_.end(), [&](const auto& r) { return r.first == piece(id); });
}

void BackgammonBoardPresentation::tearDown()
{
    for (std::size_t i = 0; i < doneButtons_.size(); ++i) {
        doneButtons_[i]->button().detachInput();
        backButtons_[i]->button().detachInput();
    }
    if (services_.pickupSynchronizer) {
        for (int i = 0; i < pieceIdCount; ++i) {
            services_.pickupSynchronizer->disableSynchronization(i);
        }
        for (std::size_t i = 0; i < relayedDice_.size(); ++i) {
            services_.pickupSynchronizer->disableSynchronization(diceSynchronizationBase + static_cast<std::int64_t>(i));
        }
    }
    if (services_.pointOfInterest) {
        services_.pointOfInterest->removePointOfInterest();
    }
    for (const auto& entity : pieces_) {
        if (services_.shadows) {
            services_.shadows->removeEffects(entity);
        }
        if (services_.stopListening) {
            services_.stopListening(entity);
        }
    }
    if (services_.stopListening) {
        for (const auto& target : targets_) {
            services_.stopListening(target.root());
        }
        for (const auto& die : dice_) {
            services_.stopListening(die.root);
        }
        services_.stopListening(cube_);
    }
}

// MARK: - Input

std::optional<BackgammonPieceId> BackgammonBoardPresentation::pieceOf(const host::Entity& entity) const
{
    for (int i = 0; i < pieceIdCount; ++i) {
        if (pieces_[static_cast<std::size_t>(i)].get() == &entity) {
            return static_cast<BackgammonPieceId>(i);
        }
    }
    return std::nullopt;
}

const BackgammonPlaceGlow* BackgammonBoardPresentation::targetOf(const host::Entity& entity) const
{
    for (const auto& target : targets_) {
        if (target.root().get() == &entity) {
            return &target;
        }
    }
    return nullptr;
}

std::optional<int> BackgammonBoardPresentation::dieOf(const host::Entity& entity) const
{
    for (std::size_t i = 0; i < dice_.size(); ++i) {
        if (dice_[i].root.get() == &entity) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

std::optional<BackgammonPosition> BackgammonBoardPresentation::placeOf(const host::Entity& entity) const
{
    if (const auto* target = targetOf(entity)) {
        return target->place();
    }
    if (const auto id = pieceOf(entity)) {
        return restingPlaces_[static_cast<std::size_t>(*id)].withIndex(0);
    }
    return std::nullopt;
}

bool BackgammonBoardPresentation::hovers(const host::Entity& entity) const
{
    const auto listener = listener_.lock();
    if (!listener) {
        return false;
    }
    if (const auto id = pieceOf(entity); id && (listener->acceptsPiece(*id) || isOnSelectedPoint(*id))) {
        return true;
    }
    if (const auto place = placeOf(entity); place && listener->acceptsPlace(*place)) {
        return true;
    }
    if (dieOf(entity)) {
        return listener->acceptsDice();
    }
    return &entity == cube_.get() && listener->acceptsCube();
}

void BackgammonBoardPresentation::setHovered(const host::Entity& entity, bool hovered)
{
    const auto listener = listener_.lock();
    if (dieOf(entity)) {
        diceHovered_ = hovered;
        return;
    }
    const auto id = pieceOf(entity);
    if (id && listener && listener->acceptsPiece(*id)) {
        hoveredPiece_ = hovered ? id : std::nullopt;
    } else if (const auto place = placeOf(entity)) {
        hoveredPlace_ = hovered ? place : std::nullopt;
    }
    refreshGlows();
}

void BackgammonBoardPresentation::pressed(const host::Entity& entity)
{
    auto listener = listener_.lock();
    if (!listener) {
        return;
    }
    const auto id = pieceOf(entity);
    const auto place = placeOf(entity);
    // With a piece selected, a piece standing where it may go is that place (its own checkers
    // or a blot to hit); a piece on the selected piece's point lets the selection go.
    if (place && listener->acceptsPlace(*place)) {
        listener->placePressed(*place);
    } else if (id && (listener->acceptsPiece(*id) || isOnSelectedPoint(*id))) {
        listener->piecePressed(*id);
    } else if (dieOf(entity)) {
        listener->dicePressed();
    } else if (&entity == cube_.get()) {
        listener->cubePressed();
    }
}

bool BackgammonBoardPresentation::isOnSelectedPoint(BackgammonPieceId id) const
{
    return highlights_.selected &&
           restingPlaces_[static_cast<std::size_t>(id)].samePlace(
               restingPlaces_[static_cast<std::size_t>(*highlights_.selected)]);
}

bool BackgammonBoardPresentation::picksUp(const host::Entity& entity) const
{
    const auto id = pieceOf(entity);
    const auto listener = listener_.lock();
    return id && listener && listener->acceptsPiece(*id);
}

void BackgammonBoardPresentation::pickedUp(const host::Entity& entity)
{
    heldPiece_ = pieceOf(entity);
    hoveredPiece_.reset();
    if (heldPiece_ && services_.pickupSynchronizer) {
        services_.pickupSynchronizer->requestStartOwnership({static_cast<std::int64_t>(*heldPiece_)});
    }
    if (auto listener = listener_.lock(); listener && heldPiece_) {
        // Picking lights where the piece may go, as a press does.
        if (highlights_.selected != heldPiece_) {
            listener->piecePressed(*heldPiece_);
        }
    }
    refreshGlows();
}

void BackgammonBoardPresentation::heldMoved(const host::Entity& entity)
{
    if (!heldPiece_ || pieceOf(entity) != heldPiece_) {
        return;
    }
    const auto under = placeAt(entity.position());
    if (under == hoveredPlace_) {
        return;
    }
    hoveredPlace_ = under;
    lightDiceForDrop();
    refreshGlows();
}

void BackgammonBoardPresentation::lightDiceForDrop()
{
    litDice_.fill(false);
    const auto listener = listener_.lock();
    if (!listener || !heldPiece_ || !hoveredPlace_) {
        return;
    }
    for (const BackgammonDiceId id : listener->diceForDrop(*heldPiece_, *hoveredPlace_)) {
        litDice_[static_cast<std::size_t>(seatIndex(colorOf(id)) * 4 + dieIndex(id))] = true;
    }
}

void BackgammonBoardPresentation::dropped(const host::Entity& entity)
{
    const auto id = heldPiece_;
    if (id && pieceOf(entity) == id) {
        letGo(*id, placeAt(entity.position()));
    }
}

void BackgammonBoardPresentation::pickupCancelled(const host::Entity& entity)
{
    const auto id = heldPiece_;
    if (id && pieceOf(entity) == id) {
        letGo(*id, std::nullopt);
    }
}

void BackgammonBoardPresentation::letGo(BackgammonPieceId id, const std::optional<BackgammonPosition>& place)
{
    heldPiece_.reset();
    hoveredPlace_.reset();
    litDice_.fill(false);
    // Released before the move or the drop leaves, so that every device has the piece where it
    // was let go when either arrives.
    if (services_.pickupSynchronizer) {
        services_.pickupSynchronizer->requestStopOwnership({static_cast<std::int64_t>(id)});
    }
    auto listener = listener_.lock();
    if (!listener || !listener->pieceDropped(id, place)) {
        sendHome(id);
    }
    refreshGlows();
}

} // namespace backgammon
