/*
 * Runs one yacht table: it builds the scene under the given root, passes game states and throws on
 * to the engine and the dice thrower, and turns their reports into pad redraws, hints, sounds and
 * camera moves. The engine keeps a real state and a displayed one; the handlers wired in subscribe
 * bring the displayed one forward as the dice actions play out, so the pad does not run ahead of
 * the dice. Bot turns asked for while dice are busy wait until the actions are complete. The game
 * must live in a shared_ptr, since its callbacks are built from weak pointers to itself. tearDown
 * ends the listening and clears the dice.
 */
#include "games/yacht/visuals/YachtGame.hpp"

#include "games/yacht/visuals/DiceMath.hpp"

#include "host/async/MainLoop.hpp"
#include "host/scene/CollisionComponent.hpp"
#include "platform/entities/EntityAudio.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/input/DiceCollisionDefinitions.hpp"
#include "platform/input/PressableInputSessions.hpp"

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
const host::Vec3 throwButtonPosition{0.2f, 0.0f, 0.24f};

double now() {
    return host::MainLoop::current().now();
}

// The engine's delegate, holding the game weakly: the game owns the engine.
class WeakDelegate final : public YachtEngineDelegate {
public:
    explicit WeakDelegate(std::weak_ptr<YachtGame> game) : game_(std::move(game)) {}
    // Once the game is gone no seat counts as local.
    bool isLocalPlayerSeat(std::int64_t seat) const override {
        auto game = game_.lock();
        return game && game->isLocalPlayerSeat(seat);
    }
    void setSeatTurn(std::int64_t seat, bool active) override {
        with([&](auto& g) { g.setSeatTurn(seat, active); });
    }
    void turnStarted(bool isLocal) override {
        with([&](auto& g) { g.turnStarted(isLocal); });
    }
    void setRollsLeft(std::int64_t rolls) override {
        with([&](auto& g) { g.setRollsLeft(rolls); });
    }
    void showNotableRoll(YachtCategory category) override {
        with([&](auto& g) { g.showNotableRoll(category); });
    }
    void showWinScreen(const std::map<std::int64_t, YachtScoreSheet>& scores) override {
        with([&](auto& g) { g.showWinScreen(scores); });
    }
    void saveProgress() override {
        with([&](auto& g) { g.saveProgress(); });
    }
    void matchEnded() override {
        with([&](auto& g) { g.matchEnded(); });
    }
    void trackMatchEnd(bool won) override {
        with([&](auto& g) { g.trackMatchEnd(won); });
    }

private:
    // Locking keeps the game alive for the length of the call. If it is already gone, the engine's
    // report is dropped silently.
    template <typename F> void with(F f) {
        if (auto game = game_.lock())
            f(*game);
    }
    std::weak_ptr<YachtGame> game_;
};

// The rotation about the vertical axis that turns +z towards the seat.
host::Quat facing(host::Vec3 seat) {
    const host::Vec3 flat(seat.x, 0.0f, seat.z);
    // A seat directly above the centre has no horizontal direction to normalise, so the pivot
    // keeps its unturned pose.
    if (glm::length(flat) <= 0.0f)
        return host::identityQuat();
    return shortestArc(host::Vec3(0.0f, 0.0f, 1.0f), glm::normalize(flat));
}

} // namespace

// Construction takes two steps because build uses weak_from_this and shared_from_this, which work
// only once a shared_ptr owns the object.
std::shared_ptr<YachtGame> YachtGame::make(Setup setup, const YachtCreateSessionMessageData& creation) {
    std::shared_ptr<YachtGame> game(new YachtGame(std::move(setup)));
    game->build(creation);
    return game;
}

YachtTableMaker YachtGame::maker(Setup setup, std::function<void(const std::shared_ptr<YachtGame>&)> made) {
    return [setup = std::move(setup), made = std::move(made)](YachtTableLinks links,
                                                              const YachtCreateSessionMessageData& creation) {
        // The captured setup is copied, not moved, so the returned maker can create more than one
        // table. The links replace four of its fields, and made runs only after the table is fully
        // built.
        Setup filled = setup;
        filled.configuration = std::move(links.configuration);
        filled.networkSender = std::move(links.networkSender);
        filled.seats = std::move(links.seats);
        filled.events = std::move(links.events);
        auto game = make(std::move(filled), creation);
        if (made)
            made(game);
        return std::shared_ptr<YachtTable>(game);
    };
}

YachtGame::YachtGame(Setup setup) : setup_(std::move(setup)) {}

