#include "games/backgammon/visuals/BackgammonBoardPresentation.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/ShapeResource.hpp"
#include "platform/animation/AudioRigs.hpp"
#include "platform/animation/CompositeRigs.hpp"
#include "platform/animation/EntitySteps.hpp"
#include "platform/animation/TransformRigs.hpp"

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

// The die turned so that `value` faces up (the die's faces: 1 up, 6 down, 5 +z, 2 -z, 3 -x, 4 +x).
glm::quat dieOrientation(int value, float spin)
{
    const glm::quat around = glm::angleAxis(spin, glm::vec3(0, 1, 0));
    switch (value) {
    case 2:
        return around * glm::angleAxis(pi / 2, glm::vec3(1, 0, 0));
    case 3:
        return around * glm::angleAxis(-pi / 2, glm::vec3(0, 0, 1));
    case 4:
        return around * glm::angleAxis(pi / 2, glm::vec3(0, 0, 1));
    case 5:
        return around * glm::angleAxis(-pi / 2, glm::vec3(1, 0, 0));
    case 6:
        return around * glm::angleAxis(pi, glm::vec3(1, 0, 0));
    default:
        return around;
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

// Two red bars crossed over the top face of a die.
std::shared_ptr<host::Entity> blockedCross()
{
    host::SimpleMaterial red;
    red.color = {0.8f, 0.1f, 0.12f, 1.0f};
    auto cross = host::Entity::make("Backgammon Blocked Die");
    for (float angle : {pi / 4, -pi / 4}) {
        auto bar = host::ModelEntity::make(
            "Backgammon Blocked Die Bar",
            host::ModelComponent{host::MeshResource::generateBox(glm::vec3(dieEdge * 1.2f, 0.001f, dieEdge * 0.18f)), {red}});
        bar->setOrientation(glm::angleAxis(angle, glm::vec3(0, 1, 0)));
        bar->setPosition({0.0f, dieEdge * 0.5f + 0.0008f, 0.0f});
        cross->addChild(bar);
    }
    return cross;
}

bool hasRoll(const BackgammonGameState& state)
{
    return std::any_of(state.moves.begin(), state.moves.end(),
                       [](const BackgammonAction& a) { return a.kind == BackgammonAction::Kind::diceroll; });
}

} // namespace

BackgammonBoardModels BackgammonBoardModels::from(const BackgammonAssetManifest& assets)
{
    return {assets.board.entity,
            assets.boardShadow.entity,
            assets.boardTurnIndicatorLight.entity,
            assets.boardTurnIndicatorDark.entity,
            assets.barIndicator.entity,
            assets.lightPiece.entity,
            assets.darkPiece.entity,
            assets.selectedPoint.entity,
            assets.hoveredPoint.entity,
            assets.nestHighlight.entity,
            assets.nestHover.entity,
            assets.diceLight.entity,
            assets.diceDark.entity,
            assets.diceConsumed.entity,
            assets.doublingCube.entity,
            assets.layout,
            assets.movePieceSound,
            assets.diceThrowSound};
}

BackgammonBoardPresentation::BackgammonBoardPresentation(BackgammonBoardModels models,
                                                         std::shared_ptr<host::Entity> gameRoot,
                                                         BackgammonBoardServices services)
    : models_(std::move(models)), gameRoot_(std::move(gameRoot)), services_(std::move(services))
{
    gameRoot_->addChild(models_.board->clone(true));
    if (models_.boardShadow) {
        auto shadow = cloneNamed(*models_.boardShadow, "Backgammon Board AO");
        shadow->setScale(glm::vec3(0.9f, 1.0f, 0.8f));
        gameRoot_->addChild(shadow);
    }
    const float top = models_.layout.lightHomePoints.front().y;
    indicators_ = std::make_unique<BackgammonBoardIndicators>(
        models_.layout, top, gameRoot_,
        BackgammonBoardIndicators::Models{models_.turnIndicatorLight, models_.turnIndicatorDark, models_.barIndicator});
    shadowPlane_ = host::Entity::make("Backgammon/AmbientOcclutionPlane");
    shadowPlane_->setPosition({0.0f, top, 0.0f});
    gameRoot_->addChild(shadowPlane_);

    // The points: near row 1 to 12 (light's list), far row 24 down to 13 (dark's list). Each
    // target's origin is the middle of its point; the glow starts at the point's base.
    const glm::vec3 pointSize{pointWidth, 0.002f, pointLength};
    for (int i = 0; i < 12; ++i) {
        glm::vec3 base = models_.layout.lightHomePoints[static_cast<std::size_t>(i)];
        addPlaceTarget(BackgammonPosition::board(boardPositionFromIndex(i), 0), base - glm::vec3(0, 0, pointLength / 2),
                       glm::quat(1, 0, 0, 0), *models_.pointGlow, *models_.pointHover, pointSize,
                       {0, 0, pointLength / 2});
        base = models_.layout.darkHomePoints[static_cast<std::size_t>(i)];
        addPlaceTarget(BackgammonPosition::board(boardPositionFromIndex(23 - i), 0),
                       base + glm::vec3(0, 0, pointLength / 2), glm::angleAxis(pi, glm::vec3(0, 1, 0)),
                       *models_.pointGlow, *models_.pointHover, pointSize, {0, 0, pointLength / 2});
    }
    for (BackgammonColor color : allColors) {
        const auto& nest = color == BackgammonColor::light ? models_.layout.lightNestPositions
                                                           : models_.layout.darkNestPositions;
        glm::vec3 centre = (nest.front() + nest.back()) * 0.5f;
        centre.y = top + 0.0006f;
        addPlaceTarget(BackgammonPosition::nest({color}, 0), centre, glm::quat(1, 0, 0, 0), *models_.nestGlow,
                       *models_.nestHover, {trayWidth, 0.002f, 0.18f}, {0, 0, 0});
    }

    const auto pieceShape = host::ShapeResource::generateBox({2 * pieceRadius, pieceDepth, 2 * pieceRadius});
    for (int i = 0; i < pieceIdCount; ++i) {
        const bool light = i < 15;
        const auto id = static_cast<BackgammonPieceId>(i);
        auto root = host::Entity::make(std::string(light ? "Backgammon Light Piece " : "Backgammon Dark Piece ") +
                                       caseName(id));
        root->addChild((light ? models_.lightPiece : models_.darkPiece)->clone(true));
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
            die.live = (color == BackgammonColor::light ? models_.diceLight : models_.diceDark)->clone(true);
            die.consumed = models_.diceConsumed->clone(true);
            die.consumed->setEnabled(false);
            die.blocked = blockedCross();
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
        }
    }
    cube_ = cloneNamed(*models_.doublingCube, "Backgammon Doubling Cube");
    cube_->set(host::CollisionComponent{{host::ShapeResource::generateBox(glm::vec3(cubeEdge))}, {}, false});
    cube_->setScale(glm::vec3(cubeScale));
    cube_->setEnabled(false);
    gameRoot_->addChild(cube_);
    if (services_.listen) {
        services_.listen(cube_);
    }

    if (services_.pointOfInterest) {
        // The board with its trays and the hint box in front of it, seen from light's side.
        services_.pointOfInterest->setPointOfInterest(runner::PointOfInterest(
            {{-0.3f, 0.02f, -0.21f}, {0.3f, 0.02f, -0.21f}, {0.3f, 0.02f, 0.21f}, {-0.3f, 0.02f, 0.21f},
             {0.0f, 0.0f, 0.36f}},
            runner::PointOfInterest::Priority::game, glm::normalize(glm::vec3(0.0f, 5.0f, 1.6f)), 0.0f,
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
        return number <= 12 ? models_.layout.lightHomePositions[static_cast<std::size_t>(15 * (number - 1)) + index]
                            : models_.layout.darkHomePositions[static_cast<std::size_t>(15 * (24 - number)) + index];
    }
    case BackgammonPosition::Kind::bar:
        return (position.color() == BackgammonColor::light ? models_.layout.lightBarPositions
                                                           : models_.layout.darkBarPositions)[index];
    case BackgammonPosition::Kind::nest:
        return (position.color() == BackgammonColor::light ? models_.layout.lightNestPositions
                                                           : models_.layout.darkNestPositions)[index];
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
    const auto& nest = models_.layout.lightNestPositions;
    if (std::abs(point.x - nest.front().x) < trayWidth / 2 + 0.01f) {
        return BackgammonPosition::nest({point.z > 0 ? BackgammonColor::light : BackgammonColor::dark}, 0);
    }
    const auto& bases = point.z > 0 ? models_.layout.lightHomePoints : models_.layout.darkHomePoints;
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
    const auto& places = color == BackgammonColor::light ? models_.layout.lightDicePositions
                                                         : models_.layout.darkDicePositions;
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
    const auto& cube = models_.layout.doublingCubePositions;
    const BackgammonDoublingCube& state3 = state.doublingCube;
    const bool cubeUsed = state.moveCalculator.config.doublingCube == BackgammonDoublingCubeUse::enabled;
    cube_->setEnabled(cubeUsed);
    // Raised so that the larger cube still stands on the board.
    cube_->setPosition((state3.owner == BackgammonCubeOwner::light  ? cube.light
                        : state3.owner == BackgammonCubeOwner::dark ? cube.dark
                                                                    : cube.center) +
                       glm::vec3(0.0f, (cubeScale - 1.0f) * cubeEdge / 2, 0.0f));
    // The face of the cube's stake faces up; a cube at one shows 64.
    const int face = state3.value == BackgammonCubeValue::one ? 6 : static_cast<int>(state3.value);
    cube_->setOrientation(dieOrientation(face, 0.0f));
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
        if (models_.moveSound) {
            group.push_back(std::make_shared<platform::PlayAudioFireAndForget>(models_.moveSound, 0.0, entity));
        }
    }
    return group;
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
            if (!die.root->isEnabled()) {
                continue;
            }
            const glm::vec3 end = die.root->position();
            const glm::quat rest = die.root->orientation();
            glm::vec3 start = end + glm::vec3(0.0f, 0.0f, 0.06f);
            die.root->setPosition(start);
            die.root->setOrientation(rest * glm::angleAxis(pi * 0.9f, glm::normalize(glm::vec3(1, 0.3f, 0.5f))));
            const glm::vec3 top = (start + end) * 0.5f + glm::vec3(0.0f, 0.08f, 0.0f);
            group.push_back(std::make_shared<platform::WithEntity>(
                platform::RigList{platform::inParallel(platform::RigList{
                    std::make_shared<platform::QuadraticTranslation>(rollSeconds, start, top, end, easeInOut()),
                    std::make_shared<platform::LinearRotation>(rollSeconds, rest, easeInOut(), false)})},
                die.root));
        }
        if (models_.diceSound && !group.empty()) {
            group.push_back(std::make_shared<platform::PlayAudioFireAndForget>(models_.diceSound, 0.0, dice_.front().root));
        }
        return group;
    })});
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
        target.want(pickup, destination, hovered);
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
}

void BackgammonBoardPresentation::tick(double deltaTime)
{
    time_ += deltaTime;
    // Dice that wait for a press breathe.
    const float pulse = highlights_.diceActive ? 1.0f + 0.06f * static_cast<float>(std::sin(time_ * 5.0)) : 1.0f;
    for (auto& die : dice_) {
        if (die.root->isEnabled()) {
            die.root->setScale(glm::vec3(diceHovered_ && highlights_.diceActive ? 1.12f : pulse));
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
        target.step();
    }
    if (services_.shadows) {
        services_.shadows->tick(deltaTime);
    }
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
    if (services_.pickupSynchronizer) {
        for (int i = 0; i < pieceIdCount; ++i) {
            services_.pickupSynchronizer->disableSynchronization(i);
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
    refreshGlows();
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
