#pragma once

#include "games/seabattle/session/states/SeaBattleGameStateRunner.hpp"

namespace seabattle {

// Every fleet is locked: the fleets settle into the water for `fightIntroSeconds`, then the
// fight begins.
class SeaBattleGameStateFightIntro final : public SeaBattleGameStateRunner {
public:
    explicit SeaBattleGameStateFightIntro(std::shared_ptr<SeaBattleStateServices> services)
        : SeaBattleGameStateRunner(std::move(services)) {}

    SeaBattleGameState state() const override { return SeaBattleGameState::fightIntro; }
    void resetNetworkedData() override;
    void enter(SeaBattleStateEntry entry) override;
    SeaBattleGameState update(double deltaTime) override;
    host::FrameDue secondsUntilDue() const override;

private:
    double elapsed_ = 0.0;
};

} // namespace seabattle
