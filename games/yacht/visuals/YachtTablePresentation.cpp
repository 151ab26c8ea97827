/*
 * Assembles the pad, dice, throw button and table collider of a match and keeps them in step with
 * the engine. The maker creates the game, then this table, attaches it and only then starts the
 * match. build() needs an object already owned by a shared_ptr, because the callbacks it hands out
 * hold the table weakly. Afterwards the dice thrower's signals drive the game and the table, while
 * tick() polls the rest: pad contents, poses, the pivot's turn and the button. Whatever turns
 * towards a seat hangs under the pivot; dice and collider hang under the root.
 */
#include "games/yacht/visuals/YachtTablePresentation.hpp"

#include "games/yacht/visuals/DiceMath.hpp"

#include "host/async/MainLoop.hpp"
#include "host/scene/CollisionComponent.hpp"
#include "platform/entities/EntityAudio.hpp"
#include "platform/input/DiceCollisionDefinitions.hpp"
#include "platform/input/PressableInputSessions.hpp"
#include "platform/foundation/EarliestDue.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace yacht {

namespace {

constexpr float dieEdge = 0.03696f;
constexpr float dieModelScale = 2.2f;
constexpr float lockModelScale = 0.03f;
// The footprint of a die's shadow decal on the table: the die's own, so that the soft edge
// (the decal is 1.7 times the footprint) shows around the die.
constexpr float dieShadowSide = dieEdge;
constexpr float dieShadowCornerRadius = 0.004f;
const host::Vec3 lockModelOffset{0.0015f, -0.08f, 0.0f};
// Far enough from the seat that the hint box fits between the pad's near edge and the dice.
const host::Vec3 padRestPosition{0.0f, 0.0f, -0.065f};
// Below the line of dice, on the right: inside what the table's framing shows in every window
// (the camera looks at a point nearer the pad, so the framing always reaches this far towards the
// player), clear of the result box over the middle of the line.
const host::Vec3 throwButtonPosition{0.1f, 0.0f, 0.3f};

// The one clock for the pivot's turn: its start, its progress and the due time must all be read
// from it to be comparable.
double now() {
    return host::MainLoop::current().now();
}

// The rotation about the vertical axis that turns +z towards the seat.
host::Quat facing(host::Vec3 seat) {
    // Height is dropped so that the result only turns about the vertical. A seat at (0, 0, 0.35)
    // gives no turn, one at (0.35, 0, 0) a quarter turn; a seat on the axis has no direction to
    // normalise and gets the identity.
    const host::Vec3 flat(seat.x, 0.0f, seat.z);
    if (glm::length(flat) <= 0.0f)
        return host::identityQuat();
    return shortestArc(host::Vec3(0.0f, 0.0f, 1.0f), glm::normalize(flat));
}

} // namespace

YachtTableMaker
YachtTablePresentation::maker(Setup setup,
                              std::function<void(const std::shared_ptr<YachtTablePresentation>&)> made) {
    return [setup = std::move(setup), made = std::move(made)](YachtTableLinks links,
                                                              const YachtCreateSessionMessageData& creation) {
        // Copied, not moved: the returned function may be called again, and each table needs its
        // own setup.
        Setup filled = setup;
        // These three must be read before links is moved into the game below.
        filled.configuration = links.configuration;
        filled.networkSender = links.networkSender;
        filled.seats = links.seats;
        auto game = YachtGame::make(std::move(links));
        auto table = make(std::move(filled), game);
        // The game has to know its table before start() runs, and the made callback sits between
        // the two so that its receiver holds the table before play begins.
        game->attach(table);
        if (made)
            made(table);
        game->start(creation);
        return std::shared_ptr<YachtTable>(game);
    };
}

std::shared_ptr<YachtTablePresentation> YachtTablePresentation::make(Setup setup,
                                                                     const std::shared_ptr<YachtGame>& game) {
    std::shared_ptr<YachtTablePresentation> table(new YachtTablePresentation(std::move(setup)));
    // Both must be set before build(): the dice thrower takes the engine, and the pad's view model
    // subscribes to the game's turn changes.
    table->game_ = game;
    table->engine_ = game->sharedEngine();
    table->build();
    return table;
}

