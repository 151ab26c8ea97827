/*
 * Runs one match on this device, from loading to the win page. Presses of the local player become
 * requests to the network sender and bots are asked through the player slots; the boards change
 * when an executed update comes back or a snapshot replaces the match. tick moves the state
 * machine on, and enterState brings table, avatars, music and saving in line with each state
 * entered. An attack stays in the air until the animator calls missileLanded, which settles the
 * turn or ends the match. changes_ counts the steps of the match, so that a bot is not asked twice
 * for the same one.
 */
#include "games/seabattle/session/SeaBattleGame.hpp"

#include "games/seabattle/rules/SeaBattleBotLogic.hpp"
#include "games/seabattle/rules/SeaBattleLog.hpp"

#include "platform/animation/MetaRigs.hpp"

#include <algorithm>
#include <cmath>

namespace seabattle {

namespace {

using Update = SeaBattleStateUpdateMessageData;
using Serialized = SeaBattleGameStateSerialized;

platform::QFString text(const char* key) { return platform::QFString::localized(key); }

} // namespace

// A match without a winner, or one won by a seat that is not local, counts as lost. A device that
// only watches therefore gets lose as well.
platform::Analytics::Result matchResultForLocalPlayer(const SeaBattleGameDataNetworked& data,
                                                      const platform::GamePlayerSlots<SeaBattle>& slots) {
    const auto winner = SeaBattleMatchReferee::winningSeat(data);
    return winner && slots.isLocalPlayerSlot(*winner) ? platform::Analytics::Result::win
                                                      : platform::Analytics::Result::lose;
}

SeaBattleGame::SeaBattleGame(Dependencies dependencies) : deps_(std::move(dependencies)) {}

std::shared_ptr<SeaBattleGame> SeaBattleGame::create(Dependencies dependencies,
                                                     const SeaBattleCreateSessionMessageData& creationData) {
    std::shared_ptr<SeaBattleGame> instance(new SeaBattleGame(std::move(dependencies)));
    // A new match comes first: localSeat and targetOf read the seats from it, and it is what
    // remains when the snapshot is refused.
    instance->match_ = SeaBattle::newGameCreationData(instance->deps_.configuration).currentState;
    instance->deps_.table->setListener(instance);
    // A device without a seat looks from seat 0.
    const std::int64_t near = instance->localSeat().value_or(0);
    instance->deps_.table->setSeats(near, SeaBattleMatchReferee::targetOf(instance->match_.gameDataNetworked, near));
    instance->deps_.table->setSpectating(!instance->localSeat());
    // The far seat is 1 - near, which holds for two seats: 0 gives 1 and 1 gives 0.
    instance->deps_.table->setOccupants(instance->deps_.playerSlots.occupant(near),
                                        instance->deps_.playerSlots.occupant(1 - near));
    if (instance->deps_.gameSaveService)
        instance->deps_.gameSaveService->setInstance(instance);
    instance->makeAvatars();
    // Checked here although applySerializedState checks too: that method leaves a refused match as
    // it stands, while this branch shows the new match and enters its first state.
    if (auto problem = creationData.currentState.inconsistency()) {
        logGameError("Refused to start from a snapshot that is no match: " + *problem + "; a new match begins");
        instance->deps_.table->showMatch(instance->match_);
        instance->enterState(false);
        return instance;
    }
    instance->applySerializedState(creationData.currentState);
    return instance;
}

// MARK: - States

void SeaBattleGame::applySerializedState(const SeaBattleGameSerialized& snapshot) {
    // Refused before anything is changed, so the running match goes on untouched.
    if (auto problem = snapshot.inconsistency()) {
        logGameError("Refused a snapshot that is no match: " + *problem);
        return;
    }
    match_ = snapshot;
    // The time comes from outside and is brought into the range the tick keeps. A finished match
    // past the delay gets its win page at once.
    if (auto* over = std::get_if<Serialized::gameOver>(&match_.stateSerialized.value))
        gameOverElapsed_ = std::clamp(over->_0.time, 0.0, maximumGameOverSeconds);
    // Flight, requests and pages belong to the match just replaced. A landing still queued from it
    // would otherwise act on the new one.
    animator_.cancelAll();
    missileFlying_ = false;
    winPageDue_ = false;
    attackRequested_ = false;
    lockRequested_ = false;
    // Cleared before enterState, which may land a missile of the snapshot: the avatars must not
    // react to a shot of the old match.
    shotInFlight_.reset();
    introStartedAt_.reset();
    deps_.pages->close();
    deps_.table->showMatch(match_);
    makeAvatars();
    // Gives every avatar its mode and role, which enterState leaves out for a restored match.
    for (auto& [seat, avatar] : avatars_)
        avatar.applyState(match_.stateSerialized);
    // A match joined or resumed past its opening hears the music of where it stands.
    const auto now = state();
    playMusic(now == SeaBattleGameState::fightIntro || now == SeaBattleGameState::fighting ? SeaBattleMusic::duringMatch
                                                                                          : SeaBattleMusic::main);
    enterState(true);
}

// For the steps the game takes by itself. Where the referee has already changed match_, the
// callers go straight to enterState(false).
void SeaBattleGame::switchTo(Serialized next) {
    match_.stateSerialized = std::move(next);
    enterState(false);
}

// Expects match_ to hold the new state already. With restored set, it leaves out what belongs to a
// live change: the avatars' modes, music, lowering the fleets and reporting the end. Both ways
// count as a change, so bots may be asked again.
void SeaBattleGame::enterState(bool restored) {
    ++changes_;
    logGameMessage(std::string("enter ") + std::string(caseName(state())) + (restored ? " (restored)" : ""));
    refreshPlacementControls();
    deps_.table->frameCamera(state());
    if (!restored) {
        for (auto& [seat, avatar] : avatars_)
            avatar.setMode(SeaBattleBotVisuals::modeOf(state()));
    }
    switch (state()) {
    case SeaBattleGameState::loading:
        break;
    case SeaBattleGameState::intro:
        // The opening plays anew from its first step, from the intro's next frame on.
        introStartedAt_.reset();
        deps_.table->showIntro(0.0, introSeconds);
        if (!restored)
            playMusic(SeaBattleMusic::main);
        break;
    case SeaBattleGameState::placingShips:
        break;
    case SeaBattleGameState::fightIntro:
        // The time spent in this state is not read from the snapshot: a restored fight intro waits
        // its full length again.
        fightIntroElapsed_ = 0.0;
        if (!restored) {
            playMusic(SeaBattleMusic::duringMatch);
            deps_.table->lowerFleets(fightIntroSeconds);
        }
        save();
        break;
    case SeaBattleGameState::fighting:
        // A snapshot taken while a missile flew holds the attack already: it has landed.
        if (restored && match_.stateSerialized.fightingData()->isCeasefire) {
            // missileLanded refreshes turn and hint itself and may enter gameOver from in here, so
            // nothing may follow it.
            missileLanded();
            return;
        }
        if (!restored)
            beginAvatarsTurn();
        refreshTurn();
        break;
    case SeaBattleGameState::gameOver:
        // The win page takes over; no hint of the fight is left.
        finishMatch(restored);
        return;
    }
    refreshHint();
}

void SeaBattleGame::tick(double deltaTime) {
    // A NaN would stay in every clock it is added to, and a negative step would turn them back.
    // Both count as a frame without time.
    if (!std::isfinite(deltaTime) || deltaTime < 0.0)
        deltaTime = 0.0;
    animationTime_ += deltaTime;
    // Taken before the rest of the frame: music chosen further down, by a landing or a new state,
    // waits for the next tick. Without a player the request is dropped.
    if (pendingMusic_ && deps_.playMusic)
        deps_.playMusic(*pendingMusic_);
    pendingMusic_.reset();
    // May land the missile and change the state, so the switch below already works on the result.
    animator_.update(animationTime_);
    deps_.table->tick(deltaTime);
    switch (state()) {
    // Loading lasts until the first tick.
    case SeaBattleGameState::loading:
        switchTo({Serialized::intro{}});
        break;
    case SeaBattleGameState::intro: {
        auto& intro = std::get<Serialized::intro>(match_.stateSerialized.value)._0;
        intro.accumulatedTime += deltaTime;
        // The end is measured from the first frame seen here, not from zero. If a snapshot brings
        // 7.0 s and the first frame takes 0.5 s, the start is 7.5 and the intro ends at 7.5 plus
        // introSeconds.
        if (!introStartedAt_)
            introStartedAt_ = intro.accumulatedTime;
        if (intro.accumulatedTime >= *introStartedAt_ + introSeconds)
            intro.isDone = true;
        // switchTo replaces the value that intro refers to, so intro must not be read after it.
        if (intro.isDone)
            switchTo({Serialized::placingShips{}});
        break;
    }
    case SeaBattleGameState::placingShips:
        // Asked every frame; the referee changes the state in match_ itself when it agrees.
        if (SeaBattleMatchReferee::finishPlacing(match_))
            enterState(false);
        break;
    case SeaBattleGameState::fightIntro:
        fightIntroElapsed_ += deltaTime;
        // If the referee does not agree yet, the elapsed time stays and the question comes again
        // next frame.
        if (fightIntroElapsed_ >= fightIntroSeconds && SeaBattleMatchReferee::beginFight(match_))
            enterState(false);
        break;
    case SeaBattleGameState::fighting:
        break;
    case SeaBattleGameState::gameOver:
        // The time since the end stays on this device: every device's snapshot of a finished
        // match is the same.
        gameOverElapsed_ = std::min(gameOverElapsed_ + deltaTime, maximumGameOverSeconds);
        showWinPageWhenDue();
        break;
    }
    // Last, so that a bot is asked about the state this frame has reached.
    tickAvatars(deltaTime);
}

// Ends the flight. The animator calls it when the missile is down, and enterState calls it for a
// restored match whose attack is still unsettled.
void SeaBattleGame::missileLanded() {
    missileFlying_ = false;
    // Nothing to land: turn, hint and the change count stay as they are.
    if (!SeaBattleMatchReferee::landMissile(match_))
        return;
    ++changes_;
    // Empty after a restore, since this device did not launch the shot; the avatars then show no
    // reaction.
    if (shotInFlight_)
        reactToLanding(*shotInFlight_);
    shotInFlight_.reset();
    // The landing is the same step on every device: the attacks on the boards decide it.
    if (state() == SeaBattleGameState::gameOver) {
        // Entered as a live change even if a restored attack led here: that snapshot was not
        // finished, so the end is reported now.
        enterState(false);
        return;
    }
    // Must be cleared before refreshTurn, which keeps the attack disabled while a request is open.
    attackRequested_ = false;
    beginAvatarsTurn();
    refreshTurn();
    refreshHint();
}

void SeaBattleGame::finishMatch(bool restored) {
    deps_.table->setAttackEnabled(false);
    deps_.table->setAttackingSeat(std::nullopt);
    deps_.table->hideHint();
    // Reported once, on the live end of the fight: a restored or joined finished match is shown
    // only, so its statistics and analytics are not counted twice.
    if (!restored) {
        playMusic(SeaBattleMusic::main);
        if (deps_.gameSaveService)
            deps_.gameSaveService->finish();
        if (deps_.trackMatchEnd)
            deps_.trackMatchEnd(matchResultForLocalPlayer(match_.gameDataNetworked, deps_.playerSlots));
    }
    winPageDue_ = true;
    // Asked at once as well as in every tick, for a restored match whose delay is already over.
    showWinPageWhenDue();
}

void SeaBattleGame::showWinPageWhenDue() {
    // The last impact and the sinking play out first; the page follows a few seconds later.
    if (!winPageDue_ || gameOverElapsed_ < winPageDelaySeconds)
        return;
    // Cleared first, so the page is opened once for each end of a match.
    winPageDue_ = false;
    std::vector<platform::PlayerSlotOccupant> players;
    for (std::int64_t seat = 0; seat < match_.gameDataNetworked.seatCount; ++seat)
        players.push_back(deps_.playerSlots.occupant(seat));
    deps_.pages->showWin(players, statistics());
}

// MARK: - Executed updates

void SeaBattleGame::applyAndShowShip(const Update& update, std::int64_t seat, SeaBattleShipType type) {
    // Three ways out: a follow-up request means the placement did not fit and the ship is shown
    // where the board has it; applied means it moves to its new place; otherwise the view stays as
    // it is.
    const auto outcome = SeaBattleMatchReferee::applyExecuted(match_, update);
    // Counted even if nothing was applied. A bot whose placement was refused would otherwise not
    // be asked again.
    ++changes_;
    if (outcome.followUpRequest) {
        // The placement does not fit this board: only the device that holds the seat asks to
        // take the ship off again; a bot seat tries anew.
        if (deps_.playerSlots.isLocalPlayerSlot(seat))
            deps_.networkSender.send(*outcome.followUpRequest);
        deps_.table->moveShip(seat, type, shipPose(seat, type), deps_.playerSlots.isLocalPlayerSlot(seat));
    } else if (outcome.applied) {
        deps_.table->moveShip(seat, type, shipPose(seat, type), false);
    } else {
        return;
    }
    refreshPlacementControls();
}

void SeaBattleGame::didReceivePlaceShip(std::int64_t seat, SeaBattleShipType type, SeaBattleOrientation orientation,
                                        GridPosition position) {
    applyAndShowShip(Update{Update::placeShip{currentStartTime(), seat, type, {position, orientation}}}, seat, type);
}

void SeaBattleGame::didReceiveRemoveShip(std::int64_t seat, SeaBattleShipType type) {
    applyAndShowShip(Update{Update::removeShip{currentStartTime(), seat, type}}, seat, type);
}

void SeaBattleGame::didReceiveShipsLockState(std::int64_t seat, bool locked) {
    const auto outcome = SeaBattleMatchReferee::applyExecuted(
        match_, Update{Update::setBoardShipsLockState{currentStartTime(), seat, locked}});
    if (!outcome.applied)
        return;
    ++changes_;
    // Only the own seat's answer closes the open request; the other player's lock leaves it open.
    // For a watcher the empty seat equals no seat.
    if (localSeat() == seat)
        lockRequested_ = false;
    if (auto avatar = avatars_.find(seat); avatar != avatars_.end())
        avatar->second.setShipsLocked(locked);
    refreshPlacementControls();
    refreshHint();
    // Releasing a fleet neither ends a turn nor saves.
    if (locked && state() == SeaBattleGameState::placingShips) {
        deps_.playerSlots.endTurn(seat);
        save();
    }
}

void SeaBattleGame::didReceiveAttackPosition(std::int64_t attacker, std::int64_t target, GridPosition position) {
    // A device still in an earlier state (its intro ran slower) catches up: the boards say the
    // fight has begun, since the attack passed their check.
    if (state() == SeaBattleGameState::placingShips && SeaBattleMatchReferee::finishPlacing(match_))
        enterState(false);
    // Follows directly on the check above, so a device still placing goes through both states in
    // one call, without waiting for fightIntroSeconds.
    if (state() == SeaBattleGameState::fightIntro && SeaBattleMatchReferee::beginFight(match_))
        enterState(false);
    const auto outcome = SeaBattleMatchReferee::applyExecuted(
        match_, Update{Update::attackPosition{currentStartTime(), attacker, target, position}});
    if (!outcome.applied)
        return;
    ++changes_;
    deps_.playerSlots.endTurn(attacker);
    save();
    // Read after the attack was applied, so a shot that takes a ship's last cell already counts as
    // sunk.
    const auto& board = match_.gameDataNetworked.board(target);
    SeaBattleShotOutcome shot = SeaBattleShotOutcome::miss;
    if (board.hasShip(position))
        shot = board.isShipSunk(position) ? SeaBattleShotOutcome::sunk : SeaBattleShotOutcome::hit;
    deps_.table->setAttackEnabled(false);
    deps_.table->hideHint();
    if (state() != SeaBattleGameState::fighting)
        return; // no turn runs here (a state after the fight): nothing flies
    // Both sides hold their breath while the missile flies.
    for (const auto& [seat, emotion] : {std::pair{attacker, SeaBattleBotEmotion::neutral},
                                        std::pair{target, SeaBattleBotEmotion::nervous}}) {
        if (auto avatar = avatars_.find(seat); avatar != avatars_.end()) {
            // Far longer than a frame or a turn's pause: the brains must not reach their next
            // emotion, or the attacker its next move, before the landing shortens this to 1.0.
            avatar->second.setBrainCoolDown(600.0);
            avatar->second.showEmotion(emotion);
        }
    }
    // The outcome is kept for the avatars' reaction; they show nothing of it until the landing.
    shotInFlight_ = Shot{attacker, target, shot};
    // Blocks further attacks, of the local player in mayAttack and of a bot in botHasAMove.
    missileFlying_ = true;
    deps_.table->launchMissile(attacker, target, position, shot, match_, animator_);
    // The queued call holds the game weakly: a game that is gone by then is not landed on, and the
    // queue does not keep it alive.
    std::weak_ptr<SeaBattleGame> weak = weak_from_this();
    // Queued after the table was given the animator, so the landing stands behind what the table
    // has put there.
    animator_.enqueue(platform::MetaRigList{platform::metaCall([weak] {
        if (auto self = weak.lock())
            self->missileLanded();
    })});
}

// MARK: - Seats, bots, hints

std::optional<std::int64_t> SeaBattleGame::localSeat() const {
    // The lowest local seat wins: if both seats are played on this device, it is 0.
    for (std::int64_t seat = 0; seat < match_.gameDataNetworked.seatCount; ++seat) {
        if (deps_.playerSlots.isLocalPlayerSlot(seat))
            return seat;
    }
    return std::nullopt;
}

const SeaBattleGameBoardNetworked* SeaBattleGame::localBoard() const {
    const auto seat = localSeat();
    return seat ? match_.gameDataNetworked.boardForSeat(*seat) : nullptr;
}

std::optional<SeaBattlePose> SeaBattleGame::shipPose(std::int64_t seat, SeaBattleShipType type) const {
    const auto* board = match_.gameDataNetworked.boardForSeat(seat);
    // Also keeps at() below from throwing for a ship that is not on the board.
    if (!board || !board->hasShip(type))
        return std::nullopt;
    return board->ships.at(type).pose;
}

SeaBattleGameStatistics SeaBattleGame::statistics() const {
    return SeaBattleGameStatistics(match_.gameDataNetworked.boards, match_.gameDataNetworked.seatCount);
}

// Tells whether a request makes sense now: while placing, an unlocked fleet; in the fight, the
// attacker's turn with no attack still unsettled.
bool SeaBattleGame::botHasAMove(std::int64_t seat) const {
    if (!deps_.playerSlots.isAiSlot(seat))
        return false;
    if (state() == SeaBattleGameState::placingShips) {
        const auto* board = match_.gameDataNetworked.boardForSeat(seat);
        return board && !board->shipsLocked;
    }
    if (state() == SeaBattleGameState::fighting) {
        const auto* turn = match_.stateSerialized.fightingData();
        return !turn->isCeasefire && turn->attackingSeat == seat && !missileFlying_;
    }
    return false;
}

void SeaBattleGame::makeAvatars() {
    const auto seats = match_.gameDataNetworked.seatCount;
    // Avatars are kept over a restore with the same number of seats; their state is then set by
    // applyState.
    if (static_cast<std::int64_t>(avatars_.size()) == seats)
        return;
    avatars_.clear();
    for (std::int64_t seat = 0; seat < seats; ++seat) {
        // A presentation given with the dependencies, else the table's own.
        const auto given = deps_.botPresentations.find(seat);
        avatars_.emplace(seat, SeaBattleBotVisuals(seat, given == deps_.botPresentations.end()
                                                             ? deps_.table->botPresentation(seat)
                                                             : given->second));
        // The avatar replaces a null presentation with a no-op, so this can be called for every
        // seat.
        avatars_.at(seat).presentation()->setActive(deps_.playerSlots.isAiSlot(seat));
    }
}

void SeaBattleGame::tickAvatars(double deltaTime) {
    for (auto& [seat, avatar] : avatars_) {
        // Goes by the avatar's mode, not the state of the match: a seat that has locked its fleet
        // is waiting, and its brain stands still.
        if (avatar.data().mode == SeaBattleBotVisuals::Mode::placingShips)
            avatar.updatePlacingShipsBrain(deltaTime);
        else if (avatar.data().mode == SeaBattleBotVisuals::Mode::fighting)
            avatar.updateFightingBrain(deltaTime);
        avatar.presentation()->tick(deltaTime);
        // A human seat's brain stays ready and is never reset: nothing is asked for it.
        if (!avatar.isReady() || !deps_.playerSlots.isAiSlot(seat))
            continue;
        // A bot is asked once per change of the match: asking again before its last move was
        // carried out would only repeat that move.
        const auto asked = botAskedAt_.find(seat);
        // If the bot was asked at change 12, a ready brain asks again once changes_ is 13 or more.
        if (botHasAMove(seat) && (asked == botAskedAt_.end() || asked->second != changes_)) {
            // Noted before the call, so that a move carried out inside it would count as a newer
            // change.
            botAskedAt_[seat] = changes_;
            // The bot gets its own copy of the match: it computes on a worker thread.
            deps_.playerSlots.executeBotTurn(seat, SeaBattleCreateSessionMessageData{match_});
        }
        // Restarts the count-down even if nothing was asked, so the bot comes back to the question
        // later.
        avatar.resetBrain();
    }
}

void SeaBattleGame::beginAvatarsTurn() {
    const auto* turn = match_.stateSerialized.fightingData();
    if (!turn)
        return;
    // Every avatar is told, so each takes its new role as attacker, target or spectator.
    for (auto& [seat, avatar] : avatars_)
        avatar.beginFightingTurn(turn->attackingSeat, turn->targetSeat);
}

void SeaBattleGame::reactToLanding(const Shot& shot) {
    // A sunk ship sets neither feeling: both avatars keep the emotion they took at the launch
    // until their cool-down ends.
    const auto [attacker, target, outcome] = shot;
    std::optional<SeaBattleBotEmotion> attackerFeels, targetFeels;
    if (outcome == SeaBattleShotOutcome::miss) {
        attackerFeels = SeaBattleBotEmotion::angry;
        targetFeels = SeaBattleBotEmotion::happy;
    } else if (outcome == SeaBattleShotOutcome::hit) {
        attackerFeels = SeaBattleBotEmotion::celebrate;
        targetFeels = SeaBattleBotEmotion::sad;
    }
    for (const auto& [seat, feels] : {std::pair{attacker, attackerFeels}, std::pair{target, targetFeels}}) {
        auto avatar = avatars_.find(seat);
        if (avatar == avatars_.end())
            continue;
        // Ends the long hold of the flight. The reaction stays for about a second, then a running
        // turn shows the emotion of the role.
        avatar->second.setBrainCoolDown(1.0);
        if (feels)
            avatar->second.showEmotion(*feels);
    }
}

void SeaBattleGame::playMusic(SeaBattleMusic music) {
    // Started with the next frame: the session starts its own music once the instance is made,
    // and a match restored while it is made must not be drowned out by it.
    pendingMusic_ = music;
}

bool SeaBattleGame::isPlacingLocally() const {
    const auto* board = localBoard();
    return state() == SeaBattleGameState::placingShips && board && !board->shipsLocked;
}

void SeaBattleGame::refreshPlacementControls() {
    const auto* board = localBoard();
    // placing implies a board, so the tests of board below are reached only when it exists.
    const bool placing = isPlacingLocally() && !lockRequested_;
    // With ships missing the arguments are true, false, true; with the fleet complete true, true,
    // false; once locked or requested, three times false.
    deps_.table->setPlacementControls(placing, placing && board->hasAllShips(), placing && !board->hasAllShips());
    // A device that only watches sees the near seat's player drag its ships until they are locked.
    const auto* watched = localSeat() ? nullptr : match_.gameDataNetworked.boardForSeat(0);
    deps_.table->setFollowsRemoteDrags(state() == SeaBattleGameState::placingShips && watched && !watched->shipsLocked);
}

void SeaBattleGame::refreshTurn() {
    const auto* turn = match_.stateSerialized.fightingData();
    if (!turn)
        return;
    // Goes over every seat, so the last attacker's turn is closed too. During a ceasefire no seat
    // has a turn.
    for (std::int64_t seat = 0; seat < match_.gameDataNetworked.seatCount; ++seat) {
        if (seat == turn->attackingSeat && !turn->isCeasefire)
            deps_.playerSlots.startTurn(seat);
        else
            deps_.playerSlots.endTurn(seat);
    }
    const auto local = localSeat();
    deps_.table->setAttackEnabled(local && !turn->isCeasefire && turn->attackingSeat == *local && !attackRequested_);
    // The attacker's silo opens at the start of its turn; the launch closes it.
    if (!turn->isCeasefire)
        deps_.table->setAttackingSeat(turn->attackingSeat);
}

void SeaBattleGame::refreshHint() {
    if (state() == SeaBattleGameState::gameOver)
        return; // the win page shows the end
    const auto local = localSeat();
    // Staying null means no hint, as when both fleets are locked or a missile is in the air.
    const char* key = nullptr;
    if (state() == SeaBattleGameState::placingShips && local) {
        const auto* board = localBoard();
        if (!board->shipsLocked)
            key = "SeaBattle.Hint.PlaceShips";
        else if (!SeaBattleMatchReferee::isPlacementComplete(match_.gameDataNetworked))
            key = "SeaBattle.Hint.WaitingForOtherPlayer";
    } else if (state() == SeaBattleGameState::fighting) {
        const auto* turn = match_.stateSerialized.fightingData();
        // A watcher reads that it is the other's turn, whoever attacks.
        if (!turn->isCeasefire)
            key = local && turn->attackingSeat == *local ? "SeaBattle.Hint.FireMissile" : "Turn.TheirTurn";
    }
    if (!key) {
        deps_.table->hideHint();
        return;
    }
    deps_.table->setHintMessage(text(key));
    deps_.table->showHint();
}

void SeaBattleGame::playerSlotsChanged(const Slots& slots) {
    // Set before anything else, because localSeat and the refreshes below read the slots from
    // here.
    deps_.playerSlots = slots;
    // A seat that changed hands is asked anew; a bot still thinking keeps its task.
    for (auto it = botAskedAt_.begin(); it != botAskedAt_.end();)
        it = slots.isAiSlot(it->first) ? std::next(it) : botAskedAt_.erase(it);
    const std::int64_t near = localSeat().value_or(0);
    deps_.table->setSeats(near, SeaBattleMatchReferee::targetOf(match_.gameDataNetworked, near));
    deps_.table->setSpectating(!localSeat());
    deps_.table->setOccupants(slots.occupant(near), slots.occupant(1 - near));
    // Drawn again after the seats were set, since the near side may now belong to another seat.
    deps_.table->showMatch(match_);
    for (auto& [seat, avatar] : avatars_)
        avatar.presentation()->setActive(slots.isAiSlot(seat));
    refreshPlacementControls();
    refreshTurn();
    refreshHint();
}

// MARK: - The local player's hands

bool SeaBattleGame::mayMoveShips() const { return isPlacingLocally() && !lockRequested_; }

bool SeaBattleGame::fitsOwnBoard(SeaBattleShipType type, const SeaBattlePose& pose) const {
    const auto* board = localBoard();
    return board && board->canPlaceShip(type, pose, type);
}

// A drop without a pose means the ship was left off the board and is to be taken away.
void SeaBattleGame::shipDropped(SeaBattleShipType type, std::optional<SeaBattlePose> pose) {
    const auto seat = localSeat();
    if (!seat)
        return;
    const auto lastKnown = shipPose(*seat, type);
    // Leaving a ship off the board is sent only if it was on it. Dropping it where it already
    // stands sends nothing, yet does not count as refused.
    const bool sends = mayMoveShips() && (pose ? fitsOwnBoard(type, *pose) : lastKnown.has_value());
    if (sends && pose && pose != lastKnown)
        deps_.networkSender.placeShip(*seat, type, *pose);
    else if (sends && !pose)
        deps_.networkSender.removeShip(*seat, type);
    // The ship goes back to where the boards have it; the executed update, when it comes,
    // moves it on. A request the arbitrator refuses so leaves nothing out of place.
    deps_.table->moveShip(*seat, type, lastKnown, !sends && pose.has_value());
}

void SeaBattleGame::shipTurned(SeaBattleShipType type) {
    const auto seat = localSeat();
    const auto pose = seat ? shipPose(*seat, type) : std::nullopt;
    if (!mayMoveShips() || !pose)
        return;
    // Keeps the position and tries the other orientations, nearest turn first. The count starts at
    // 1 because the present one needs no try.
    SeaBattlePose turned = *pose;
    for (std::size_t i = 1; i < allOrientations.size(); ++i) {
        turned.orientation = nextOrientation(turned.orientation);
        if (fitsOwnBoard(type, turned)) {
            deps_.networkSender.placeShip(*seat, type, turned);
            return;
        }
    }
    // No other orientation fits: the ship is shown in its old place.
    deps_.table->moveShip(*seat, type, pose, true);
}

void SeaBattleGame::randomPlacementPressed() {
    const auto seat = localSeat();
    if (!mayMoveShips() || !seat)
        return;
    // A copy to plan on. The real board changes only when the requests come back as executed
    // updates, too late for choosing the next place.
    SeaBattleGameBoardNetworked empty = *localBoard();
    // Every ship comes off first, so no new place is refused for an old one.
    for (const auto& [type, ship] : empty.ships)
        deps_.networkSender.removeShip(*seat, type);
    // Cleared after the loop above, which needs the ships to know what to remove.
    empty.ships.clear();
    SeaBattleBotRandom random = SeaBattleBotRandom::system();
    while (!empty.hasAllShips()) {
        const auto ship = SeaBattleBotLogic::tryGetNextShipPlacement(*seat, empty, random);
        // No place found for the next ship: those already sent stay, and the player can add the
        // rest or press again.
        if (!ship)
            return;
        // Entered in the copy, so the next ship is planned around it and the loop comes to an end.
        empty.ships[ship->shipType] = *ship;
        deps_.networkSender.placeShip(*seat, ship->shipType, ship->pose);
    }
}

void SeaBattleGame::confirmPlacementPressed() {
    const auto seat = localSeat();
    const auto* board = localBoard();
    // mayMoveShips comes first: it is false without a local board, so board is not read then.
    if (mayMoveShips() && board->hasAllShips()) {
        // Set before sending, because the answer clears it: set afterwards, it could outlast an
        // answer that came at once.
        lockRequested_ = true;
        refreshPlacementControls();
        deps_.networkSender.setBoardShipsLockState(*seat, true);
    }
}

bool SeaBattleGame::mayAttack(const GridPosition& cell) const {
    const auto local = localSeat();
    const auto* turn = match_.stateSerialized.fightingData();
    if (!local || !turn || turn->isCeasefire || missileFlying_ || attackRequested_ || turn->attackingSeat != *local)
        return false;
    const auto* target = match_.gameDataNetworked.boardForSeat(turn->targetSeat);
    // A cell off the board or already attacked is turned down here, before any request is sent.
    return target && target->isInside(cell) && !target->isAttacked(cell);
}

void SeaBattleGame::attackPressed(const GridPosition& cell) {
    if (!mayAttack(cell))
        return;
    // Not null here, since mayAttack has found a turn.
    const auto* turn = match_.stateSerialized.fightingData();
    // Holds from the press to the landing, so a second press in between sends nothing.
    attackRequested_ = true;
    deps_.table->setAttackEnabled(false);
    deps_.networkSender.attackPosition(turn->attackingSeat, turn->targetSeat, cell);
}

// MARK: - Contract

void SeaBattleGame::handleInGameUIEvent(SeaBattleInGameEvent event) {
    switch (event) {
    case SeaBattleInGameEvent::showStatistics:
        deps_.pages->showStatistics();
        break;
    }
}

void SeaBattleGame::tearDown() {
    // Cancelled before the table goes, so that no queued landing reaches it afterwards.
    animator_.cancelAll();
    missileFlying_ = false;
    deps_.table->tearDown();
}

void SeaBattleGame::save() {
    if (deps_.gameSaveService && isPlaying())
        deps_.gameSaveService->save();
}

} // namespace seabattle