// Before the engine exists the configured seat count decides the layout, afterwards the engine's
// own count does. A seat outside that layout gets a place 0.35 along +z instead of failing.
host::Vec3 YachtGame::seatPosition(std::int64_t seat) const {
    const auto seats = PlayerSlotConfiguration::configurations(engine_ ? engine_->realState.numberOfPlayers
                                                                       : setup_.configuration.seats);
    if (seat < 0 || static_cast<std::size_t>(seat) >= seats.size())
        return {0.0f, 0.0f, 0.35f};
    const auto& p = seats[static_cast<std::size_t>(seat)].position;
    return {p[0], p[1], p[2]};
}

void YachtGame::build(const YachtCreateSessionMessageData& creation) {
    pivotRootEntity_ = host::Entity::make("Yacht Pivot");
    setup_.rootEntity->addChild(pivotRootEntity_);
    diceAlignEntity_ = host::Entity::make("Yacht Dice Align");
    diceAlignEntity_->setPosition({0.0f, 0.003f, diceAlignZ});
    pivotRootEntity_->addChild(diceAlignEntity_);
    resultBoxRoot_ = host::Entity::make("Yacht Result Box");
    diceAlignEntity_->addChild(resultBoxRoot_);

    std::weak_ptr<YachtGame> weak = weak_from_this();
    engine_ = std::make_shared<YachtEngine>(setup_.networkSender, std::make_shared<WeakDelegate>(weak),
                                            setup_.configuration.seats);
    // The order matters: the dice handler is given the engine, the pad's view model needs pad and
    // engine, subscribe reads the handler, and setUpTable passes the dice to it. The first game
    // state comes last, when everything it touches exists and is connected.
    buildDiceThrowHandler();
    buildScorePad();
    buildThrowButton();
    subscribe();
    setUpTable();
    refreshScoresheetSeats();
    if (const auto* running = std::get_if<YachtCreateSessionMessageData::runningGame>(&creation.value)) {
        matchID_ = running->matchID;
        // An invalid saved state is replaced by a fresh one, but the saved match id is kept.
        if (auto invalid = running->state.invalidity()) {
            platform::logMessage("Refused the saved yacht match: " + *invalid,
                                 platform::LogCategory::network);
            applyGameState(YachtGameStateData::initial(setup_.configuration.seats));
        } else {
            applyGameState(running->state);
        }
    } else {
        matchID_ = creation.matchID();
        applyGameState(YachtGameStateData::initial(setup_.configuration.seats));
    }
    focusTable();
}

// The dice thrower: it keeps the thrown dice off the score pad where it lies.
void YachtGame::buildDiceThrowHandler() {
    std::weak_ptr<YachtGame> weak = weak_from_this();
    DiceThrowHandler::Setup handler;
    handler.networkSender = setup_.networkSender;
    handler.pickupSynchronizer = setup_.pickupSynchronizer;
    handler.rootEntity = setup_.rootEntity;
    handler.diceAlignEntity = diceAlignEntity_;
    handler.engine = engine_;
    handler.diceAssets = setup_.assets;
    handler.tableRadius = tableRadius;
    handler.seed = setup_.seed;
    // Evaluated for each planned throw and not stored, so the area follows the pad when the pivot
    // turns towards another seat. Without a game or pad no area is kept free.
    handler.keepOut = [weak]() -> std::optional<DiceKeepOut> {
        auto game = weak.lock();
        if (!game || !game->scorePad_)
            return std::nullopt;
        const auto* root = game->setup_.rootEntity.get();
        // The area reaches half a die plus 0.006 beyond each edge of the page.
        constexpr float clearance = DiceThrowHandler::halfEdge + 0.006f;
        // Measured at the idle marker and not at the pad's own entity, so the pad's place on the
        // table stays free of dice while the pad is held up.
        return DiceKeepOut{game->padIdle_->position(root), YachtScorePad::pageWidth / 2 + clearance,
                           YachtScorePad::pageDepth / 2 + clearance,
                           normalisedOrIdentity(game->pivotRootEntity_->orientation(root))};
    };
    diceThrowHandler_ = DiceThrowHandler::make(std::move(handler));
}