host::Vec3 YachtTablePresentation::seatPlace(std::int64_t seat) const {
    // The layout depends on how many play, so the engine's count is used once there is one and the
    // configured seats before that. A seat outside the layout, such as -1, gets the fixed place in
    // front of the table.
    const auto seats = PlayerSlotConfiguration::configurations(engine_ ? engine_->realState.numberOfPlayers
                                                                       : setup_.configuration.seats);
    if (seat < 0 || static_cast<std::size_t>(seat) >= seats.size())
        return {0.0f, 0.0f, 0.35f};
    const auto& p = seats[static_cast<std::size_t>(seat)].position;
    return {p[0], p[1], p[2]};
}

TablePosition YachtTablePresentation::seatPosition(std::int64_t seat) const {
    return toTablePosition(seatPlace(seat));
}

TablePosition YachtTablePresentation::diceAlignmentPosition() const {
    // The seat the dice were last told to line up towards, which during a turn of the pivot is
    // still the previous one; handleAttach replaces it when the turn ends.
    return toTablePosition(diceThrowHandler_->seatLocalPositionForDiceAlignment);
}

void YachtTablePresentation::build() {
    // The pivot carries the line of dice, the result box, the pad and the throw button, so one
    // rotation brings all of them round to a seat.
    pivotRootEntity_ = host::Entity::make("Yacht Pivot");
    setup_.rootEntity->addChild(pivotRootEntity_);
    diceAlignEntity_ = host::Entity::make("Yacht Dice Align");
    diceAlignEntity_->setPosition({0.0f, 0.003f, diceAlignZ});
    pivotRootEntity_->addChild(diceAlignEntity_);
    resultBoxRoot_ = host::Entity::make("Yacht Result Box");
    diceAlignEntity_->addChild(resultBoxRoot_);

    // The thrower comes first because subscribe() and setUpTable() use it at once. Its keep-out
    // callback reaches for the pad, which does not exist yet, and copes with that itself.
    buildDiceThrowHandler();
    buildScorePad();
    buildThrowButton();
    subscribe();
    setUpTable();
}

// The dice thrower: it keeps the thrown dice off the score pad where it lies.
void YachtTablePresentation::buildDiceThrowHandler() {
    std::weak_ptr<YachtTablePresentation> weak = weak_from_this();
    DiceThrowHandler::Setup handler;
    handler.networkSender = setup_.networkSender;
    handler.pickupSynchronizer = setup_.pickupSynchronizer;
    handler.rootEntity = setup_.rootEntity;
    handler.diceAlignEntity = diceAlignEntity_;
    handler.engine = engine_;
    handler.diceAssets = setup_.assets;
    handler.tableRadius = tableRadius;
    handler.seed = setup_.seed;
    handler.keepOut = [weak]() -> std::optional<DiceKeepOut> {
        auto game = weak.lock();
        // Asked before buildScorePad() has run, or after the table is gone, there is no area to
        // avoid.
        if (!game || !game->scorePad_)
            return std::nullopt;
        const auto* root = game->setup_.rootEntity.get();
        // Half a die's edge is added because the area limits where a die's centre may be; a die
        // lying square to the page then still keeps a gap of 0.006.
        constexpr float clearance = DiceThrowHandler::halfEdge + 0.006f;
        // Measured at the idle marker rather than the pad's own entity, so the resting place stays
        // reserved while the pad is carried. The marker has no rotation of its own here, hence the
        // pivot's orientation.
        return DiceKeepOut{game->padIdle_->position(root), YachtScorePad::pageWidth / 2 + clearance,
                           YachtScorePad::pageDepth / 2 + clearance,
                           normalisedOrIdentity(game->pivotRootEntity_->orientation(root))};
    };
    diceThrowHandler_ = DiceThrowHandler::make(std::move(handler));
}

