#pragma once

#include "games/seabattle/session/states/SeaBattleGameStateRunner.hpp"

#include <optional>

namespace seabattle {

// The opening: the game box opens and the fleet flies out to its docks. Its steps run for
// `introSeconds` from its first frame on the intro's own clock, which the snapshot carries.
class SeaBattleGameStateIntro final : public SeaBattleGameStateRunner {
public:
    explicit SeaBattleGameStateIntro(std::shared_ptr<SeaBattleStateServices> services)
        : SeaBattleGameStateRunner(std::move(services)) {}

    SeaBattleGameState state() const override { return SeaBattleGameState::intro; }
    void resetNetworkedData() override;
    void enter(SeaBattleStateEntry entry) override;
    SeaBattleGameState update(double deltaTime) override;
    host::FrameDue secondsUntilDue() const override;

private:
    // The opening's start on the intro's own clock (its first frame), once it has begun.
    std::optional<double> startedAt_;
};

} // namespace seabattle