// The score pad at rest on the table, the surface dice land on, its camera and its poses.
void YachtGame::buildScorePad() {
    std::weak_ptr<YachtGame> weak = weak_from_this();
    // The default is stored back into setup_, because pickUpPad and putDownPad read the
    // configuration later without a null check.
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
    padCollision.shapes.push_back(host::ShapeResource::generateBox(
        {YachtScorePad::pageWidth + 0.012f, YachtScorePad::pageHeight, YachtScorePad::pageDepth + 0.012f}));
    padCollision.filter = platform::DiceCollisionDefinitions::Filters::diceSurface();
    auto padSurface = host::Entity::make("Yacht Score Pad Surface");
    padSurface->set(padCollision);
    // The box has the page's height and its centre sits 0.001 below half of it, so the surface
    // dice rest on is 0.001 below the top of the page.
    padSurface->setPosition({0.0f, YachtScorePad::pageHeight / 2 - 0.001f, 0.0f});
    // The surface hangs on the idle marker beside the pad, not on the pad. It stays on the table
    // when the pad entity is moved.
    padIdle_->addChild(padSurface);
    padIdle_->addChild(scorePad_->entity());
    pivotRootEntity_->addChild(padIdle_);
    padCamera_ = YachtPadCamera::make(setup_.pointsOfInterest, setup_.rootEntity, padIdle_, pivotRootEntity_,
                                      setup_.scoresheetConfiguration);
    YachtScorePadPose::Setup pose;
    pose.rootEntity = setup_.rootEntity;
    pose.idleEntity = padIdle_;
    pose.padEntity = scorePad_->entity();
    pose.configuration = setup_.scoresheetConfiguration;
    pose.devicePoseProvider = setup_.devicePoseProvider;
    // The distance is asked for through a callback, so it follows the camera. The default stands
    // in if the game is gone.
    pose.heldDistance = [weak] {
        auto game = weak.lock();
        return game ? game->padCamera_->optimalScoresheetCameraDistance()
                    : YachtPadCamera::defaultScoresheetCameraDistance;
    };
    pose.halfWidth = YachtScorePad::pageWidth / 2;
    // Down to the confirm button's lower edge.
    pose.lowerReach = YachtScorePad::carriedWidgetZ + 0.015f;
    padPose_ = std::make_unique<YachtScorePadPose>(std::move(pose));
    padPose_->arrivedHome = [weak] {
        auto game = weak.lock();
        if (!game)
            return;
        if (auto audio = game->setup_.assets->scoresheetPutDownAudio)
            platform::playAudio(*game->scorePad_->entity(), audio);
    };
    // One callback serves both directions, and the camera's record of the pad decides which.
    // pickUpPad and putDownPad must therefore keep that record in step with the pose.
    scorePad_->onPickUpOrPutDown = [weak] {
        auto game = weak.lock();
        if (!game)
            return;
        if (game->padCamera_->isPadPickedUp()) {
            game->putDownPad();
        } else {
            game->pickUpPad();
        }
    };
    scoresheetViewModel_ = YachtScoresheetViewModel::make(scorePad_, engine_);
    // The last mark of the match: the pad goes back to the table at once.
    scoresheetViewModel_->matchEndedByMark = [weak] {
        if (auto game = weak.lock())
            game->putDownPad(false);
    };
}

// The 3D throw button beside the dice, where the table has one.
void YachtGame::buildThrowButton() {
    if (!setup_.throwButton)
        return;
    throwButtonRoot_ = host::Entity::make("Yacht Throw Button");
    throwButtonRoot_->setPosition(throwButtonPosition);
    // The children go in as normal, hovered, disabled, and refreshThrowButton picks one by that
    // index. They all start disabled until the first refresh shows one.
    for (const auto& look : {setup_.throwButton, setup_.throwButtonHovered, setup_.throwButtonDisabled}) {
        if (!look)
            continue;
        auto clone = look->clone(true);
        clone->setEnabled(false);
        // The button's face looks up towards the player rather than along the table.
        clone->setOrientation(axisAngle(host::Vec3(1.0f, 0.0f, 0.0f), -0.9f));
        clone->setScale(host::Vec3(1.3f));
        throwButtonRoot_->addChild(clone);
    }
    // The collision sits on the root and not on the looks, so the entity being hit stays the same
    // when the shown look changes. hoverResult and pressUpResult compare against exactly this
    // entity.
    host::CollisionComponent collision;
    collision.shapes.push_back(host::ShapeResource::generateBox({0.05f, 0.02f, 0.05f}));
    throwButtonRoot_->set(collision);
    pivotRootEntity_->addChild(throwButtonRoot_);
    if (setup_.inputCoordinator) {
        setup_.inputCoordinator->listen(throwButtonRoot_,
                                        platform::InputHandlerType::pressable(shared_from_this()));
    }
}

void YachtGame::setUpTable() {
    tableCollider_ = host::Entity::make("Yacht Table Collider");
    host::CollisionComponent collision;
    // A cube of 0.79 whose centre lies 0.395 below the origin, so its top face is at height 0,
    // level with the table.
    collision.shapes.push_back(host::ShapeResource::generateBox({0.79f, 0.79f, 0.79f}));
    collision.filter = platform::DiceCollisionDefinitions::Filters::tableTop();
    tableCollider_->set(collision);
    tableCollider_->setPosition({0.0f, -0.395f, 0.0f});
    setup_.rootEntity->addChild(tableCollider_);
    if (dice_.empty())
        spawnDice();
}