// The score pad at rest on the table, the surface dice land on, its camera and its poses.
void YachtTablePresentation::buildScorePad() {
    std::weak_ptr<YachtTablePresentation> weak = weak_from_this();
    // Filled in before anything takes it: the pad, its pose and the camera controller must share
    // one configuration, and pickUpPad() and putDownPad() use the pointer without a check.
    if (!setup_.scoresheetConfiguration) {
        setup_.scoresheetConfiguration = std::make_shared<YachtScoresheetConfigurationDesktop>();
    }
    YachtScorePad::Options padOptions;
    padOptions.seats = setup_.configuration.seats;
    padOptions.drawer = setup_.padDrawer;
    padOptions.channels = setup_.padChannels;
    padOptions.confirmButton = setup_.confirmButton;
    padOptions.configuration = setup_.scoresheetConfiguration;
    padOptions.closeButton = setup_.closeButton;
    padOptions.possibleScoreLabel = setup_.possibleScoreLabel;
    padOptions.templates = setup_.assets->scoresheetTemplates;
    const auto& assets = *setup_.assets;
    // Filled by position, so the order here must follow the order of the members in the options'
    // type.
    padOptions.markerModels = {
        assets.scoresheetPointerModel.entity,          assets.scoresheetHoverModel.entity,
        assets.scoresheetHighlightBGModel.entity,      assets.scoresheetHighlightColumnModel.entity,
        assets.scoresheetHighlightRowModel.entity,     assets.scoresheetHighlightFrameModel.entity,
        assets.scoresheetHighlightFrameBGModel.entity, assets.scoresheetScoreHighlightOpacityTexture,
        assets.scoresheetScoreHighlightMaterial};
    scorePad_ = YachtScorePad::make(setup_.assets->scoresheetPadModel.entity, setup_.inputCoordinator,
                                    std::move(padOptions));
    padIdle_ = host::Entity::make("Scoresheet Idle Pose Marker");
    padIdle_->setPosition(padRestPosition);
    // Thrown dice that land on the pad rest on its top.
    host::CollisionComponent padCollision;
    // The box reaches 0.006 past the page on each side.
    padCollision.shapes.push_back(host::ShapeResource::generateBox(
        {YachtScorePad::pageWidth + 0.012f, YachtScorePad::pageHeight, YachtScorePad::pageDepth + 0.012f}));
    padCollision.filter = platform::DiceCollisionDefinitions::Filters::diceSurface();
    auto padSurface = host::Entity::make("Yacht Score Pad Surface");
    padSurface->set(padCollision);
    // Centred half the page's thickness up, less 0.001, so the surface dice rest on ends 0.001
    // below pageHeight.
    padSurface->setPosition({0.0f, YachtScorePad::pageHeight / 2 - 0.001f, 0.0f});
    // The surface belongs to the idle marker, not to the pad, so it stays on the table when the
    // pad is lifted away.
    padIdle_->addChild(padSurface);
    padIdle_->addChild(scorePad_->entity());
    pivotRootEntity_->addChild(padIdle_);
    pointOfInterestController_ =
        YachtPointOfInterestController::make(setup_.pointsOfInterest, setup_.rootEntity, padIdle_,
                                             pivotRootEntity_, setup_.scoresheetConfiguration);
    YachtScorePadPose::Setup pose;
    pose.rootEntity = setup_.rootEntity;
    pose.idleEntity = padIdle_;
    pose.padEntity = scorePad_->entity();
    pose.configuration = setup_.scoresheetConfiguration;
    pose.devicePoseProvider = setup_.devicePoseProvider;
    // Asked of the camera controller at each call instead of being stored, so a changed distance
    // is picked up; the fixed default only serves once the table is gone.
    pose.heldDistance = [weak] {
        auto game = weak.lock();
        return game ? game->pointOfInterestController_->optimalScoresheetCameraDistance()
                    : YachtPointOfInterestController::defaultScoresheetCameraDistance;
    };
    pose.halfWidth = YachtScorePad::pageWidth / 2;
    // Down to the confirm button's lower edge.
    pose.lowerReach = YachtScorePad::carriedWidgetZ + 0.015f;
    padPose_ = std::make_unique<YachtScorePadPose>(std::move(pose));
    // The put-down sound belongs to the landing, not to the request, since the pad may pause and
    // then travel first.
    padPose_->arrivedHome = [weak] {
        auto game = weak.lock();
        if (!game)
            return;
        if (auto audio = game->setup_.assets->scoresheetPutDownAudio)
            platform::playAudio(*game->scorePad_->entity(), audio);
    };
    // One signal serves both directions. The controller's flag decides which is meant, and only
    // pickUpPad() and putDownPad() set it here, after the pose has agreed to move.
    scorePad_->onPickUpOrPutDown = [weak] {
        auto game = weak.lock();
        if (!game)
            return;
        if (game->pointOfInterestController_->isPadPickedUp()) {
            game->putDownPad();
        } else {
            game->pickUpPad();
        }
    };
    scoresheetViewModel_ = YachtScoresheetViewModel::make(scorePad_, engine_, game_.lock()->turnChanges());
    // The last mark of the match: the pad goes back to the table at once.
    scoresheetViewModel_->matchEndedByMark = [weak] {
        if (auto game = weak.lock())
            game->putDownPad(false);
    };
}

