/*
 * Plays queued dice actions one at a time against the main loop's clock and turns them into die
 * positions, lock looks, sounds and signals. Callers such as setDice and queueThrow append to
 * queued_. update moves the front entry into current_, runs startAction once, then progressAction
 * on each call until it reports completion, and finally finishAction. Flights and alignments keep
 * per-die data, keyed by network id, between those calls. The engine's dice are set at queueing
 * time, so the rules can be ahead of what the table still shows.
 */
#include "games/yacht/visuals/DiceThrowHandler.hpp"

#include "games/yacht/visuals/DiceMath.hpp"

#include "host/async/MainLoop.hpp"
#include "platform/entities/EntityAudio.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/foundation/Overloaded.hpp"
#include "platform/foundation/StopWatch.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace yacht {

namespace {

using Action = DiceActionType;

void logDice(const std::string& message) {
    platform::logMessage(message, platform::LogCategory::dice);
}

std::string describeStates(const std::vector<DiceGameStateData::DiceStateData>& states) {
    return DiceGameStateData::describeDice(states);
}

} // namespace

std::string logDescription(const DiceActionType& action) {
    // There is no catch-all lambda, so a new action type fails to compile until it gets a text
    // here. The wait text captures the outer action because the duration sits beside the variant,
    // not inside its alternatives.
    return std::visit(
        platform::overloaded{
            [](const Action::spawnDice&) -> std::string { return "Spawn Dice"; },
            [](const Action::lockDice& a) -> std::string {
                return "Lock Dice (" + describeStates(a.dice) + ")";
            },
            [](const Action::botShakeDice&) -> std::string { return "Bot Shake Dice"; },
            [](const Action::throwDice& a) -> std::string {
                return "Throw Dice (ID \"" + a.identity + "\")";
            },
            [](const Action::alignDiceToResult& a) -> std::string {
                return "Align Dice (to result: " + describeStates(a.dice) + ")";
            },
            [](const Action::alignDiceAsDisplayed&) -> std::string { return "Align Dice (as displayed)"; },
            [](const Action::attachDiceWhileChangingTurn&) -> std::string {
                return "Attach Dice While Changing Turn";
            },
            [](const Action::reportDiceResults&) -> std::string { return "Report Result"; },
            [](const Action::confirmDice& a) -> std::string {
                return "Confirm Dice (Player Slot " + std::to_string(a.playerSlot) + ")";
            },
            // Whole seconds keep their ".0" ("Wait (0.0s)"), as the other devices' logs write them.
            [&](const Action::wait&) -> std::string {
                return "Wait (" + platform::shortestDecimalText(action.duration) + "s)";
            },
        },
        action.action);
}

// Registration has to follow construction: the synchronizer is handed a shared pointer to the
// handler, and none exists while the constructor is still running.
std::shared_ptr<DiceThrowHandler> DiceThrowHandler::make(Setup setup) {
    std::shared_ptr<DiceThrowHandler> handler(new DiceThrowHandler(std::move(setup)));
    if (handler->setup_.pickupSynchronizer)
        handler->setup_.pickupSynchronizer->setListener(handler);
    return handler;
}

// The seed is read from the setup_ member, since the parameter has already been moved from. This
// relies on setup_ being declared before random_ in the class.
DiceThrowHandler::DiceThrowHandler(Setup setup) : setup_(std::move(setup)), random_(setup_.seed) {}

double DiceThrowHandler::now() const {
    return host::MainLoop::current().now();
}

void DiceThrowHandler::queueDiceAction(DiceActionType action) {
    // Logged before the push, because the move leaves the action's contents unspecified.
    logDice("QUEUED ACTION: " + logDescription(action));
    queued_.push_back(std::move(action));
}

