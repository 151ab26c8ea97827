/*
 * Checks the static answers of the game type: shared contract helpers judge its session type, name
 * and fresh matches, and a table of updates judges the seat that requestingSeat reads from each.
 */
#include "games/yacht/game/YachtGameType.hpp"

#include "platform/contract/tests/GameTypeAnswers.hpp"

#include <gtest/gtest.h>

namespace yacht {
namespace {

using Update = YachtStateUpdateMessageData;

TEST(YachtGameType, AnswersTheContractsStaticQuestions) {
    platform::testing::expectTheSharedStaticAnswers<Yacht>(platform::SessionType::yacht, "Yacht", 2);
    platform::testing::expectFreshMatchesOfTheirCases<Yacht, YachtCreateSessionMessageData::newGame,
                                                      YachtCreateSessionMessageData::restart>({});
}

// Marks and throws act for the seat they carry; the other updates name none and are judged
// against the turn by the receiver.
TEST(YachtGameType, UpdatesActForTheSeatTheyCarry) {
    // The same turn goes into the mark and both throws, yet the mark must answer 1 and the throws
    // 2, so taking a mark's seat from the field that serves throws fails here.
    YachtGameStateData::TurnData turn{12, 3, 3, 2, 3, 1};
    YachtGameStateData::PlayerScoreData score{1, YachtCategory::ones, {{"ones", 3}}};
    struct Case {
        const char* name;
        Update update;
        std::optional<std::int64_t> seat;
    };
    const std::vector<Case> cases = {
        {"mark", {Update::markScore{turn, score}}, 1},
        {"throw", {Update::beginThrow{{}, turn, {}, false}}, 2},
        {"bot throw", {Update::botLockThenThrow{{}, {}, turn, {}}}, 2},
        {"lock", {Update::diceState{{}}}, std::nullopt},
        {"phase", {Update::throwPhase{}}, std::nullopt},
        {"put down", {Update::putDownDice{{}, {}}}, std::nullopt},
    };
    // A mismatch doesn't stop the loop, so the remaining rows still run and the name tells which
    // failed.
    for (const auto& c : cases)
        EXPECT_EQ(Yacht::requestingSeat(c.update), c.seat) << c.name;
}

} // namespace
} // namespace yacht