// The 3D throw button beside the dice, where the table has one.
void YachtTablePresentation::buildThrowButton() {
    // Without a button throwButtonRoot_ stays null, which the refresh and the tear-down check
    // before using it.
    if (!setup_.throwButton)
        return;
    throwButtonRoot_ = host::Entity::make("Yacht Throw Button");
    throwButtonRoot_->setPosition(throwButtonPosition);
    // The order matters, because refreshThrowButton() picks a look by its index among the
    // children: 0 normal, 1 hovered, 2 disabled.
    for (const auto& look : {setup_.throwButton, setup_.throwButtonHovered, setup_.throwButtonDisabled}) {
        if (!look)
            continue;
        auto clone = look->clone(true);
        // Hidden until the first refresh enables exactly one look; otherwise they would all show
        // on top of each other.
        clone->setEnabled(false);
        // The button's face looks up towards the player rather than along the table.
        clone->setOrientation(axisAngle(host::Vec3(1.0f, 0.0f, 0.0f), -0.9f));
        clone->setScale(host::Vec3(1.3f));
        throwButtonRoot_->addChild(clone);
    }
    // The shape sits on the root, not on the looks, so the area to hit stays the same when the
    // look changes, and the input methods below have a single entity to compare with.
    host::CollisionComponent collision;
    collision.shapes.push_back(host::ShapeResource::generateBox({0.05f, 0.02f, 0.05f}));
    throwButtonRoot_->set(collision);
    pivotRootEntity_->addChild(throwButtonRoot_);
    if (setup_.inputCoordinator) {
        setup_.inputCoordinator->listen(throwButtonRoot_,
                                        platform::InputHandlerType::pressable(shared_from_this()));
    }
}

void YachtTablePresentation::setUpTable() {
    tableCollider_ = host::Entity::make("Yacht Table Collider");
    host::CollisionComponent collision;
    collision.shapes.push_back(host::ShapeResource::generateBox({0.79f, 0.79f, 0.79f}));
    collision.filter = platform::DiceCollisionDefinitions::Filters::tableTop();
    tableCollider_->set(collision);
    // A cube of side 0.79 centred 0.395 below the origin has its top face exactly at height 0, the
    // level of the table.
    tableCollider_->setPosition({0.0f, -0.395f, 0.0f});
    setup_.rootEntity->addChild(tableCollider_);
    if (dice_.empty())
        spawnDice();
}