// At most one action starts and at most one finishes per call. An action is started and progressed
// in the same call, so a wait of 0.0 s completes at once, and the next entry begins on the
// following update.
void DiceThrowHandler::update(double deltaTime) {
    if (!current_ && !queued_.empty()) {
        current_ = queued_.front();
        queued_.pop_front();
        logDice("EXECUTING ACTION: " + logDescription(*current_));
        timeWhenCurrentDiceActionStarted_ = now();
        startAction(*current_);
    }
    if (current_) {
        // A copy, because current_ is reset below while finishAction still needs the action's
        // data.
        const DiceActionType action = *current_;
        const double elapsed = std::abs(now() - timeWhenCurrentDiceActionStarted_);
        if (progressAction(action, elapsed, deltaTime)) {
            // Cleared before finishAction, so listeners to the signal sent there no longer find
            // this action running.
            current_.reset();
            finishAction(action);
            // Checked after finishAction, whose listeners may have queued more. The completion
            // signal therefore goes out when the last action ends with nothing waiting behind it.
            if (queued_.empty() && !current_)
                diceActionsCompleteSender.send();
        }
    }
    std::optional<host::Vec3> lookAt = setup_.viewerPosition ? setup_.viewerPosition() : std::nullopt;
    for (auto it = diceAnimating_.begin(); it != diceAnimating_.end();) {
        auto die = dieWithId(*it);
        // A die that is no longer on the table is dropped here too. erase returns the next
        // iterator, which is why the loop header does not advance.
        if (!die || die->updateLockAnimation(lookAt, deltaTime)) {
            it = diceAnimating_.erase(it);
        } else {
            ++it;
        }
    }
    stepPhase(deltaTime);
}

void DiceThrowHandler::startAction(const DiceActionType& action) {
    // Runs once per action. The generic lambda at the end accepts any type without its own case,
    // so a new action that needs a start step compiles without one and does nothing here.
    std::visit(
        platform::overloaded{[&](const Action::lockDice& a) { applyLockStates(a.dice); },
                             [&](const Action::throwDice& a) {
                                 diceThrowStartSender.send();
                                 // Remembered so that queueThrow can recognise a flight that has
                                 // already started here and not queue it a second time.
                                 latestDiceThrowId_ = a.identity;
                                 startThrowAnimation(a.throwData);
                             },
                             [&](const Action::alignDiceToResult& a) {
                                 activeDiceThrowParameters_.clear();
                                 alignDice(a.dice, a.respawn, a.position);
                             },
                             [&](const Action::alignDiceAsDisplayed& a) {
                                 activeDiceThrowParameters_.clear();
                                 // The displayed dice are read when the action starts, not when it
                                 // was queued, so lock changes played earlier in the queue are
                                 // included.
                                 alignDice(setup_.engine->displayedDice(), a.isRespawn, a.towards);
                             },
                             [&](const Action::attachDiceWhileChangingTurn& a) {
                                 // The dice hang under the align entity for the length of this
                                 // action and follow its movement. finishAction returns them to
                                 // the root, and resetActions does so if the action is cut short.
                                 for (const auto& die : dice_)
                                     setup_.diceAlignEntity->addChild(die->entity, true);
                                 diceInteractionsPaused_ = true;
                                 diceAttachWhileChangingTurnSender.send({true, a.nextPlayerSlot});
                             },
                             [&](const Action::reportDiceResults& a) {
                                 diceResultSender.send({a.result, a.position});
                             },
                             [&](const Action::confirmDice& a) { diceConfirmSender.send(a.playerSlot); },
                             // Spawning, the bot's shake and waiting start nothing: they only progress.
                             [](const auto&) {
                             }},
        action.action);
}

// Returns true once the action is over. Types without a branch of their own simply last for their
// duration.
bool DiceThrowHandler::progressAction(const DiceActionType& action, double elapsed, double deltaTime) {
    const double duration = action.duration;
    if (const auto* shake = std::get_if<Action::botShakeDice>(&action.action)) {
        // Without its leader the shake ends immediately. stepBotShake dereferences the leader
        // unchecked and depends on this test.
        if (!dieWithId(shake->leaderId))
            return true;
        stepBotShake(*shake, elapsed, duration, deltaTime);
        return duration <= elapsed;
    }
    if (std::holds_alternative<Action::throwDice>(action.action)) {
        return advanceThrowAnimation(elapsed, duration, deltaTime);
    }
    if (std::holds_alternative<Action::alignDiceToResult>(action.action) ||
        std::holds_alternative<Action::alignDiceAsDisplayed>(action.action)) {
        // A duration of zero counts as complete, which avoids dividing by zero. With 0.3 s, an
        // elapsed time of 0.15 s gives 0.5.
        const double progress = duration > 0 ? elapsed / duration : 1.0;
        // Clamped so that a late frame, say 0.33 s into 0.3 s, puts the dice exactly on their
        // targets instead of past them.
        stepAlignment(std::min(progress, 1.0));
        return progress >= 1.0;
    }
    return elapsed >= duration;
}

