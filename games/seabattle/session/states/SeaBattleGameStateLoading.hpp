#pragma once

#include "games/seabattle/session/states/SeaBattleGameStateRunner.hpp"

namespace seabattle {

// A new match before its opening: hands over to the intro at its first frame.
class SeaBattleGameStateLoading final : public SeaBattleGameStateRunner {
public:
    explicit SeaBattleGameStateLoading(std::shared_ptr<SeaBattleStateServices> services)
        : SeaBattleGameStateRunner(std::move(services)) {}

    SeaBattleGameState state() const override { return SeaBattleGameState::loading; }
    void resetNetworkedData() override {
        data().match.stateSerialized.value = SeaBattleGameStateSerialized::loading{};
    }
    void enter(SeaBattleStateEntry) override { refreshHint(); }
    SeaBattleGameState update(double) override { return SeaBattleGameState::intro; }
    host::FrameDue secondsUntilDue() const override { return 0.0; }
};

} // namespace seabattle