void YachtTablePresentation::spawnDice() {
    const auto& assets = *setup_.assets;
    std::uniform_real_distribution<float> height(0.07f, 0.09f), jitter(-0.005f, 0.005f);
    // Seeded from the setup, so the same seed gives the same heights and offsets. Each die draws
    // its height first and its jitter second, as a braced list is evaluated in order; swapping
    // them would change every start position.
    std::mt19937_64 random(setup_.seed);
    for (std::int64_t id = 0; id < diceCount; ++id) {
        // The assets are shared, so each die gets its own clone of the model and the lock to scale
        // and move.
        auto model = assets.dice.entity->clone(true);
        model->setScale(host::Vec3(dieModelScale));
        auto lock = assets.diceLock.entity->clone(true);
        lock->setScale(host::Vec3(lockModelScale));
        // Added to the asset's own position, so an offset built into the lock model is kept.
        lock->setPosition(assets.diceLock.entity->position() + lockModelOffset);
        auto die = platform::Dice::make(id, model, lock, host::Vec3(dieEdge));
        die->setLockedState(platform::Dice::State::normal, assets.unlockedMaterial);
        die->entity->setPosition({-0.125f, height(random), 0.195f + jitter(random)});
        setup_.rootEntity->addChild(die->entity);
        if (setup_.shadows) {
            // Registered per die entity; tearDown() has to take these effects off again.
            setup_.shadows->addEffect(die->entity,
                                      runner::SimpleAmbientOcclusionHandler::Shape::roundedRectangle(
                                          dieShadowSide, dieShadowSide, dieShadowCornerRadius),
                                      runner::SimpleAmbientOcclusionHandler::AffectedSurface::table());
        }
        if (setup_.inputCoordinator) {
            setup_.inputCoordinator->listen(die->entity, platform::InputHandlerType::dice(diceThrowHandler_));
        }
        dice_.push_back(die);
    }
    const host::Vec3 towards = seatPlace(engine_->realState.currentPlayer);
    // Order matters: the handler needs the seat to line up towards, then the dice, and only then
    // can it be asked to align them.
    diceThrowHandler_->seatLocalPositionForDiceAlignment = towards;
    diceThrowHandler_->setDice(dice_, false, 0.0);
    // New dice show one pip each, lined up towards the seat on turn.
    std::vector<DiceGameStateData::DiceStateData> ones;
    for (const auto& die : dice_)
        ones.push_back({die->networkId, 1, false});
    diceThrowHandler_->alignDice(ones, false, toTablePosition(towards));
    if (!dice_.empty()) {
        if (auto audio = assets.diceThrow5Audio())
            platform::playAudio(*dice_.front()->entity, audio);
    }
}

// The throw handler's signals: the controller's part first, then the table's. A signal after
// either is gone does nothing.
void YachtTablePresentation::subscribe() {
    // The handler belongs to this table, so sinks that held the table strongly would keep both
    // alive for ever.
    std::weak_ptr<YachtTablePresentation> weak = weak_from_this();
    const auto& handler = *diceThrowHandler_;
    // Gives an empty game when either is gone, so checking game alone also proves that table is
    // valid. The strong pointers it returns keep both alive until the sink has finished.
    const auto both = [weak] {
        auto table = weak.lock();
        auto game = table ? table->game_.lock() : nullptr;
        return std::pair{table, game};
    };
    subscriptions_.push_back(handler.diceThrowStartSender.sink([both](const host::Void&) {
        auto [table, game] = both();
        if (!game)
            return;
        game->diceThrowStarted();
    }));
    // A person's result faces where the dice were aligned towards; a bot's keeps the box as it was.
    subscriptions_.push_back(
        handler.diceResultSender.sink([both](const DiceThrowHandler::ResultReport& report) {
            auto [table, game] = both();
            if (!game)
                return;
            // The box is turned before the game is told of the result, so it already faces the
            // right way when the result is shown.
            if (!table->isAiSlot(report.result.playerSlot)) {
                const auto& towards = report.alignTowardsPosition;
                table->pointResultBox({towards[0], towards[1], towards[2]});
            }
            game->diceResultShown(report.result);
        }));
    subscriptions_.push_back(handler.diceConfirmSender.sink([both](const std::int64_t& seat) {
        auto [table, game] = both();
        if (!game)
            return;
        // The game handles the confirmation first; the pad is then redrawn from the state that
        // leaves, without possible points.
        game->diceConfirmed(seat);
        table->showingPossibleScores_ = false;
        table->refreshPad(false);
        if (auto audio = table->setup_.assets->scoresheetMarkScoreAudio) {
            platform::playAudio(*table->scorePad_->entity(), audio);
        }
        // The mark is heard for every seat, but only a local player's own confirmation moves the
        // pad and camera. focusTable() is called as well because putDownPad() does nothing when
        // its pose refuses, as with a pad already lying down.
        if (table->isLocalPlayerSlot(seat)) {
            table->putDownPad(true);
            table->focusTable();
        }
    }));
    subscriptions_.push_back(handler.diceActionsCompleteSender.sink([both](const host::Void&) {
        if (auto [table, game] = both(); game)
            game->diceActionsCompleted();
    }));
    subscriptions_.push_back(
        handler.diceAttachWhileChangingTurnSender.sink([weak](const DiceThrowHandler::AttachReport& report) {
            if (auto table = weak.lock())
                table->handleAttach(report);
        }));
}

