/*
 * Runs two count-downs for one seat, first a cool-down and then an activity time, and raises a
 * ready flag when the second has run out. The caller ticks the update method that fits the current
 * mode, reads the flag, and calls resetBrain to start the next round. Mode and fighting role
 * decide which timers run and which emotion is shown, so they have to be set before resetBrain.
 * Changing the mode alone leaves timers and flag as they are.
 */
#include "games/seabattle/session/SeaBattleBotVisuals.hpp"

#include "platform/foundation/CaseTable.hpp"

namespace seabattle {

std::string_view caseName(SeaBattleBotEmotion emotion) {
    // The names stand in the order of the enumerators, because the value is the index: thinking is
    // 5 and neutral 6.
    static constexpr platform::CaseTable<SeaBattleBotEmotion, std::string_view, 8> names{
        {"greet", "happy", "angry", "sad", "nervous", "thinking", "neutral", "celebrate"},
        /*fallback: neutral*/ 6};
    return names[emotion];
}

SeaBattleBotVisuals::SeaBattleBotVisuals(std::int64_t seat,
                                         std::shared_ptr<AnySeaBattleBotPresentation> presentation)
    : dataLocal_{presentation ? std::move(presentation) : std::make_shared<NoOpSeaBattleBotPresentation>(),
                 platform::SeededRandomNumberGenerator(seat)} {
    data_.seat = seat;
    resetBrain();
}

SeaBattleBotVisuals::Mode SeaBattleBotVisuals::modeOf(SeaBattleGameState state) {
    switch (state) {
    case SeaBattleGameState::loading:
    case SeaBattleGameState::intro:
        return Mode::intro;
    // During play the fight's intro keeps the placing mode, while applyState puts a restored one
    // into waiting. A change to one mapping does not reach the other.
    case SeaBattleGameState::placingShips:
    case SeaBattleGameState::fightIntro:
        return Mode::placingShips;
    case SeaBattleGameState::fighting:
        return Mode::fighting;
    case SeaBattleGameState::gameOver:
        return Mode::gameOver;
    }
    return Mode::intro;
}

void SeaBattleBotVisuals::showEmotion(SeaBattleBotEmotion emotion) {
    dataLocal_.botPresentation->showEmotion(emotion);
}

void SeaBattleBotVisuals::resetBrain() {
    data_.brainIsReadyToBrain = false;
    // Placing is quick work, a ship at a time; everything else is thought over a little longer.
    if (data_.mode == Mode::placingShips) {
        data_.brainActivityTimer = 0.4;
        data_.brainCoolDownTimer = 0.25;
    } else {
        data_.brainActivityTimer = 0.5;
        data_.brainCoolDownTimer = 1.0;
    }
    switch (data_.mode) {
    case Mode::intro:
    case Mode::gameOver:
        showEmotion(SeaBattleBotEmotion::greet);
        break;
    case Mode::placingShips:
        showPlacingShipsEmotion();
        break;
    case Mode::waitingForOthersToPlaceShips:
        showEmotion(SeaBattleBotEmotion::celebrate);
        break;
    case Mode::fighting:
        showEmotion(SeaBattleBotEmotion::nervous);
        break;
    }
}

void SeaBattleBotVisuals::showPlacingShipsEmotion() {
    // The generator is seeded with the seat: a seat shows the same moods in every match.
    const double x = dataLocal_.rng.nextUnitDouble();
    // A draw of 0.25 shows nervous, 0.5 happy and 0.9 neutral.
    if (x < 0.3)
        showEmotion(SeaBattleBotEmotion::nervous);
    else if (x < 0.8)
        showEmotion(SeaBattleBotEmotion::happy);
    else
        showEmotion(SeaBattleBotEmotion::neutral);
}

void SeaBattleBotVisuals::updatePlacingShipsBrain(double deltaTime) {
    if (data_.brainCoolDownTimer > 0.0) {
        data_.brainCoolDownTimer -= deltaTime;
        // The frame that ends the cool-down leaves the activity time alone. With frames of 0.125
        // s, a cool-down of 0.25 ends in the second frame, and the activity time of 0.4 runs out
        // four frames later, in the sixth.
        if (data_.brainCoolDownTimer <= 0.0)
            showEmotion(SeaBattleBotEmotion::thinking);
        return;
    }
    if (data_.brainActivityTimer > 0.0) {
        data_.brainActivityTimer -= deltaTime;
        if (data_.brainActivityTimer <= 0.0)
            data_.brainIsReadyToBrain = true;
    }
}

void SeaBattleBotVisuals::updateFightingBrain(double deltaTime) {
    if (data_.brainCoolDownTimer > 0.0) {
        data_.brainCoolDownTimer -= deltaTime;
        // Still cooling down: the emotion below appears once, in the frame the timer runs out.
        if (data_.brainCoolDownTimer > 0.0)
            return;
        switch (data_.fightingMode) {
        case FightingMode::isTarget:
            showEmotion(SeaBattleBotEmotion::nervous);
            break;
        case FightingMode::isAttacker:
            showEmotion(SeaBattleBotEmotion::thinking);
            break;
        case FightingMode::isSpectator:
            showEmotion(SeaBattleBotEmotion::neutral);
            break;
        }
    }
    // Only the attacker's brain gets ready in a fight; it counts on in the frame the cool-down ends.
    if (data_.fightingMode == FightingMode::isAttacker && data_.brainActivityTimer > 0.0) {
        data_.brainActivityTimer -= deltaTime;
        if (data_.brainActivityTimer <= 0.0)
            data_.brainIsReadyToBrain = true;
    }
}

host::FrameDue SeaBattleBotVisuals::secondsUntilDue() const {
    host::FrameDue brain = host::notDue;
    const bool placing = data_.mode == Mode::placingShips;
    const bool fighting = data_.mode == Mode::fighting;
    // The timers are asked in the order they run. A target or spectator whose cool-down is over
    // has no timer left, so its brain is not due.
    if ((placing || fighting) && data_.brainCoolDownTimer > 0.0)
        brain = data_.brainCoolDownTimer;
    else if ((placing || (fighting && data_.fightingMode == FightingMode::isAttacker)) &&
             data_.brainActivityTimer > 0.0)
        brain = data_.brainActivityTimer;
    const auto& presentation = dataLocal_.botPresentation;
    return presentation ? host::earliestDue(brain, presentation->secondsUntilDue()) : brain;
}

void SeaBattleBotVisuals::beginFightingTurn(std::int64_t attackingSeat, std::int64_t targetSeat) {
    // The emotion of the new role waits for this cool-down to end; until then the last one stays
    // visible.
    data_.brainCoolDownTimer = 1.0;
    if (data_.seat == attackingSeat) {
        data_.brainIsReadyToBrain = false;
        data_.brainActivityTimer = 0.5;
        data_.fightingMode = FightingMode::isAttacker;
    } else {
        data_.fightingMode = data_.seat == targetSeat ? FightingMode::isTarget : FightingMode::isSpectator;
    }
}

void SeaBattleBotVisuals::setShipsLocked(bool locked) {
    data_.mode = locked ? Mode::waitingForOthersToPlaceShips : Mode::placingShips;
}

void SeaBattleBotVisuals::applyState(const SeaBattleGameStateSerialized& state) {
    switch (state.state()) {
    case SeaBattleGameState::loading:
    case SeaBattleGameState::intro:
        data_.mode = Mode::intro;
        break;
    case SeaBattleGameState::placingShips:
        data_.mode = Mode::placingShips;
        break;
    case SeaBattleGameState::fightIntro:
        data_.mode = Mode::waitingForOthersToPlaceShips;
        break;
    case SeaBattleGameState::fighting: {
        data_.mode = Mode::fighting;
        const auto* turn = state.fightingData();
        data_.fightingMode = turn->attackingSeat == data_.seat ? FightingMode::isAttacker
                             : turn->targetSeat == data_.seat  ? FightingMode::isTarget
                                                               : FightingMode::isSpectator;
        break;
    }
    case SeaBattleGameState::gameOver:
        data_.mode = Mode::gameOver;
        break;
    }
    // Comes last, because the timers and the emotion depend on the mode chosen above.
    resetBrain();
}

} // namespace seabattle