// Attaching is the one action with something to undo: the dice go back under the root, the pause
// ends, and listeners get the matching report with attach set to false.
void DiceThrowHandler::finishAction(const DiceActionType& action) {
    if (const auto* attach = std::get_if<Action::attachDiceWhileChangingTurn>(&action.action)) {
        for (const auto& die : dice_)
            setup_.rootEntity->addChild(die->entity, true);
        diceInteractionsPaused_ = false;
        diceAttachWhileChangingTurnSender.send({false, attach->nextPlayerSlot});
    }
}

void DiceThrowHandler::setDice(std::vector<std::shared_ptr<platform::Dice>> dice, bool spawn,
                               double waitDuration) {
    // The old dice must leave synchronization before dice_ is replaced, as their ids are read from
    // it.
    if (setup_.pickupSynchronizer) {
        for (const auto& die : dice_)
            setup_.pickupSynchronizer->disableSynchronization(die->networkId);
    }
    dice_ = std::move(dice);
    if (setup_.pickupSynchronizer) {
        for (const auto& die : dice_)
            setup_.pickupSynchronizer->enableSynchronization(die->networkId, die->entity);
    }
    // The wait comes first in this group, so spawning and aligning are held back by waitDuration.
    // The alignment then takes 0.3 s.
    queueDiceAction({Action::wait{}, waitDuration});
    if (spawn)
        queueDiceAction({Action::spawnDice{}, 0.0});
    queueDiceAction(
        {Action::alignDiceAsDisplayed{toTablePosition(seatLocalPositionForDiceAlignment), false}, 0.3});
}

void DiceThrowHandler::restoreDiceState(const std::vector<DiceGameStateData::DiceStateData>& states,
                                        const std::string& phase, bool diceAreAligned,
                                        TablePosition alignTowards) {
    // Unknown phase text is ignored and an unchanged phase is not set again. The phase is applied
    // without broadcasting, since it was received rather than chosen here.
    if (auto received = dicePhaseFromRawValue(phase); received && *received != phase_)
        setDicePhase(*received, false);
    for (const auto& state : states) {
        // The id is used as an index into dice_, so setDice must be given dice in network id
        // order. Ids outside the range are skipped.
        if (state.id < 0 || state.id >= static_cast<std::int64_t>(dice_.size()))
            continue;
        auto& die = dice_[static_cast<std::size_t>(state.id)];
        showLock(*die, state.isLocked);
        die->setResult(state.result, setup_.rootEntity.get());
    }
    // Locks and results above take effect at once; moving the dice into their row goes through the
    // queue and waits its turn.
    if (diceAreAligned)
        queueDiceAction({Action::alignDiceToResult{states, alignTowards, false}, 0.3});
}

// Searches waiting actions only. A throw that has already started is recognised through
// latestDiceThrowId_.
bool DiceThrowHandler::hasQueuedThrow(const std::string& id) const {
    return std::any_of(queued_.begin(), queued_.end(), [&](const DiceActionType& action) {
        const auto* flight = std::get_if<Action::throwDice>(&action.action);
        return flight != nullptr && flight->identity == id;
    });
}