void YachtTablePresentation::tick(double deltaTime) {
    // The thrower moves on first, so that the pad refresh, which asks it whether the local player
    // may score, sees this frame's dice and not the last one's.
    diceThrowHandler_->update(deltaTime);
    refreshPad(showingPossibleScores_);
    padPose_->update(deltaTime);
    scorePad_->update();
    updatePivotRotation();
    refreshThrowButton();
    // Last, so that each shadow sits under its die as this frame shows it.
    if (setup_.shadows)
        setup_.shadows->tick(deltaTime);
}

host::FrameDue YachtTablePresentation::secondsUntilDue() const {
    // The start and target stay set after the turn has finished, so the elapsed time must be
    // checked too. The 0.5 s has to match the length used in updatePivotRotation(), or the turn
    // would stall or keep frames coming for nothing.
    const bool turning = pivotStart_ && pivotTarget_ && std::abs(now() - pivotStartTime_) < 0.5;
    return platform::earliestDueOf(host::dueWhile(turning), diceThrowHandler_, padPose_, scorePad_,
                                   setup_.shadows);
}

void YachtTablePresentation::tearDown() {
    scorePad_->tearDown();
    diceThrowHandler_->tearDown();
    // Undoes what spawnDice() and buildThrowButton() registered. The dice are still needed here
    // and in the two loops below, which is why dice_ is emptied last.
    if (setup_.inputCoordinator) {
        for (const auto& die : dice_)
            setup_.inputCoordinator->stopListening(die->entity);
        if (throwButtonRoot_)
            setup_.inputCoordinator->stopListening(throwButtonRoot_);
    }
    if (setup_.pointsOfInterest)
        setup_.pointsOfInterest->removePointOfInterest();
    if (setup_.shadows) {
        for (const auto& die : dice_)
            setup_.shadows->removeEffects(die->entity);
    }
    subscriptions_.clear();
    // The dice leave the table with the match.
    for (const auto& die : dice_) {
        // The parent is looked up rather than assumed to be the root, and a die that is already
        // detached is skipped.
        if (auto* parent = die->entity->parent())
            parent->removeChild(*die->entity);
    }
    dice_.clear();
}

// Each seat's column is headed by its occupant: a person's seat by its colour (an empty seat
// shows none), a bot's by its colour as a bot.
void YachtTablePresentation::refreshSeatIcons() {
    if (scorePad_ && engine_) {
        for (std::int64_t seat = 0; seat < engine_->realState.numberOfPlayers; ++seat) {
            const platform::PlayerSlotOccupant occupant = setup_.seats->occupant(seat);
            // Moved into whichever branch applies, so it is handed over at most once; for an empty
            // seat it is dropped.
            auto picture = setup_.seats->picture(seat);
            if (const auto* ai = std::get_if<platform::PlayerSlotOccupant::Ai>(&occupant.value)) {
                scorePad_->setBotIcon(seat, ai->color, std::move(picture));
            } else if (const auto* local =
                           std::get_if<platform::PlayerSlotOccupant::LocalPlayer>(&occupant.value)) {
                scorePad_->setPlayerIcon(seat, local->playerData.color, std::move(picture));
            } else if (const auto* remote =
                           std::get_if<platform::PlayerSlotOccupant::RemotePlayer>(&occupant.value)) {
                scorePad_->setPlayerIcon(seat, remote->playerData.color, std::move(picture));
            } else {
                scorePad_->setPlayerIcon(seat, platform::PlayerColor::noPlayer, nullptr);
            }
        }
    }
    // Runs even when the icons were skipped, as refreshPad() makes the same check for pad and
    // engine itself.
    refreshPad(showingPossibleScores_);
}

