#pragma once

#include "games/seabattle/rules/SeaBattleGameState.hpp"

#include "host/json/CodableMacros.hpp"
#include "host/scene/FrameDue.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"
#include "platform/foundation/UpdateTicker.hpp"

#include <cstdint>
#include <memory>
#include <string_view>

namespace seabattle {

// What a seat's avatar shows. The avatar itself never chooses angry or sad: the game's reactions
// to a landed missile do.
enum class SeaBattleBotEmotion { greet, happy, angry, sad, nervous, thinking, neutral, celebrate };
std::string_view caseName(SeaBattleBotEmotion emotion);

// How a seat's avatar appears on the table. The game ticks it every frame, so that its own
// animation runs on.
class AnySeaBattleBotPresentation : public platform::Tickable {
public:
    // Whether the seat holds a bot: only then is the avatar seen.
    virtual void setActive(bool active) = 0;
    virtual void showEmotion(SeaBattleBotEmotion emotion) = 0;
};

// An avatar nobody sees (headless matches, and a seat without a presentation).
class NoOpSeaBattleBotPresentation final : public AnySeaBattleBotPresentation {
public:
    void setActive(bool) override {}
    void showEmotion(SeaBattleBotEmotion) override {}
    void tick(double) override {}
    host::FrameDue secondsUntilDue() const override { return host::notDue; }
};

// A seat's avatar: a brain that paces the seat's bot (a cool-down, then an activity count-down;
// when both have run out the brain is ready and the game asks the bot for one move), and the
// emotion it shows at fixed moments. Every seat has one; only a bot seat's brain leads to moves.
// Main loop only.
class SeaBattleBotVisuals {
public:
    enum class Mode { intro, placingShips, waitingForOthersToPlaceShips, fighting, gameOver };
    enum class FightingMode { isTarget, isAttacker, isSpectator };

    struct DataNetworked {
        std::int64_t seat = 0;
        double brainActivityTimer = 2.0;
        double brainCoolDownTimer = 0.0;
        bool brainIsReadyToBrain = false;
        Mode mode = Mode::intro;
        FightingMode fightingMode = FightingMode::isSpectator;
    };

    // What only this device holds of the avatar: how it is shown (shared with the game) and the
    // generator of its placing moods, seeded with the seat.
    struct DataLocal {
        std::shared_ptr<AnySeaBattleBotPresentation> botPresentation;
        platform::SeededRandomNumberGenerator rng;
    };

    SeaBattleBotVisuals(std::int64_t seat, std::shared_ptr<AnySeaBattleBotPresentation> presentation);

    // Restarts the brain for the current mode and shows the mode's emotion.
    void resetBrain();
    void updatePlacingShipsBrain(double deltaTime);
    void updateFightingBrain(double deltaTime);
    // When the brain's running timer next runs out (its mode's brain is the one counting), and
    // when the presentation is due.
    host::FrameDue secondsUntilDue() const;
    // A turn of the fight begins: the attacker's brain starts over; every other avatar only
    // waits out a cool-down in its new role.
    void beginFightingTurn(std::int64_t attackingSeat, std::int64_t targetSeat);
    // The seat's fleet was confirmed (waiting for the others) or released again.
    void setShipsLocked(bool locked);
    // A restored match: mode and role from its state, then a fresh brain.
    void applyState(const SeaBattleGameStateSerialized& state);
    // The state machine moved on during play: the mode follows, the brain does not restart.
    void setMode(Mode mode) { data_.mode = mode; }
    // The game's reactions to an attack: hold the brain, and show how the seat feels.
    void setBrainCoolDown(double seconds) { data_.brainCoolDownTimer = seconds; }
    void showEmotion(SeaBattleBotEmotion emotion);

    const DataNetworked& data() const { return data_; }
    bool isReady() const { return data_.brainIsReadyToBrain; }
    const std::shared_ptr<AnySeaBattleBotPresentation>& presentation() const {
        return dataLocal_.botPresentation;
    }
    // The mode a state of the match puts every avatar in when it is entered during play.
    static Mode modeOf(SeaBattleGameState state);

private:
    void showPlacingShipsEmotion();

    DataNetworked data_;
    DataLocal dataLocal_;
};

// The avatar's brain in its coded form ({"mode": {"fighting": {}}, ...}); every key is needed.
HOST_CODABLE_CASES(SeaBattleBotVisuals::Mode, intro, placingShips, waitingForOthersToPlaceShips, fighting,
                   gameOver)
HOST_CODABLE_CASES(SeaBattleBotVisuals::FightingMode, isTarget, isAttacker, isSpectator)
HOST_CODABLE(SeaBattleBotVisuals::DataNetworked, seat, brainActivityTimer, brainCoolDownTimer,
             brainIsReadyToBrain, mode, fightingMode)

} // namespace seabattle