void DiceThrowHandler::queueThrow(const std::string& id,
                                  const std::vector<DiceGameStateData::DiceThrowData>& throwData, bool asBot,
                                  TablePosition towards) {
    std::vector<DiceGameStateData::DiceStateData> states;
    for (const auto& entry : throwData) {
        // Dice unknown to this table are left out of the results. The rest are recorded as
        // unlocked.
        if (dieWithId(entry.id))
            states.push_back({entry.id, entry.endResult, false});
    }
    if (asBot && !throwData.empty()) {
        Action::botShakeDice shake;
        shake.leaderId = throwData.front().id;
        for (const auto& entry : throwData)
            shake.diceIds.push_back(entry.id);
        // Between half a turn and one and a half turns, starting at a random point of the circle.
        // The values come from this handler's own generator and affect just the look of the shake.
        shake.shakeLoopCount = std::uniform_real_distribution<float>(0.5f, 1.5f)(random_);
        shake.shakeAngleOffset = std::uniform_real_distribution<float>(0.0f, 1.0f)(random_);
        queueDiceAction({shake, 0.2});
    }
    // A throw with a known id loses only its flight. The alignment below is still queued, so the
    // dice end on the given results either way.
    if (id != latestDiceThrowId_ && !hasQueuedThrow(id))
        queueDiceAction({Action::throwDice{id, throwData}, throwDuration});
    queueDiceAction({Action::alignDiceToResult{states, towards, false}, 0.3});
    phase_ = DicePhase::idle;
    // The engine takes the results immediately, while the shake, flight and alignment are still
    // waiting to be played.
    setup_.engine->setDice(states);
}

void DiceThrowHandler::applyLockStates(const std::vector<DiceGameStateData::DiceStateData>& states) {
    for (const auto& state : states) {
        if (state.id < 0 || state.id >= static_cast<std::int64_t>(dice_.size()))
            continue;
        auto& die = dice_[static_cast<std::size_t>(state.id)];
        die->setResult(state.result, setup_.rootEntity.get());
        showLock(*die, state.isLocked);
    }
    // This updates the displayed dice, which a later alignDiceAsDisplayed reads, and leaves the
    // engine's setDice to the code that queued the change.
    setup_.engine->setDisplayedDice(states);
}

// Compares with the die's present state, so repeating the same state neither plays the sound again
// nor restarts anything. Locking also enters the die in diceAnimating_, which update steps until
// the animation reports its end.
void DiceThrowHandler::showLock(platform::Dice& die, bool locked) {
    if (locked && !die.isLocked()) {
        die.setLockedState(platform::Dice::State::locked, setup_.diceAssets->diceLockedMaterial());
        diceAnimating_.insert(die.networkId);
        play(setup_.diceAssets->diceLockAudio(), die);
    } else if (!locked && die.isLocked()) {
        die.setLockedState(platform::Dice::State::normal, setup_.diceAssets->diceUnlockedMaterial());
        play(setup_.diceAssets->diceUnlockAudio(), die);
    }
}

void DiceThrowHandler::unlockAllDice() {
    std::vector<DiceGameStateData::DiceStateData> states;
    // Each die keeps its current result and loses only its lock. The table shows this when the
    // queued action runs; the engine has it at once.
    for (const auto& die : dice_)
        states.push_back({die->networkId, setup_.engine->dieResult(die->networkId), false});
    queueDiceAction({Action::lockDice{states}, 0.1});
    setup_.engine->setDice(states);
}

void DiceThrowHandler::resetActions() {
    current_.reset();
    queued_.clear();
    activeDiceThrowParameters_.clear();
    // Straightens dice caught in mid-flight and empties the moving set, so isMoving is false for
    // all of them afterwards.
    finishThrowAnimation();
    for (const auto& die : dice_) {
        // Dice are still under the align entity if a turn change was interrupted, because
        // finishAction will not run for it.
        if (die->entity->parent() != setup_.rootEntity.get())
            setup_.rootEntity->addChild(die->entity, true);
    }
    diceInteractionsPaused_ = false;
}

// Looks at waiting actions, not at current_, so this can be true while the last action is still
// playing. isBusy covers both.
bool DiceThrowHandler::canStartLocalInteraction() const {
    return queued_.empty() && phase_ == DicePhase::idle && setup_.engine->canLocalPlayerAct();
}

bool DiceThrowHandler::canLocalPlayerScore() const {
    // Scoring needs at least one throw this turn: with 3 throws per turn, 3 left gives false and 2
    // left gives true.
    return canStartLocalInteraction() && setup_.engine->throwsLeft() < setup_.engine->throwsPerTurn();
}