void YachtTablePresentation::handleAttach(const DiceThrowHandler::AttachReport& report) {
    // For a bot's turn the table stays turned as it was, towards the last person who played.
    if (isAiSlot(report.nextPlayer))
        return;
    const host::Vec3 seat = seatPlace(report.nextPlayer);
    const host::Quat target = facing(seat);
    if (report.attach) {
        // Attaching starts the turn. It begins at the pivot's present orientation, not at the
        // previous target, so a turn that interrupts another does not jump.
        pivotStart_ = normalisedOrIdentity(pivotRootEntity_->orientation());
        pivotTarget_ = target;
        pivotStartTime_ = now();
    } else {
        // Detaching ends it: the animation is cancelled, the pivot is put exactly on the target
        // even if the ease had not finished, and only now do dice line up towards the new seat.
        pivotStart_.reset();
        pivotTarget_.reset();
        pivotRootEntity_->setOrientation(target);
        diceThrowHandler_->seatLocalPositionForDiceAlignment = seat;
    }
}

void YachtTablePresentation::pointResultBox(host::Vec3 towards) {
    // The box's -z axis is pointed away from the seat, so its +z side faces the player: towards
    // (0, 0, 0.35) gives inward (0, 0, -1) and no rotation. A zero vector falls back to +z, which
    // avoids normalising it.
    const host::Vec3 flat(-towards.x, 0.0f, -towards.z);
    const host::Vec3 inward = glm::length(flat) > 0.0f ? glm::normalize(flat) : host::Vec3(0.0f, 0.0f, 1.0f);
    // Set relative to the root, because the box hangs under the pivot and would otherwise have the
    // pivot's turn added to its own.
    resultBoxRoot_->setOrientation(shortestArc(host::Vec3(0.0f, 0.0f, -1.0f), inward),
                                   setup_.rootEntity.get());
}

void YachtTablePresentation::updatePivotRotation() {
    if (!pivotStart_ || !pivotTarget_)
        return;
    // Held at the target from 0.5 s on: the ease itself would swing back after that.
    const double e = std::clamp(std::abs(now() - pivotStartTime_), 0.0, 0.5);
    // Two cosine eases, one inside the other, give a soft start and stop. At e = 0.125, a quarter
    // of the time, u is about 0.146 and t about 0.05; at 0.25 both are 0.5, and at 0.5 both are 1.
    const double u = (1.0 - std::cos(2.0 * std::numbers::pi * e)) / 2.0;
    const float t = static_cast<float>((1.0 - std::cos(std::numbers::pi * u)) / 2.0);
    pivotRootEntity_->setOrientation(normalisedOrIdentity(glm::slerp(*pivotStart_, *pivotTarget_, t)));
}

void YachtTablePresentation::refreshPad(bool showPossibleScores) {
    if (!scorePad_ || !engine_)
        return;
    // Worked out anew each frame, so no event has to announce that scoring has opened or closed.
    // Both parts are needed: the thrower must allow scoring and the seat on turn must be played on
    // this device.
    const bool pressable =
        diceThrowHandler_->canLocalPlayerScore() && isLocalPlayerSlot(engine_->realState.currentPlayer);
    // Comes before the redraw, which builds the pad's pressable flag from it.
    scoresheetViewModel_->setPressable(pressable);
    // The pad stays where it is after the last throw too: the player looks at the dice first
    // and picks the pad up (or marks a row on it) when ready.
    scoresheetViewModel_->redrawScoresheet(showPossibleScores);
}

