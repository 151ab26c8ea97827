#include "games/seabattle/session/SeaBattleGameInstance.hpp"

#include "games/seabattle/rules/SeaBattleLog.hpp"
#include "games/seabattle/rules/SeaBattleMatchReferee.hpp"

#include "host/json/Json.hpp"

#include <cmath>
#include <exception>
#include <string>

namespace seabattle {

namespace {

using Update = SeaBattleStateUpdateMessageData;

} // namespace

SeaBattleGameInstance::SeaBattleGameInstance(Dependencies dependencies)
    : deps_(std::move(dependencies)),
      data_(std::make_shared<SeaBattleGameDataHolder>(
          SeaBattle::newGameCreationData(deps_.configuration).currentState,
          SeaBattleGameDataLocal(deps_.playerSlots, deps_.configuration.numberOfPlayerSlots()))),
      services_(std::make_shared<SeaBattleStateServices>()) {
    services_->data = data_;
    services_->table = deps_.table;
    services_->networkSender = deps_.networkSender;
    services_->ui = std::make_shared<SeaBattleUiController>(deps_.pages);
    services_->gameSaveService = deps_.gameSaveService;
    services_->trackMatchEnd = deps_.trackMatchEnd;
    placingShips_ = std::make_shared<SeaBattleGameStatePlacingShips>(services_);
    fighting_ = std::make_shared<SeaBattleGameStateFighting>(services_);
    gameOver_ = std::make_shared<SeaBattleGameStateGameOver>(services_);
    runners_ = {std::make_shared<SeaBattleGameStateLoading>(services_),
                std::make_shared<SeaBattleGameStateIntro>(services_),
                placingShips_,
                std::make_shared<SeaBattleGameStateFightIntro>(services_),
                fighting_,
                gameOver_};
    current_ = runners_.front().get();
}

std::shared_ptr<SeaBattleGameInstance>
SeaBattleGameInstance::create(Dependencies dependencies,
                              const SeaBattleCreateSessionMessageData& creationData) {
    std::shared_ptr<SeaBattleGameInstance> instance(new SeaBattleGameInstance(std::move(dependencies)));
    std::weak_ptr<SeaBattleGameInstance> weak = instance;
    instance->services_->playMusic = [weak](SeaBattleMusic music) {
        if (auto self = weak.lock())
            self->playMusic(music);
    };
    auto& table = *instance->deps_.table;
    table.setListener(instance);
    const std::int64_t near = instance->localSeat().value_or(0);
    table.setSeats(near, SeaBattleMatchReferee::targetOf(instance->data_->gameDataNetworked(), near));
    table.recordSeats(instance->data_->local);
    table.setSpectating(instance->data_->isSpectating());
    table.setOccupants(instance->data_->playerSlots().occupant(near),
                       instance->data_->playerSlots().occupant(1 - near));
    if (instance->deps_.gameSaveService)
        instance->deps_.gameSaveService->setInstance(instance);
    instance->makeAvatars();
    if (auto problem = creationData.currentState.inconsistency()) {
        logGameError("Refused to start from a snapshot that is no match: " + *problem +
                     "; a new match begins");
        table.showMatch(instance->data_->match);
        instance->enterCurrent(SeaBattleStateEntry::switched);
        return instance;
    }
    instance->applySerializedState(creationData.currentState);
    debugPrintSerialisedState(creationData.currentState);
    return instance;
}

// MARK: - States

SeaBattleGameStateRunner& SeaBattleGameInstance::runner(SeaBattleGameState state) const {
    // A value outside the states (from bad data) gets the loading runner.
    const auto index = static_cast<std::size_t>(state);
    return *runners_[index < runners_.size() ? index : 0];
}

void SeaBattleGameInstance::applySerializedState(const SeaBattleGameSerialized& snapshot) {
    if (auto problem = snapshot.inconsistency()) {
        logGameError("Refused a snapshot that is no match: " + *problem);
        return;
    }
    current_->exit();
    data_->match = snapshot;
    services_->animator.cancelAll();
    // A restored finished match keeps its win page up; any other state closes the pages.
    if (state() != SeaBattleGameState::gameOver || !services_->ui->isShowingWinScreen())
        services_->ui->closePages();
    deps_.table->showMatch(data_->match);
    makeAvatars();
    for (auto& [seat, avatar] : data_->local.botVisuals)
        avatar.applyState(data_->match.stateSerialized);
    // A match joined or resumed past its opening hears the music of where it stands.
    const auto now = state();
    playMusic(now == SeaBattleGameState::fightIntro || now == SeaBattleGameState::fighting
                  ? SeaBattleMusic::duringMatch
                  : SeaBattleMusic::main);
    current_ = &runner(now);
    enterCurrent(SeaBattleStateEntry::restored);
}

void SeaBattleGameInstance::switchTo(SeaBattleGameState next) {
    current_->exit();
    current_ = &runner(next);
    current_->resetNetworkedData();
    enterCurrent(SeaBattleStateEntry::switched);
    debugPrintSerialisedState(data_->match);
}

void SeaBattleGameInstance::debugPrintSerialisedState(const SeaBattleGameSerialized& state) {
    std::string failure;
    logGameMessageLazily([&state, &failure] {
        try {
            return "Serialized state: " + host::encodeJson(state);
        } catch (const std::exception& error) {
            failure = error.what();
            return std::string("Serialized state: not written");
        }
    });
    // A debug line never ends a match: the failure is told as an error and the match goes on.
    if (!failure.empty())
        logGameError("Failed to create json data from sea battle state: " + failure);
}

void SeaBattleGameInstance::enterCurrent(SeaBattleStateEntry entry) {
    const bool restored = entry == SeaBattleStateEntry::restored;
    ++data_->local.changes;
    logGameMessage(std::string("enter ") + std::string(caseName(state())) + (restored ? " (restored)" : ""));
    // The placement buttons follow every state: they show only while the local player places.
    placingShips_->refreshPlacementControls();
    deps_.table->frameCamera(state());
    if (!restored) {
        for (auto& [seat, avatar] : data_->local.botVisuals)
            avatar.setMode(current_->botVisualsMode());
    }
    current_->enter(entry);
}

void SeaBattleGameInstance::tick(double deltaTime) {
    if (!std::isfinite(deltaTime) || deltaTime < 0.0)
        deltaTime = 0.0;
    if (dumpStateRequested.exchange(false)) {
        logGameMessage("Dumping state");
        debugPrintSerialisedState(serializedState());
    }
    animationTime_ += deltaTime;
    if (pendingMusic_ && deps_.playMusic)
        deps_.playMusic(*pendingMusic_);
    pendingMusic_.reset();
    services_->animator.update(animationTime_);
    deps_.table->tick(deltaTime);
    const auto next = current_->update(deltaTime);
    if (next != current_->state())
        switchTo(next);
    tickAvatars(deltaTime);
}

host::FrameDue SeaBattleGameInstance::secondsUntilDue() const {
    host::FrameDue due = host::dueWhile(pendingMusic_.has_value() || !services_->animator.isIdle());
    due = host::earliestDue(due, current_->secondsUntilDue());
    for (const auto& [seat, avatar] : data_->local.botVisuals)
        due = host::earliestDue(due, avatar.secondsUntilDue());
    return host::earliestDue(due, deps_.table->secondsUntilDue());
}

// MARK: - Executed updates

void SeaBattleGameInstance::applyAndShowShip(const Update& update, std::int64_t seat,
                                             SeaBattleShipType type) {
    const auto outcome = SeaBattleMatchReferee::applyExecuted(data_->match, update);
    ++data_->local.changes;
    const auto& slots = data_->playerSlots();
    if (outcome.followUpRequest) {
        // The placement does not fit this board: only the device that holds the seat asks to
        // take the ship off again; a bot seat tries anew.
        if (slots.isLocalPlayerSlot(seat))
            deps_.networkSender.send(*outcome.followUpRequest);
        deps_.table->moveShip(seat, type, data_->shipPose(seat, type), slots.isLocalPlayerSlot(seat));
    } else if (outcome.applied) {
        deps_.table->moveShip(seat, type, data_->shipPose(seat, type), false);
    } else {
        return;
    }
    placingShips_->refreshPlacementControls();
}

void SeaBattleGameInstance::didReceivePlaceShip(std::int64_t seat, SeaBattleShipType type,
                                                SeaBattleOrientation orientation, GridPosition position) {
    applyAndShowShip(Update{Update::placeShip{currentStartTime(), seat, type, {position, orientation}}}, seat,
                     type);
}

void SeaBattleGameInstance::didReceiveRemoveShip(std::int64_t seat, SeaBattleShipType type) {
    applyAndShowShip(Update{Update::removeShip{currentStartTime(), seat, type}}, seat, type);
}

void SeaBattleGameInstance::didReceiveShipsLockState(std::int64_t seat, bool locked) {
    const auto outcome = SeaBattleMatchReferee::applyExecuted(
        data_->match, Update{Update::setBoardShipsLockState{currentStartTime(), seat, locked}});
    if (!outcome.applied)
        return;
    ++data_->local.changes;
    if (localSeat() == seat)
        placingShips_->lockAnswered();
    if (auto* avatar = data_->botVisuals(seat))
        avatar->setShipsLocked(locked);
    placingShips_->refreshPlacementControls();
    current_->refreshHint();
    if (locked && state() == SeaBattleGameState::placingShips) {
        data_->playerSlots().endTurn(seat);
        services_->save();
    }
}

void SeaBattleGameInstance::didReceiveAttackPosition(std::int64_t attacker, std::int64_t target,
                                                     GridPosition position) {
    // A device still in an earlier state (its intro ran slower) catches up: the boards say the
    // fight has begun, since the attack passed their check.
    if (state() == SeaBattleGameState::placingShips &&
        SeaBattleMatchReferee::isPlacementComplete(data_->gameDataNetworked()))
        switchTo(SeaBattleGameState::fightIntro);
    if (state() == SeaBattleGameState::fightIntro)
        switchTo(SeaBattleGameState::fighting);
    const auto outcome = SeaBattleMatchReferee::applyExecuted(
        data_->match, Update{Update::attackPosition{currentStartTime(), attacker, target, position}});
    if (!outcome.applied)
        return;
    ++data_->local.changes;
    data_->playerSlots().endTurn(attacker);
    services_->save();
    deps_.table->setAttackEnabled(false);
    deps_.table->hideHint();
    if (state() != SeaBattleGameState::fighting)
        return; // no turn runs here (a state after the fight): nothing flies
    fighting_->launchMissile(attacker, target, position);
}

// MARK: - Seats, bots

void SeaBattleGameInstance::makeAvatars() {
    auto& avatars = data_->local.botVisuals;
    const auto seats = data_->gameDataNetworked().seatCount;
    if (static_cast<std::int64_t>(avatars.size()) == seats)
        return;
    avatars.clear();
    for (std::int64_t seat = 0; seat < seats; ++seat) {
        // A presentation given with the dependencies, else the one that shows nothing.
        const auto given = deps_.botPresentations.find(seat);
        avatars.emplace(seat, SeaBattleBotVisuals(seat, given == deps_.botPresentations.end()
                                                            ? std::make_shared<NoOpSeaBattleBotPresentation>()
                                                            : given->second));
        avatars.at(seat).presentation()->setActive(data_->playerSlots().isAiSlot(seat));
    }
}

void SeaBattleGameInstance::tickAvatars(double deltaTime) {
    for (auto& [seat, avatar] : data_->local.botVisuals) {
        if (avatar.data().mode == SeaBattleBotVisuals::Mode::placingShips)
            avatar.updatePlacingShipsBrain(deltaTime);
        else if (avatar.data().mode == SeaBattleBotVisuals::Mode::fighting)
            avatar.updateFightingBrain(deltaTime);
        avatar.presentation()->tick(deltaTime);
        // A human seat's brain stays ready and is never reset: nothing is asked for it.
        if (!avatar.isReady() || !data_->playerSlots().isAiSlot(seat))
            continue;
        // Asked after every reset: a request the bot has nothing to do for yields a pass. The
        // bot gets the match as it is now, by value: it computes on a worker thread.
        data_->playerSlots().executeBotTurn(seat, SeaBattleCreateSessionMessageData{data_->match});
        avatar.resetBrain();
    }
}

void SeaBattleGameInstance::playMusic(SeaBattleMusic music) {
    // Started with the next frame: the session starts its own music once the instance is made,
    // and a match restored while it is made must not be drowned out by it.
    pendingMusic_ = music;
}

void SeaBattleGameInstance::playerSlotsChanged(const Slots& slots) {
    data_->local.playerSlots = slots;
    const std::int64_t near = localSeat().value_or(0);
    deps_.table->setSeats(near, SeaBattleMatchReferee::targetOf(data_->gameDataNetworked(), near));
    deps_.table->recordSeats(data_->local);
    deps_.table->setSpectating(data_->isSpectating());
    deps_.table->setOccupants(slots.occupant(near), slots.occupant(1 - near));
    deps_.table->showMatch(data_->match);
    for (auto& [seat, avatar] : data_->local.botVisuals)
        avatar.presentation()->setActive(slots.isAiSlot(seat));
    placingShips_->refreshPlacementControls();
    current_->playerSlotsChanged();
    current_->refreshHint();
}

// MARK: - Contract

void SeaBattleGameInstance::handleInGameUIEvent(SeaBattleInGameEvent event) {
    switch (event) {
    case SeaBattleInGameEvent::showStatistics:
        deps_.pages->showStatistics();
        break;
    }
}

void SeaBattleGameInstance::tearDown() {
    current_->exit();
    services_->animator.cancelAll();
    deps_.table->tearDown();
}

} // namespace seabattle