void DiceThrowHandler::tearDown() {
    current_.reset();
    queued_.clear();
    activeDiceThrowParameters_.clear();
    // Broadcast while the synchronizer is still connected; the dice and the listener are detached
    // from it afterwards.
    setDicePhase(DicePhase::idle, true);
    diceAnimating_.clear();
    diceMovingAfterThrow_.clear();
    if (setup_.pickupSynchronizer) {
        for (const auto& die : dice_)
            setup_.pickupSynchronizer->disableSynchronization(die->networkId);
        setup_.pickupSynchronizer->removeListener();
    }
}

// Alignment

void DiceThrowHandler::alignDice(const std::vector<DiceGameStateData::DiceStateData>& states, bool isRespawn,
                                 TablePosition towards) {
    diceLeader_.reset();
    // Ends any flight first, so that dice without a listed result straighten from a settled pose
    // rather than from mid-spin.
    finishThrowAnimation();
    // Height is dropped so that the row turns level with the table.
    const host::Vec3 seat(towards[0], 0.0f, towards[2]);
    // Turns the row's -Z towards the seat, so the dice lie across the viewer's line of sight. For
    // a seat at (0.5, 0, 0) the row runs along Z. A seat at the origin has no direction and falls
    // back to +Z, because normalising a zero vector would give NaN.
    const host::Quat facing =
        shortestArc(host::Vec3(0.0f, 0.0f, -1.0f),
                    glm::length(seat) > 0.0f ? glm::normalize(seat) : host::Vec3(0.0f, 0.0f, 1.0f));
    const auto* root = setup_.rootEntity.get();
    // A listed die turns to show its result; every other one straightens to the face it shows.
    for (const auto& die : dice_) {
        auto state =
            std::find_if(states.begin(), states.end(), [&](const auto& s) { return s.id == die->networkId; });
        if (state != states.end())
            die->setResult(state->result, root);
        else
            die->alignToResult(root);
    }
    // Sorts a copy, as dice_ is indexed by id elsewhere. The row rises by result, and equal
    // results keep their order from dice_.
    std::vector<std::shared_ptr<platform::Dice>> sorted = dice_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->currentResult() < b->currentResult(); });
    const host::Vec3 centre = setup_.diceAlignEntity->position(root);
    const float n = static_cast<float>(sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const auto& die = sorted[i];
        const host::Transform start = die->entity->transform(root);
        // Only the translation is replaced, so start and target share one orientation. The turn to
        // the result was made above, and stepAlignment just slides the die.
        host::Transform target = start;
        // Centres the row on the align entity. Five dice at 0.05 spacing get -0.10, -0.05, 0, 0.05
        // and 0.10; four get -0.075 to 0.075.
        const float offset = setup_.diceAlignSpacing * (static_cast<float>(i) - (n / 2.0f - 0.5f));
        target.translation = centre + facing * host::Vec3(offset, halfEdge, 0.0f);
        diceAlignedTransforms_[die->networkId] = {start, target};
    }
    if (!dice_.empty()) {
        play(isRespawn ? setup_.diceAssets->diceRespawnAudio() : setup_.diceAssets->diceAlignAudio(),
             *dice_.front());
    }
}

void DiceThrowHandler::stepAlignment(double progress) {
    // A cosine ease applied twice, for a very soft start and stop. Progress 0.25 becomes about
    // 0.146 and then 0.052, while 0, 0.5 and 1 stay as they are.
    const double e1 = (1.0 - std::cos(std::numbers::pi * progress)) / 2.0;
    const float e = static_cast<float>((1.0 - std::cos(std::numbers::pi * e1)) / 2.0);
    // A parabola over the eased value: 0 at both ends and 0.015 in the middle, so the dice rise
    // slightly while crossing and land flat.
    const float lift = (1.0f - (2.0f * e - 1.0f) * (2.0f * e - 1.0f)) * 0.015f;
    const auto* root = setup_.rootEntity.get();
    for (const auto& die : dice_) {
        auto found = diceAlignedTransforms_.find(die->networkId);
        if (found == diceAlignedTransforms_.end())
            continue;
        const auto& [start, target] = found->second;
        die->entity->setPosition(start.translation + (target.translation - start.translation) * e +
                                     host::Vec3(0.0f, lift, 0.0f),
                                 root);
    }
}