void YachtTablePresentation::refreshThrowButton() {
    if (!throwButtonRoot_)
        return;
    const auto& engine = *engine_;
    // Decides between the normal and the disabled look only; whether the button is visible at all
    // is settled at the end of the method.
    const bool usable =
        engine.throwsLeft() > 0 && !engine.isGameOver() && diceThrowHandler_->canStartLocalInteraction();
    const auto& looks = throwButtonRoot_->children();
    // Disabled wins over hovered. The index is capped below at the last child, so a button with
    // just its normal look gives min(2, 0) = 0 and stays visible.
    const std::size_t shown = !usable ? 2 : throwButtonHovered_ ? 1 : 0;
    for (std::size_t i = 0; i < looks.size(); ++i)
        looks[i]->setEnabled(i == std::min(shown, looks.size() - 1));
    // Only a player who can throw sees the button.
    throwButtonRoot_->setEnabled(isLocalPlayerSlot(engine.realState.currentPlayer) && !engine.isGameOver());
}

// Camera

void YachtTablePresentation::focusTable() {
    pointOfInterestController_->focusTable();
}

void YachtTablePresentation::pickUpPad() {
    // The pose decides: if it refuses, then flags, camera, game and sound are all left alone, so
    // they cannot disagree with where the pad is.
    if (!padPose_->pickUp())
        return;
    pointOfInterestController_->setPadPickedUp(true);
    scorePad_->setPickedUp(true);
    // Only in this mode does the camera travel to the pad; in the others it stays where it is.
    if (setup_.scoresheetConfiguration->pickupMode() == ScoresheetPickUpMode::addAsPointOfInterest) {
        pointOfInterestController_->focusScoresheet(pointOfInterestController_->padAngle());
    }
    if (auto game = game_.lock())
        game->scoresheetOpened(true);
    if (auto audio = setup_.assets->scoresheetPickUpAudio)
        platform::playAudio(*scorePad_->entity(), audio);
}

void YachtTablePresentation::putDownPad(bool pauseBeforeReturning) {
    // The same gate as in pickUpPad(), which lets the signal handlers ask for a put-down without
    // checking first. No sound is played here, as arrivedHome does that on landing.
    if (!padPose_->putDown(pauseBeforeReturning))
        return;
    pointOfInterestController_->setPadPickedUp(false);
    scorePad_->setPickedUp(false);
    if (setup_.scoresheetConfiguration->pickupMode() == ScoresheetPickUpMode::addAsPointOfInterest)
        pointOfInterestController_->focusTable();
    if (auto game = game_.lock())
        game->scoresheetOpened(false);
}

void YachtTablePresentation::playNotableRoll(YachtCategory category) {
    // Played from the interface's root when there is one, otherwise from the table's. A category
    // without an entry, or with an empty one, stays silent.
    const auto& source = setup_.uiRoot ? setup_.uiRoot : setup_.rootEntity;
    if (const auto sound = setup_.assets->notableRollAudio.find(category);
        sound != setup_.assets->notableRollAudio.end() && sound->second && source) {
        platform::playAudio(*source, sound->second);
    }
}

// The throw button

platform::InputHoverResult YachtTablePresentation::hoverResult(const platform::EntityPtr& entity) {
    // Any other entity is passed on, so this handler claims nothing but the button.
    return entity == throwButtonRoot_ ? platform::InputHoverResult::hover({entity})
                                      : platform::InputHoverResult::pass();
}

platform::InputPressUpResult YachtTablePresentation::pressUpResult(const platform::EntityPtr& entity) {
    return entity == throwButtonRoot_ ? platform::InputPressUpResult::press({entity})
                                      : platform::InputPressUpResult::pass();
}

void YachtTablePresentation::hoverChanged(const platform::EntityList&, bool hovered) {
    // Only remembered here; the look changes at the next tick, when refreshThrowButton() reads it.
    throwButtonHovered_ = hovered;
}

void YachtTablePresentation::pressedUpPressable(const platform::EntityList& entities) {
    if (std::find(entities.begin(), entities.end(), throwButtonRoot_) != entities.end())
        throwDice();
}

} // namespace yacht
