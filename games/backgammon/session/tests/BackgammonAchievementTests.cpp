/*
 * Checks which achievements a round reports on one device, and in what order. Each table row pairs
 * an ending reason, the holders of both seats and a bot level with the expected ids. `reported`
 * turns a row into a game state and seat callbacks, and collects the ids handed to its callback.
 * Every call builds its own state, so rows cannot affect each other.
 */
#include "games/backgammon/session/BackgammonAchievement.hpp"

#include <gtest/gtest.h>

namespace backgammon {
namespace {

using Id = platform::AchievementIdentifier;
using Level = platform::EmberwickAIConfiguration;

// A round that ended for the reason, with the seats as given.
struct Round {
    BackgammonEndingReason reason;
    // A seat that is neither local nor a bot's belongs to a person on another device, as dark does
    // in "two people, the winner's device".
    bool localLight, localDark, aiLight, aiDark;
    Level difficulty;
};

std::vector<Id> reported(const Round& round) {
    BackgammonGameState state(host::UUID::random(), {}, BackgammonMatchScore::one, {}, 1);
    // No round is played: the ending is written straight into a fresh state with an empty log.
    state.endingReason = round.reason;
    // Seat 0 is light and any other seat dark; the lambdas borrow `round`, so `seats` must not
    // outlive this call.
    const BackgammonAchievement::Seats seats{
        [&](std::int64_t seat) { return seat == 0 ? round.localLight : round.localDark; },
        [&](std::int64_t seat) { return seat == 0 ? round.aiLight : round.aiDark; },
        [&](std::int64_t) {
            return round.difficulty;
        }};
    std::vector<Id> ids;
    BackgammonAchievement::make(seats, state).updateAchievements([&](Id id, std::int64_t value) {
        // Even `backgammonWin10` is reported with 1, a single step rather than a total.
        EXPECT_EQ(value, 1);
        ids.push_back(id);
    });
    return ids;
}

TEST(BackgammonAchievement, TheRoundsFactsReportTheirAchievementsInOrder) {
    using R = BackgammonEndingReason;
    const struct {
        const char* name;
        Round round;
        // Order counts, and an empty list means no report at all.
        std::vector<Id> expected;
    } cases[] = {
        {"dark (local) wins a gammon against a hard bot",
         {R::darkGammon, false, true, true, false, Level::hard()},
         {Id::backgammonWin, Id::backgammonWin10, Id::backgammonWinGammon, Id::backgammonHardWin}},
        {"the bot wins", {R::lightGammon, false, true, true, false, Level::hard()}, {}},
        {"two people, the winner's device",
         {R::lightSingleGame, true, false, false, false, Level::easy()},
         {Id::backgammonWin, Id::backgammonWin10, Id::backgammonMultiplayerCompleted}},
        {"two people, the loser's device",
         {R::lightSingleGame, false, true, false, false, Level::easy()},
         {Id::backgammonMultiplayerCompleted}},
        {"the opponent refused the cube",
         {R::darkForfeitedByCube, true, false, false, true, Level::medium()},
         {Id::backgammonWin, Id::backgammonWin10}},
        {"a backgammon is not also a gammon",
         {R::lightBackgammon, true, false, false, true, Level::easy()},
         {Id::backgammonWin, Id::backgammonWin10, Id::backgammonWinBackgammon}},
        {"a round still in play", {R::none, true, false, false, true, Level::hard()}, {}},
        {"a spectator sees a hard bot lose",
         {R::lightSingleGame, false, false, true, true, Level::hard()},
         {Id::backgammonHardWin}},
        {"a medium bot loses",
         {R::lightSingleGame, true, false, false, true, Level::medium()},
         {Id::backgammonWin, Id::backgammonWin10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reported(c.round), c.expected);
    }
}

} // namespace
} // namespace backgammon