// Flights

void DiceThrowHandler::startThrowAnimation(const std::vector<DiceGameStateData::DiceThrowData>& throwData) {
    activeDiceThrowParameters_.clear();
    const auto* root = setup_.rootEntity.get();
    for (const auto& entry : throwData) {
        auto die = dieWithId(entry.id);
        if (!die)
            continue;
        // Flights are computed for the point under the die's centre, at surface level.
        // advanceThrowAnimation adds halfEdge back when it places the die.
        host::Vec3 start = rootPosition(*die) - host::Vec3(0.0f, halfEdge, 0.0f);
        // The top bit of the 64-bit random number is 0 or 1, giving 2 or 3 hops.
        const int hops = 2 + static_cast<int>(random_() >> 63);
        const host::Vec3 end(entry.endPosition[0], entry.endPosition[1], entry.endPosition[2]);
        // emplace keeps an existing entry, so if an id is listed twice the first flight wins.
        activeDiceThrowParameters_.emplace(
            entry.id, DiceThrowParameters(entry.endResult, hops, *root, start, end, random_));
        diceMovingAfterThrow_.insert(entry.id);
    }
    // With no die to move there is no sound, and advanceThrowAnimation reports completion on its
    // first step.
    if (diceMovingAfterThrow_.empty())
        return;
    const auto& assets = *setup_.diceAssets;
    const std::shared_ptr<platform::QFAudioGroup> sounds[] = {
        assets.diceThrow1Audio(), assets.diceThrow2Audio(), assets.diceThrow3Audio(),
        assets.diceThrow4Audio(), assets.diceThrow5Audio()};
    // One sound is chosen by the number of moving dice: three dice use index 2, and more than five
    // share the last. It plays at the moving die with the lowest id.
    const std::size_t count = std::min<std::size_t>(diceMovingAfterThrow_.size(), 5);
    if (auto die = dieWithId(*diceMovingAfterThrow_.begin()))
        play(sounds[count - 1], *die);
}

bool DiceThrowHandler::advanceThrowAnimation(double elapsed, double duration, double deltaTime) {
    // Strictly greater, so a frame exactly at the duration is still drawn with t = 1. Finishing
    // empties the moving set, which makes the return value true.
    if (elapsed > duration) {
        finishThrowAnimation();
        return diceMovingAfterThrow_.empty();
    }
    const float t = static_cast<float>(std::min(elapsed / duration, 1.0));
    const auto* root = setup_.rootEntity.get();
    for (std::int64_t id : diceMovingAfterThrow_) {
        auto die = dieWithId(id);
        auto found = activeDiceThrowParameters_.find(id);
        if (!die || found == activeDiceThrowParameters_.end())
            continue;
        DiceThrowParameters& flight = found->second;
        // The die's own orientation carries the spin from frame to frame, whereas its position is
        // worked out afresh from t.
        const host::Quat q = normalisedOrIdentity(die->entity->orientation(root));
        const auto [position, segment] = flight.position(t);
        host::Quat orientation;
        if (segment.kind == DiceThrowSegment::Kind::finalHop) {
            // Both ends of the settling turn are fixed on the first frame of the final hop.
            // Recomputing them from the already turning die would shift the blend each frame.
            if (!flight.settleStartRotation)
                flight.settleStartRotation = q;
            if (!flight.settleEndRotation) {
                flight.settleEndRotation =
                    normalisedOrIdentity(die->orientationShowingResult(flight.result, root));
            }
            orientation = normalisedOrIdentity(
                glm::slerp(*flight.settleStartRotation, *flight.settleEndRotation, segment.progress));
        } else {
            // The spin slows linearly over the flight, to three quarters of its starting speed at
            // t = 0.25 and to none at t = 1. deltaTime makes it a per-frame step.
            const float spin = (1.0f - t) * flight.startRotationSpeed * static_cast<float>(deltaTime);
            orientation = q * axisAngle(flight.rotationAxis, spin);
        }
        die->entity->setOrientation(normalisedOrIdentity(orientation), root);
        die->entity->setPosition(position + host::Vec3(0.0f, halfEdge, 0.0f), root);
    }
    return diceMovingAfterThrow_.empty();
}

