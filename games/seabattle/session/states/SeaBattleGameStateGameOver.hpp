#pragma once

#include "games/seabattle/session/states/SeaBattleGameStateRunner.hpp"

#include <optional>

namespace seabattle {

// The analytics result of a finished match for the player of this device: win when the seat
// that destroyed the other fleet is held here, lose when the destroyed fleet is; none for a
// device that only watches (or a match between other seats).
std::optional<platform::Analytics::Result>
matchResultForLocalPlayer(const SeaBattleGameDataNetworked& data,
                          const platform::GamePlayerSlots<SeaBattle>& slots);

// A fleet is gone: the match is recorded (once, on the live end of the fight) and the win page
// follows `winPageDelaySeconds` later. The state never leaves.
class SeaBattleGameStateGameOver final : public SeaBattleGameStateRunner {
public:
    explicit SeaBattleGameStateGameOver(std::shared_ptr<SeaBattleStateServices> services)
        : SeaBattleGameStateRunner(std::move(services)) {}

    SeaBattleGameState state() const override { return SeaBattleGameState::gameOver; }
    void resetNetworkedData() override;
    void enter(SeaBattleStateEntry entry) override;
    SeaBattleGameState update(double deltaTime) override;
    // Due when the win page is.
    host::FrameDue secondsUntilDue() const override;
    // The win page shows the end: no hint.
    void refreshHint() override {}

    // Seconds since the match ended here (held below a day).
    double timeSinceEnd() const { return elapsed_; }

private:
    void showWinPageWhenDue();

    // The time since the end stays on this device: every device's snapshot of a finished match
    // is the same.
    double elapsed_ = 0.0;
    bool winPageDue_ = false; // the match is over here and its win page not shown yet
};

} // namespace seabattle
