/*
 * Runs the fight as a loop of request, flight and landing. A press or an automatic move only sends
 * an attack request; `launchMissile` then shows an attack that was carried out and queues
 * `missileLanded`, which either opens the next turn or sets `next_`, the state that `update`
 * returns. The turn and its ceasefire live in the match data, while the flight, the shot and the
 * pending request are kept on this device. This code clears the ceasefire but does not set it, and
 * a landing without one does nothing, so it must be on by the time the missile lands.
 */
#include "games/seabattle/session/states/SeaBattleGameStateFighting.hpp"

#include "games/seabattle/rules/SeaBattleBotLogic.hpp"
#include "games/seabattle/rules/SeaBattleLog.hpp"
#include "games/seabattle/rules/SeaBattleMatchReferee.hpp"

#include "localizations/QFStringKeys.hpp"
#include "platform/animation/MetaRigs.hpp"

namespace seabattle {

void SeaBattleGameStateFighting::resetNetworkedData() {
    data().match.stateSerialized.value =
        SeaBattleGameStateSerialized::fighting{SeaBattleMatchReferee::firstTurn(data().gameDataNetworked())};
}

void SeaBattleGameStateFighting::enter(SeaBattleStateEntry entry) {
    // These resets come before the restored case below, because `missileLanded` may set `next_` to
    // game over and a later reset would lose that.
    next_ = state();
    missileFlying_ = false;
    shotInFlight_.reset();
    attackRequested_ = false;
    // A snapshot taken while a missile flew holds the attack already: it has landed.
    if (entry == SeaBattleStateEntry::restored && data().match.stateSerialized.fightingData()->isCeasefire) {
        // No shot is remembered at this point, so the avatars do not react. The landing still
        // checks for a defeated fleet and otherwise opens the turn, with its own refresh of turn
        // and hint, hence the early return.
        missileLanded();
        return;
    }
    if (entry == SeaBattleStateEntry::switched) {
        table().showFleetsFighting();
        beginAvatarsTurn();
    }
    refreshTurn();
    refreshHint();
}

void SeaBattleGameStateFighting::exit() {
    missileFlying_ = false;
    shotInFlight_.reset();
    attackRequested_ = false;
}

void SeaBattleGameStateFighting::playerSlotsChanged() {
    // Every fleet is whole on its board through the fight; a snapshot that lacks a ship is told
    // and shown as it is.
    const auto& boards = data().gameDataNetworked();
    for (std::int64_t seat = 0; seat < boards.seatCount; ++seat) {
        const auto* board = boards.boardForSeat(seat);
        for (SeaBattleShipType type : allShipTypes) {
            if (board && !board->hasShip(type))
                logGameError("No networked ship instance for ship type " + std::string(caseName(type)) +
                             " at seat " + std::to_string(seat));
        }
    }
    refreshTurn();
}

// Both checks are needed: the ceasefire comes from the match data, `missileFlying_` from this
// device's own animation. A bot gets its move only when neither holds it back.
bool SeaBattleGameStateFighting::botHasAMove(std::int64_t seat) const {
    const auto* turn = data().match.stateSerialized.fightingData();
    return turn && !turn->isCeasefire && turn->attackingSeat == seat && !missileFlying_;
}

std::optional<SeaBattleHint> SeaBattleGameStateFighting::hint() const {
    const auto* turn = data().match.stateSerialized.fightingData();
    if (!turn || turn->isCeasefire)
        return std::nullopt;
    // Only the device whose player fires is asked to, under "your turn"; the target and any
    // watcher see no box.
    const auto local = data().localSeat();
    if (!local || turn->attackingSeat != *local)
        return std::nullopt;
    return SeaBattleHint{loc::QFString::SeaBattle::Hint::FireMissile(), true};
}

void SeaBattleGameStateFighting::launchMissile(std::int64_t attacker, std::int64_t target,
                                               const GridPosition& cell) {
    const auto& board = data().gameDataNetworked().board(target);
    SeaBattleShotOutcome outcome = SeaBattleShotOutcome::miss;
    // The outcome is read from the board as it stands at this call, so a ship counts as sunk only
    // if the attacks already on the board sink it.
    if (board.hasShip(cell))
        outcome = board.isShipSunk(cell) ? SeaBattleShotOutcome::sunk : SeaBattleShotOutcome::hit;
    // Both sides hold their breath while the missile flies.
    for (const auto& [seat, emotion] : {std::pair{attacker, SeaBattleBotEmotion::neutral},
                                        std::pair{target, SeaBattleBotEmotion::nervous}}) {
        if (auto* avatar = data().botVisuals(seat)) {
            // The long cooldown keeps the avatar's brain from acting over the pose during the
            // flight; `reactToLanding` replaces it with a short one.
            avatar->setBrainCoolDown(600.0);
            avatar->showEmotion(emotion);
        }
    }
    // Kept because the landing callback carries no arguments: `missileLanded` takes the seats and
    // the outcome for the reactions from here.
    shotInFlight_ = Shot{attacker, target, outcome};
    missileFlying_ = true;
    table().launchMissile(attacker, target, cell, outcome, data().match, services_->animator);
    std::weak_ptr<SeaBattleGameStateFighting> weak = weak_from_this();
    // Queued after the table has been given the same animator, so that the landing comes behind
    // whatever the table queued for the flight. The weak pointer keeps the queue from prolonging
    // this state's life; if the state is gone, the callback does nothing. The state must be owned
    // by a `shared_ptr`, or the weak pointer is empty and no landing follows.
    services_->animator.enqueue(platform::MetaRigList{platform::metaCall([weak] {
        if (auto self = weak.lock())
            self->missileLanded();
    })});
}

void SeaBattleGameStateFighting::missileLanded() {
    missileFlying_ = false;
    auto* turn = data().match.stateSerialized.fightingData();
    // A callback can arrive after the match has moved to another state, where there is no fighting
    // data, or after the ceasefire has ended. Either way the turn must not be opened again.
    if (!turn || !turn->isCeasefire)
        return;
    ++data().local.changes;
    if (shotInFlight_)
        reactToLanding(*shotInFlight_);
    shotInFlight_.reset();
    // The landing is the same step on every device: the attacks on the boards decide it.
    if (SeaBattleMatchReferee::defeatedSeat(data().gameDataNetworked())) {
        next_ = SeaBattleGameState::gameOver;
        return;
    }
    // The ceasefire ends before the refreshes below, since they read it: with it still on, no seat
    // would start its turn, the radar would stay disabled and no hint would be given. The seats
    // are taken as the match data hold them; the landing does not swap them.
    turn->isCeasefire = false;
    attackRequested_ = false;
    beginAvatarsTurn();
    refreshTurn();
    refreshHint();
}

void SeaBattleGameStateFighting::reactToLanding(const Shot& shot) {
    const auto [attacker, target, outcome] = shot;
    // A sunk ship leaves both feelings empty: the avatars get the short cooldown but no new
    // emotion from here.
    std::optional<SeaBattleBotEmotion> attackerFeels, targetFeels;
    if (outcome == SeaBattleShotOutcome::miss) {
        attackerFeels = SeaBattleBotEmotion::angry;
        targetFeels = SeaBattleBotEmotion::happy;
    } else if (outcome == SeaBattleShotOutcome::hit) {
        attackerFeels = SeaBattleBotEmotion::celebrate;
        targetFeels = SeaBattleBotEmotion::sad;
    }
    for (const auto& [seat, feels] : {std::pair{attacker, attackerFeels}, std::pair{target, targetFeels}}) {
        auto* avatar = data().botVisuals(seat);
        if (!avatar)
            continue;
        avatar->setBrainCoolDown(1.0);
        if (feels)
            avatar->showEmotion(*feels);
    }
}

void SeaBattleGameStateFighting::beginAvatarsTurn() {
    const auto* turn = data().match.stateSerialized.fightingData();
    if (!turn)
        return;
    for (auto& [seat, avatar] : data().local.botVisuals)
        avatar.beginFightingTurn(turn->attackingSeat, turn->targetSeat);
}

void SeaBattleGameStateFighting::refreshTurn() {
    const auto* turn = data().match.stateSerialized.fightingData();
    if (!turn)
        return;
    const auto& slots = data().playerSlots();
    // During a ceasefire the condition fails for both sides, so every seat's turn is ended and no
    // player is shown as being on turn while the missile flies.
    for (std::int64_t seat = 0; seat < data().gameDataNetworked().seatCount; ++seat) {
        if (seat == turn->attackingSeat && !turn->isCeasefire)
            slots.startTurn(seat);
        else
            slots.endTurn(seat);
    }
    const auto local = data().localSeat();
    table().setAttackEnabled(local && !turn->isCeasefire && turn->attackingSeat == *local &&
                             !attackRequested_);
    // The attacker's silo opens at the start of its turn; the launch closes it.
    if (!turn->isCeasefire)
        table().setAttackingSeat(turn->attackingSeat);
}

// Judges the local player's aim only. A cell is open if it lies inside the target's board and has
// not been attacked yet; a watcher, a missile in flight or a request already sent closes the whole
// grid.
bool SeaBattleGameStateFighting::mayAttack(const GridPosition& cell) const {
    const auto local = data().localSeat();
    const auto* turn = data().match.stateSerialized.fightingData();
    if (!local || !turn || turn->isCeasefire || missileFlying_ || attackRequested_ ||
        turn->attackingSeat != *local)
        return false;
    const auto* target = data().gameDataNetworked().boardForSeat(turn->targetSeat);
    return target && target->isInside(cell) && !target->isAttacked(cell);
}

void SeaBattleGameStateFighting::attackPressed(const GridPosition& cell) {
    if (!mayAttack(cell))
        return;
    const auto* turn = data().match.stateSerialized.fightingData();
    // Set before the request goes out, so a second press in the same turn fails in `mayAttack`.
    // The next landing, or entering or leaving the state, clears it.
    attackRequested_ = true;
    table().setAttackEnabled(false);
    // The shot travels to the match before it lands here; meanwhile the radar takes no second
    // one, so the hint must stop asking for a square now.
    table().hideHint();
    services_->networkSender.attackPosition(turn->attackingSeat, turn->targetSeat, cell);
}

void SeaBattleGameStateFighting::actAutomatically(std::int64_t seat) {
    const auto* turn = data().match.stateSerialized.fightingData();
    if (!turn || turn->isCeasefire)
        return;
    // Fired at the other seat, whoever's turn it is: the arbitrator takes only the attacker's.
    const std::int64_t target = seat == 0 ? 1 : 0;
    const auto* board = data().gameDataNetworked().boardForSeat(target);
    if (!board)
        return;
    std::vector<GridPosition> open;
    for (std::int64_t y = 0; y < board->height; ++y)
        for (std::int64_t x = 0; x < board->width; ++x)
            if (!board->isAttacked({x, y}))
                open.push_back({x, y});
    // With every cell attacked there is nothing to pick from, and the index below needs a list
    // that is not empty. On a 10 by 10 board with 3 cells attacked, it chooses among 97.
    if (open.empty())
        return;
    SeaBattleBotRandom random = SeaBattleBotRandom::system();
    const GridPosition cell = open[random.nextIndex(open.size())];
    // This device shows only its own player's keys.
    if (seat == data().localSeat())
        table().showAttackPressed(cell);
    services_->networkSender.attackPosition(seat, target, cell);
}

} // namespace seabattle