// Squares each moving die to a face before forgetting it. With nothing moving it does nothing, so
// alignments and resets can call it freely.
void DiceThrowHandler::finishThrowAnimation() {
    for (std::int64_t id : diceMovingAfterThrow_) {
        if (auto die = dieWithId(id))
            die->alignToResult(setup_.rootEntity.get());
    }
    diceMovingAfterThrow_.clear();
}

void DiceThrowHandler::stepBotShake(const DiceActionType::botShakeDice& shake, double elapsed,
                                    double duration, double deltaTime) {
    // Must exist; progressAction checks this before each call.
    auto leader = dieWithId(shake.leaderId);
    const float p = static_cast<float>(duration > 0 ? elapsed / duration : 1.0);
    // With an offset of 0.25 and a loop count of 1, halfway through gives 0.75 of a turn. The
    // circle's radius grows with p up to 0.02, so the leader spirals outwards.
    const float angle =
        2.0f * std::numbers::pi_v<float> * (shake.shakeAngleOffset + shake.shakeLoopCount * p);
    // Goes from 0 to 2 within the first tenth of the shake and then holds, raising the leader by
    // 0.05 * 2 = 0.1 above the align entity.
    const float lift = 1.0f - std::cos(std::numbers::pi_v<float> * std::min(10.0f * p, 1.0f));
    const auto* root = setup_.rootEntity.get();
    leader->entity->setPosition(
        setup_.diceAlignEntity->position(root) +
            host::Vec3(0.02f * p * std::cos(angle), 0.05f * lift, 0.02f * p * std::sin(angle)),
        root);
    platform::EntityList entities;
    std::vector<std::shared_ptr<platform::DiceTrackedPosition>> positions;
    std::int64_t leaderIndex = 0;
    for (std::int64_t id : shake.diceIds) {
        auto die = dieWithId(id);
        if (!die)
            continue;
        if (die == leader)
            leaderIndex = static_cast<std::int64_t>(entities.size());
        entities.push_back(die->entity);
        positions.push_back(die->trackedPosition);
    }
    if (!entities.empty()) {
        diceMover_.move(entities, positions, leaderIndex, true, setup_.diceAssets.get(), setup_.pickUpMode,
                        deltaTime, elapsed);
    }
}

// Helpers

std::shared_ptr<platform::Dice> DiceThrowHandler::dieWithEntity(const platform::EntityPtr& entity) const {
    for (const auto& die : dice_) {
        if (die->entity == entity)
            return die;
    }
    return nullptr;
}

// Searches by network id instead of indexing, so an unknown or negative id gives null, which
// callers use to skip dice.
std::shared_ptr<platform::Dice> DiceThrowHandler::dieWithId(std::int64_t id) const {
    for (const auto& die : dice_) {
        if (die->networkId == id)
            return die;
    }
    return nullptr;
}

std::vector<std::shared_ptr<platform::Dice>> DiceThrowHandler::unlockedDice() const {
    std::vector<std::shared_ptr<platform::Dice>> unlocked;
    for (const auto& die : dice_) {
        // Asks the engine for the lock, not the die, whose look may lag behind while a lock action
        // waits in the queue.
        if (!setup_.engine->isDieLocked(die->networkId))
            unlocked.push_back(die);
    }
    return unlocked;
}

bool DiceThrowHandler::isMoving(const std::shared_ptr<platform::Dice>& die) const {
    return diceMovingAfterThrow_.contains(die->networkId);
}

host::Vec3 DiceThrowHandler::rootPosition(const platform::Dice& die) const {
    // Measured relative to the root even while the die hangs under the align entity, so positions
    // stay comparable.
    return die.entity->position(setup_.rootEntity.get());
}

void DiceThrowHandler::play(const std::shared_ptr<platform::QFAudioGroup>& audio,
                            const platform::Dice& die) const {
    // A missing sound is skipped silently.
    if (audio)
        platform::playAudio(*die.entity, audio);
}

} // namespace yacht
