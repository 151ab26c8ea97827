#pragma once
// An engine delegate for tests that only watch the engine: seat 0 is the player here, and
// nothing the engine tells the table is kept.
#include "games/yacht/rules/YachtEngine.hpp"

namespace yacht {

struct QuietEngineDelegate final : YachtEngineDelegate {
    bool isLocalPlayerSeat(std::int64_t seat) const override { return seat == 0; }
    void setSeatTurn(std::int64_t, bool) override {}
    void turnStarted(bool) override {}
    void turnChanged(std::int64_t) override {}
    void setRollsLeft(std::int64_t) override {}
    void showNotableRoll(YachtCategory) override {}
    void showWinScreen(const std::map<std::int64_t, YachtScoreSheet>&) override {}
    void saveProgress() override {}
    void matchEnded() override {}
    void trackMatchEnd(bool) override {}
};

} // namespace yacht
