/*
 * Builds on a match fixture with a single local player and swaps in buttons, achievements and a
 * leaderboard whose effects a test can read back. What the game reports passes through the manager
 * or the ledger and ends in two shared recorders, which the test inspects directly. The static
 * helpers make the creation messages for a match that is new or already under way.
 */
#pragma once

// One Klondike match on one device (see platform/headless/LocalMatchFixture.hpp), in frames of
// 1/30 s, with the in-game bar's buttons, recorded achievements and a daily leaderboard that
// keeps the scores it is given.

#include "games/klondike/session/KlondikeHeadlessMatch.hpp"
#include "games/klondike/session/KlondikeNetworkReceiver.hpp"

#include "platform/headless/LocalMatchFixture.hpp"

#include <memory>
#include <vector>

namespace klondike::testing {

using RecordingSaveService = platform::RecordingSaveService<Klondike>;
using platform::RecordingAchievements;

struct KlondikeMatchFixture : platform::LocalMatchFixture<KlondikeMatchTraits> {
    // The achievements the game reported.
    std::shared_ptr<RecordingAchievements> recordedAchievements = std::make_shared<RecordingAchievements>();
    // The scores the daily leaderboard was given.
    std::shared_ptr<std::vector<std::int64_t>> submitted = std::make_shared<std::vector<std::int64_t>>();

    explicit KlondikeMatchFixture(KlondikeGameConfiguration c = {})
        : LocalMatchFixture({platform::PlayerSlotState<Klondike>::localSingleplayer()}, nullptr, c) {
        frameSeconds = 1.0 / 30.0;
        buttons = std::make_shared<platform::GameButtonController<Klondike>>();
        // Default member initialisers run before this body, so both recorders already exist when
        // they are handed over here and in recordingLeaderboard().
        achievements = std::make_shared<platform::AchievementManager>(recordedAchievements);
        leaderboard = recordingLeaderboard();
    }

    const KlondikeGame& game() const { return *instance->game; }
    // The same object as game(), but mutable; both dereference the instance, so a match has to
    // exist first.
    KlondikeGame& player() { return *instance->game; }

    static KlondikeCreateSessionMessageData newGame(std::int64_t seed) {
        return {KlondikeCreateSessionMessageData::newGame{host::UUID::random(), seed}};
    }
    static KlondikeCreateSessionMessageData running(const KlondikeGameStateData& state,
                                                    host::UUID id = host::UUID::random()) {
        return {KlondikeCreateSessionMessageData::runningGame{id, state}};
    }

private:
    std::shared_ptr<platform::LeaderboardLedger<Klondike>> recordingLeaderboard() {
        platform::LeaderboardSubmitter<Klondike> submitter;
        // The capture shares ownership of the score list. It lives in the closure, not in the
        // coroutine frame, so the submitter has to stay alive until the body has run.
        submitter.submit = [scores = submitted](std::int64_t score, KlondikeLeaderboards,
                                                KlondikeGameConfiguration) -> host::Task<void> {
            scores->push_back(score);
            co_return;
        };
        submitter.canSubmit = [] {
            return true;
        };
        return std::make_shared<platform::LeaderboardLedger<Klondike>>(configuration, std::move(submitter));
    }
};

} // namespace klondike::testing