void YachtGame::spawnDice() {
    const auto& assets = *setup_.assets;
    std::uniform_real_distribution<float> height(0.07f, 0.09f), jitter(-0.005f, 0.005f);
    // The dice start from the setup's seed, so the same seed and library give the same heights and
    // offsets.
    std::mt19937_64 random(setup_.seed);
    for (std::int64_t id = 0; id < diceCount; ++id) {
        auto model = assets.dice.entity->clone(true);
        model->setScale(host::Vec3(dieModelScale));
        auto lock = assets.diceLock.entity->clone(true);
        lock->setScale(host::Vec3(lockModelScale));
        // The offset is added to the position the asset already has, not set in its place.
        lock->setPosition(assets.diceLock.entity->position() + lockModelOffset);
        auto die = platform::Dice::make(id, model, lock, host::Vec3(dieEdge));
        die->setLockedState(platform::Dice::State::normal, assets.unlockedMaterial);
        die->entity->setPosition({-0.125f, height(random), 0.195f + jitter(random)});
        setup_.rootEntity->addChild(die->entity);
        if (setup_.shadows) {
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
    // The seat is set before the dice are handed over, so the handler already knows which way to
    // align them.
    diceThrowHandler_->seatLocalPositionForDiceAlignment = seatPosition(engine_->realState.currentPlayer);
    diceThrowHandler_->setDice(dice_, false, 0.0);
    if (!dice_.empty()) {
        if (auto audio = assets.diceThrow5Audio())
            platform::playAudio(*dice_.front()->entity, audio);
    }
}

// Connects the dice handler's signals to the game. What each sink returns is kept in
// subscriptions_, which tearDown clears. Each callback locks the game first and does nothing if it
// is gone.
void YachtGame::subscribe() {
    std::weak_ptr<YachtGame> weak = weak_from_this();
    const auto& handler = *diceThrowHandler_;
    subscriptions_.push_back(handler.diceThrowStartSender.sink([weak](const host::Void&) {
        auto game = weak.lock();
        if (!game)
            return;
        // Possible scores belong to the dice that are now leaving the table, so they are hidden
        // until handleDiceResult shows the new ones.
        game->showingPossibleScores_ = false;
        game->refreshPad(false);
        if (game->setup_.events)
            game->setup_.events->hideNotableRoll();
        // For a bot's throw the result box keeps its direction. For a person's throw it is turned
        // relative to that seat.
        const std::int64_t seat = game->engine_->realState.currentPlayer;
        if (!game->isAiSlot(seat))
            game->pointResultBox(game->seatPosition(seat));
    }));
    subscriptions_.push_back(
        handler.diceResultSender.sink([weak](const DiceThrowHandler::ResultReport& report) {
            auto game = weak.lock();
            if (!game)
                return;
            // The throw is registered before its faces are set, since handleDiceResult redraws the
            // pad and refreshes hints and camera from the engine afterwards.
            game->engine_->registerDisplayedThrow();
            game->handleDiceResult(report);
        }));
    subscriptions_.push_back(handler.diceConfirmSender.sink([weak](const std::int64_t& seat) {
        auto game = weak.lock();
        if (!game)
            return;
        // The displayed turn is finished and the waiting score applied before the pad is redrawn,
        // so the redraw shows the new mark. Only a local player's own mark also sends the pad home
        // and the camera back to the table.
        game->engine_->finishDisplayedTurn();
        game->engine_->applyQueuedDisplayedScore(seat);
        game->showingPossibleScores_ = false;
        game->refreshPad(false);
        if (auto audio = game->setup_.assets->scoresheetMarkScoreAudio) {
            platform::playAudio(*game->scorePad_->entity(), audio);
        }
        if (game->isLocalPlayerSlot(seat)) {
            game->putDownPad(true);
            game->focusTable();
        }
    }));
    subscriptions_.push_back(handler.diceActionsCompleteSender.sink([weak](const host::Void&) {
        auto game = weak.lock();
        if (!game)
            return;
        if (!game->engine_->validateDisplayedGameState()) {
            // The table showed something the match never had (a throw of ours the arbitrator
            // refused): the dice go back to what the state says.
            const auto& real = game->engine_->realState;
            // Fewer throws left than a turn has means that this turn has already been thrown, and
            // only then are there scores to offer.
            game->showingPossibleScores_ = real.currentThrowsLeft < real.numberOfThrows;
            game->diceThrowHandler_->queueDiceAction(
                {DiceActionType::alignDiceAsDisplayed{
                     toTablePosition(game->diceThrowHandler_->seatLocalPositionForDiceAlignment), false},
                 0.3});
        }
        game->refreshPad(game->showingPossibleScores_);
        // Checked again here because the alignment queued just above can make the handler busy.
        // The bots then wait for the next completion.
        if (!game->botsWaiting_.empty() && !game->diceThrowHandler_->isBusy()) {
            // The waiting set is emptied before the calls, so a seat that is queued again during
            // them is neither lost nor able to disturb the loop.
            const auto waiting = std::exchange(game->botsWaiting_, {});
            // The state is taken now and not when the bot was put on the list, so the bot decides
            // on what the actions in between have led to.
            const YachtCreateSessionMessageData data{
                YachtCreateSessionMessageData::runningGame{game->matchID_, game->gameStateData()}};
            for (std::int64_t seat : waiting) {
                if (game->isAiSlot(seat))
                    game->setup_.seats->executeBotTurn(seat, data);
            }
        }
    }));
    subscriptions_.push_back(
        handler.diceAttachWhileChangingTurnSender.sink([weak](const DiceThrowHandler::AttachReport& report) {
            if (auto game = weak.lock())
                game->handleAttach(report);
        }));
}

// The order within a frame matters: the dice move first, and what depends on them follows.
void YachtGame::tick(double deltaTime) {
    diceThrowHandler_->update(deltaTime);
    // After the dice moved, so that each shadow sits under its die in this frame.
    if (setup_.shadows)
        setup_.shadows->tick(deltaTime);
    // Refreshed each frame because whether a row can be pressed depends on the dice handler, which
    // may have changed in the update above.
    refreshPad(showingPossibleScores_);
    padPose_->update(deltaTime);
    scorePad_->update();
    updatePivotRotation();
    refreshThrowButton();
}

host::FrameDue YachtGame::secondsUntilDue() const {
    // The start and target stay set until the closing attach report arrives, so the time test is
    // what stops the turn from asking for frames. Its 0.5 seconds match the clamp in
    // updatePivotRotation.
    const bool turning = pivotStart_ && pivotTarget_ && std::abs(now() - pivotStartTime_) < 0.5;
    host::FrameDue due = host::earliestDue(host::dueWhile(turning), diceThrowHandler_->secondsUntilDue());
    due = host::earliestDue(due, padPose_->secondsUntilDue());
    if (scorePad_)
        due = host::earliestDue(due, scorePad_->secondsUntilDue());
    if (setup_.shadows)
        due = host::earliestDue(due, setup_.shadows->secondsUntilDue());
    return due;
}

// dice_ is cleared last, because removing the listeners and the shadows goes through it. The pad
// and the dice handler are torn down first, while the entities they use are still listed here.
void YachtGame::tearDown() {
    scorePad_->tearDown();
    diceThrowHandler_->tearDown();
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
    dice_.clear();
}

YachtGameStateData YachtGame::gameStateData() const {
    const auto& real = engine_->realState;
    // Only holding is passed on as such. Picking up, putting down and idle all become idle for
    // whoever receives the state.
    DiceGameStateData::ThrowPhaseData phase{
        diceThrowHandler_->currentDicePhase() == DicePhase::holding ? "holding" : "idle"};
    DiceGameStateData::ThrowMetaData meta;
    if (real.currentThrowsLeft < real.numberOfThrows) {
        // Once the turn has a throw, the dice count as aligned only when no action is queued and
        // nobody holds them. The alignment point is then the one in use; before the first throw it
        // is the current player's seat.
        meta.diceAreAligned = diceThrowHandler_->queuedDiceActions().empty() &&
                              diceThrowHandler_->currentDicePhase() != DicePhase::holding;
        meta.alignTowardsPosition = toTablePosition(diceThrowHandler_->seatLocalPositionForDiceAlignment);
    } else {
        meta.alignTowardsPosition = toTablePosition(seatPosition(real.currentPlayer));
    }
    return YachtGameStateData::fromState(real, phase, meta);
}

void YachtGame::applyGameState(const YachtGameStateData& data) {
    // The seat count is fixed when the engine is made, so a state for another number of seats is
    // refused before anything has changed.
    if (data.turnData.totalPlayers != engine_->realState.numberOfPlayers) {
        platform::logMessage("Refused a yacht game state with " + std::to_string(data.turnData.totalPlayers) +
                                 " seats for a match of " +
                                 std::to_string(engine_->realState.numberOfPlayers) + " seats",
                             platform::LogCategory::network);
        return;
    }
    if (!engine_->applyGameStateData(data))
        return;
    // Set from the new state in both directions: a fresh game clears it, which lets showHint speak
    // again.
    matchOver_ = engine_->realState.isGameOver();
    // The dice are restored before refreshPad runs, because that asks the handler whether the
    // local player may score.
    diceThrowHandler_->restoreDiceState(data.diceStateData, data.throwPhaseData.phase,
                                        data.throwMetaData.diceAreAligned,
                                        data.throwMetaData.alignTowardsPosition);
    const auto& real = engine_->realState;
    showingPossibleScores_ = real.currentThrowsLeft < real.numberOfThrows;
    refreshPad(showingPossibleScores_);
    if (diceThrowHandler_->canLocalPlayerScore()) {
        engine_->showNotableRollEffect(engine_->displayedDiceResults(), data.turnData.currentPlayer);
    }
    shareStateWithBots();
}

void YachtGame::startNewGame(const host::UUID& id) {
    // The new id has to be in place first, since applyGameState shares it with the bots along with
    // the state.
    matchID_ = id;
    applyGameState(YachtGameStateData::initial(setup_.configuration.seats));
    // The handler is reset before the two actions below are queued, so the reset cannot take them
    // away. They run in order: the dice line up for the first player, then the table turns.
    diceThrowHandler_->resetActions();
    diceThrowHandler_->unlockAllDice();
    const std::int64_t seat = engine_->realState.currentPlayer;
    diceThrowHandler_->queueDiceAction(
        {DiceActionType::alignDiceAsDisplayed{toTablePosition(seatPosition(seat)), false}, 0.3});
    // The 0.5 seconds equal the time updatePivotRotation needs for its turn, so the closing report
    // finds the pivot already at its target.
    diceThrowHandler_->queueDiceAction({DiceActionType::attachDiceWhileChangingTurn{seat}, 0.5});
    diceThrowHandler_->setDicePhase(DicePhase::idle, true);
}

// Each seat's column is headed by its occupant: a person's seat by its colour (an empty seat
// shows none), a bot's by its colour as a bot.
void YachtGame::refreshScoresheetSeats() {
    if (scorePad_ && engine_) {
        for (std::int64_t seat = 0; seat < engine_->realState.numberOfPlayers; ++seat) {
            const platform::PlayerSlotOccupant occupant = setup_.seats->occupant(seat);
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
    refreshPad(showingPossibleScores_);
}

// Only hands the throw to the dice handler's queue; the displayed dice change later, when the
// result report arrives.
void YachtGame::throwDice(const std::string& identity,
                          const std::vector<DiceGameStateData::DiceThrowData>& dice, bool asBot,
                          TablePosition position) {
    diceThrowHandler_->queueThrow(identity, dice, asBot, position);
}

void YachtGame::executeBotTurn(std::int64_t seat, const YachtCreateSessionMessageData& data) {
    if (diceThrowHandler_->isBusy()) {
        // Only the seat is remembered and the data passed in is dropped. The completion handler in
        // subscribe builds it anew when the dice are free.
        botsWaiting_.insert(seat);
        return;
    }
    setup_.seats->executeBotTurn(seat, data);
}

void YachtGame::shareStateWithBots() {
    // One snapshot serves all the bots, so they all get the same state. Every bot's seat is told,
    // not only the one whose turn it is.
    const YachtCreateSessionMessageData data{
        YachtCreateSessionMessageData::runningGame{matchID_, gameStateData()}};
    for (std::int64_t seat = 0; seat < engine_->realState.numberOfPlayers; ++seat) {
        if (isAiSlot(seat))
            executeBotTurn(seat, data);
    }
}

void YachtGame::handleDiceResult(const DiceThrowHandler::ResultReport& report) {
    // The new dice must be set before the faces are read back, because displayedDiceResults
    // reports what the engine currently displays.
    engine_->setDisplayedDice(report.result.results);
    const auto faces = engine_->displayedDiceResults();
    showingPossibleScores_ = true;
    refreshPad(true);
    engine_->showNotableRollEffect(faces, report.result.playerSlot);
    const auto& real = engine_->realState;
    // The camera goes back to the table only when the local player can throw again. It stays put
    // while the pad is in the hand, after the last throw, and once the rounds are used up.
    if (!padCamera_->isPadPickedUp() && engine_->canLocalPlayerAct() && real.currentThrowsLeft > 0 &&
        real.currentRound < real.numberOfRounds) {
        focusTable();
    }
    // The empty test is needed because all_of is true for an empty list. Dice of 6 6 6 6 6 send
    // the event; 6 6 6 6 5 do not.
    if (engine_->canLocalPlayerAct() && !faces.empty() &&
        std::all_of(faces.begin(), faces.end(), [](std::int64_t face) { return face == 6; })) {
        if (setup_.events)
            setup_.events->fiveSixesThrown();
    }
}

// A change of turn reports twice: with attach set the pivot begins to turn towards the next seat,
// and without it the turn ends. A bot's seat is ignored, so the table keeps facing the person who
// played last.
void YachtGame::handleAttach(const DiceThrowHandler::AttachReport& report) {
    if (isAiSlot(report.nextPlayer))
        return;
    const host::Vec3 seat = seatPosition(report.nextPlayer);
    const host::Quat target = facing(seat);
    if (report.attach) {
        pivotStart_ = normalisedOrIdentity(pivotRootEntity_->orientation());
        pivotTarget_ = target;
        pivotStartTime_ = now();
    } else {
        // Dropping both ends stops updatePivotRotation. The exact target is set once more, so a
        // skipped frame leaves no remaining angle, and only now do the dice align to the new seat.
        pivotStart_.reset();
        pivotTarget_.reset();
        pivotRootEntity_->setOrientation(target);
        diceThrowHandler_->seatLocalPositionForDiceAlignment = seat;
    }
}

// Turns the box so that its -z axis points from the given place through the centre. A seat at z
// 0.35 gives an inward direction of -z and thus no turn at all. The orientation is set relative to
// the root, so the pivot's own angle does not add to it.
void YachtGame::pointResultBox(host::Vec3 towards) {
    const host::Vec3 flat(-towards.x, 0.0f, -towards.z);
    const host::Vec3 inward = glm::length(flat) > 0.0f ? glm::normalize(flat) : host::Vec3(0.0f, 0.0f, 1.0f);
    resultBoxRoot_->setOrientation(shortestArc(host::Vec3(0.0f, 0.0f, -1.0f), inward),
                                   setup_.rootEntity.get());
}

void YachtGame::updatePivotRotation() {
    if (!pivotStart_ || !pivotTarget_)
        return;
    // Held at the target from 0.5 s on: the ease itself would swing back after that.
    const double e = std::clamp(std::abs(now() - pivotStartTime_), 0.0, 0.5);
    // Two cosine eases, one inside the other: the first maps 0 to 0.5 seconds onto 0 to 1, the
    // second softens both ends further. After 0.125 seconds u is about 0.146 and t about 0.05, at
    // 0.25 both are 0.5, and at 0.5 both are 1.
    const double u = (1.0 - std::cos(2.0 * std::numbers::pi * e)) / 2.0;
    const float t = static_cast<float>((1.0 - std::cos(std::numbers::pi * u)) / 2.0);
    pivotRootEntity_->setOrientation(normalisedOrIdentity(glm::slerp(*pivotStart_, *pivotTarget_, t)));
}

void YachtGame::refreshPad(bool showPossibleScores) {
    if (!scorePad_ || !engine_)
        return;
    const bool pressable =
        diceThrowHandler_->canLocalPlayerScore() && isLocalPlayerSlot(engine_->realState.currentPlayer);
    // Set before the redraw, so that the pad is drawn with the current answer. It needs both the
    // handler's consent and a local player on turn.
    scoresheetViewModel_->setPressable(pressable);
    // The pad stays where it is after the last throw too: the player looks at the dice first
    // and picks the pad up (or marks a row on it) when ready.
    scoresheetViewModel_->redrawScoresheet(showPossibleScores);
}

void YachtGame::refreshThrowButton() {
    if (!throwButtonRoot_)
        return;
    const auto& engine = *engine_;
    const bool usable =
        engine.throwsLeft() > 0 && !engine.isGameOver() && diceThrowHandler_->canStartLocalInteraction();
    const auto& looks = throwButtonRoot_->children();
    // Index 2 is the disabled look, which wins over hovering.
    const std::size_t shown = !usable ? 2 : throwButtonHovered_ ? 1 : 0;
    for (std::size_t i = 0; i < looks.size(); ++i)
        looks[i]->setEnabled(i == std::min(shown, looks.size() - 1));
    // Only a player who can throw sees the button.
    throwButtonRoot_->setEnabled(isLocalPlayerSlot(engine.realState.currentPlayer) && !engine.isGameOver());
}

// Camera

void YachtGame::focusTable() {
    padCamera_->focusTable();
}

// The pose decides first: if it refuses, the camera, the pad, the hint and the sound all stay as
// they are. This keeps the three records of whether the pad is in the hand in agreement.
void YachtGame::pickUpPad() {
    if (!padPose_->pickUp())
        return;
    padCamera_->setPadPickedUp(true);
    scorePad_->setPickedUp(true);
    // In other modes the camera is not steered towards the pad, neither here nor on the way back
    // in putDownPad.
    if (setup_.scoresheetConfiguration->pickupMode() == ScoresheetPickUpMode::addAsPointOfInterest) {
        padCamera_->focusScoresheet(padCamera_->padAngle());
    }
    hints_.openScoresheet();
    showHint();
    if (auto audio = setup_.assets->scoresheetPickUpAudio)
        platform::playAudio(*scorePad_->entity(), audio);
}

void YachtGame::putDownPad(bool pauseBeforeReturning) {
    // Callers such as showWinScreen and the last mark of a match do not check where the pad is; a
    // refusal ends the call here with nothing changed. The put-down sound comes later, from
    // arrivedHome.
    if (!padPose_->putDown(pauseBeforeReturning))
        return;
    padCamera_->setPadPickedUp(false);
    scorePad_->setPickedUp(false);
    if (setup_.scoresheetConfiguration->pickupMode() == ScoresheetPickUpMode::addAsPointOfInterest)
        padCamera_->focusTable();
    hints_.closeScoresheet();
    showHint();
}

// The engine's delegate

void YachtGame::setSeatTurn(std::int64_t, bool) {}

void YachtGame::turnStarted(bool isLocalPlayer) {
    if (setup_.events)
        setup_.events->hideNotableRoll();
    // The hints are told of the new turn before the message is read, or the old turn's text would
    // be shown. Whether the player is local comes from the argument here, not from the displayed
    // state as in showHint.
    hints_.turnStarted();
    if (setup_.events)
        setup_.events->showHint(isLocalPlayer ? std::optional(hints_.message()) : std::nullopt);
}

void YachtGame::setRollsLeft(std::int64_t rollsLeft) {
    hints_.setRollsLeft(rollsLeft);
    showHint();
}

// An empty hint goes out when someone else is on turn, which replaces the previous text. After the
// match nothing is sent at all.
void YachtGame::showHint() {
    if (!setup_.events || !engine_ || matchOver_)
        return;
    // Judged by the displayed turn, so the hint changes with what the table shows and not as soon
    // as the real state moves on.
    const bool localTurn = isLocalPlayerSlot(engine_->displayedState.currentPlayer);
    setup_.events->showHint(localTurn ? std::optional(hints_.message()) : std::nullopt);
}

void YachtGame::showNotableRoll(YachtCategory category) {
    // A category without an entry, an empty sound or a table without dice only means silence; the
    // event below is sent regardless.
    if (const auto sound = setup_.assets->notableRollAudio.find(category);
        sound != setup_.assets->notableRollAudio.end() && sound->second && !dice_.empty()) {
        platform::playAudio(*dice_.front()->entity, sound->second);
    }
    if (setup_.events)
        setup_.events->showNotableRoll(category);
}

void YachtGame::showWinScreen(const std::map<std::int64_t, YachtScoreSheet>& scores) {
    // Set before the pad is put down, because putDownPad calls showHint, which would otherwise
    // bring a hint up under the win screen.
    matchOver_ = true;
    putDownPad();
    focusTable();
    if (setup_.events)
        setup_.events->showWinScreen(scores);
}

void YachtGame::saveProgress() {
    if (setup_.events)
        setup_.events->saveProgress();
}

void YachtGame::matchEnded() {
    matchOver_ = true;
    if (setup_.events) {
        // Cleared directly, since showHint sends nothing once matchOver_ is set.
        setup_.events->showHint(std::nullopt);
        setup_.events->matchEnded();
    }
}

// The flag passed in is ignored and the outcome is worked out from the real scores.
void YachtGame::trackMatchEnd(bool) {
    // One rule for the analytics, the win screen and the statistics: a shared top is a draw.
    const auto winners = winningSeats(engine_->realState.playerScores);
    const bool localWins =
        std::any_of(winners.begin(), winners.end(), [&](std::int64_t s) { return isLocalPlayerSlot(s); });
    // If seats 0 and 2 share the top score, a device playing seat 2 reports a draw and one playing
    // only seat 1 a loss. A win needs a single top seat held by a local player.
    const auto result = !localWins           ? platform::Analytics::Result::lose
                        : winners.size() > 1 ? platform::Analytics::Result::draw
                                             : platform::Analytics::Result::win;
    if (setup_.events)
        setup_.events->trackMatchEnd(result);
}

// The throw button

platform::InputHoverResult YachtGame::hoverResult(const platform::EntityPtr& entity) {
    return entity == throwButtonRoot_ ? platform::InputHoverResult::hover({entity})
                                      : platform::InputHoverResult::pass();
}

platform::InputPressUpResult YachtGame::pressUpResult(const platform::EntityPtr& entity) {
    return entity == throwButtonRoot_ ? platform::InputPressUpResult::press({entity})
                                      : platform::InputPressUpResult::pass();
}

void YachtGame::hoverStarted(const std::shared_ptr<platform::PressableHoverSession>&) {
    throwButtonHovered_ = true;
}
void YachtGame::hoverEnded(const std::shared_ptr<platform::PressableHoverSession>&) {
    throwButtonHovered_ = false;
}
// A cancelled hover must clear the flag as well, or the button would keep its hovered look with
// nothing pointing at it.
void YachtGame::hoverCancelled(const std::shared_ptr<platform::PressableHoverSession>&) {
    throwButtonHovered_ = false;
}

void YachtGame::pressedUpPressable(const platform::EntityList& entities) {
    if (std::find(entities.begin(), entities.end(), throwButtonRoot_) != entities.end())
        throwDice();
}

} // namespace yacht
