/*
 * Checks that a match snapshot survives JSON in every running state and that inconsistency() finds
 * snapshots that cannot be a real match. The two are separate steps: decoding looks at the form
 * alone, so a text that decodes may still describe an impossible match. The misfit table starts
 * from a sound fight and spoils one thing per row.
 */
#include "games/seabattle/rules/SeaBattleGameSerialized.hpp"

#include "games/seabattle/rules/tests/SeaBattleTestBoards.hpp"
#include "host/json/testing/DecodeError.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace seabattle {
namespace {

using testing::fightingMatch;
using testing::newMatch;

// Splices the given text in unchecked beside valid game data, so a decoding failure can only come
// from the state part.
std::string stateJson(const std::string& stateSerialized) {
    return R"({"gameDataNetworked":)" + host::encodeJson(newMatch().gameDataNetworked) +
           R"(,"stateSerialized":)" + stateSerialized + "}";
}

constexpr auto decodeFailure = &host::testing::decodeError<SeaBattleGameSerialized>;

TEST(SeaBattleSnapshot, RoundTripsEveryState) {
    // Seat 1 attacks here, unlike in fightingMatch, so a turn lost on the way would show. The
    // boards hold no attacks and would give seat 0 the turn, yet decoding accepts this.
    SeaBattleFightingDataNetworked turn{false, 1, 0};
    const std::vector<SeaBattleGameStateSerialized> states{
        {SeaBattleGameStateSerialized::loading{}},      {SeaBattleGameStateSerialized::intro{{1.5, true}}},
        {SeaBattleGameStateSerialized::placingShips{}}, {SeaBattleGameStateSerialized::fightIntro{}},
        {SeaBattleGameStateSerialized::fighting{turn}}, {SeaBattleGameStateSerialized::gameOver{{3.25}}}};
    for (const auto& state : states) {
        auto match = fightingMatch();
        match.stateSerialized = state;
        EXPECT_EQ(host::decodeJson<SeaBattleGameSerialized>(host::encodeJson(match)), match)
            << caseName(state.state());
    }
    EXPECT_EQ(host::encodeJson(SeaBattleGameStateSerialized{SeaBattleGameStateSerialized::fighting{turn}}),
              R"({"fighting":{"_0":{"isCeasefire":false,"attackingSeat":1,"targetSeat":0}}})");
    // A state without data still writes "_0" with an empty object, whereas the plain
    // SeaBattleGameState below has no "_0" at all.
    EXPECT_EQ(host::encodeJson(SeaBattleGameStateSerialized{SeaBattleGameStateSerialized::fightIntro{}}),
              R"({"fightIntro":{"_0":{}}})");
    EXPECT_EQ(host::encodeJson(SeaBattleGameState::fighting), R"({"fighting":{}})");
}

TEST(SeaBattleSnapshot, ReadsTheOneStateCaseAndIgnoresOtherKeys) {
    auto match = host::decodeJson<SeaBattleGameSerialized>(
        stateJson(R"({"fighting":{"_0":{"isCeasefire":true,"attackingSeat":0,"targetSeat":1}},"other":1})"));
    EXPECT_EQ(match.stateSerialized.state(), SeaBattleGameState::fighting);
    match = host::decodeJson<SeaBattleGameSerialized>(stateJson(R"({"fightIntro":{"_0":7}})"));
    EXPECT_EQ(match.stateSerialized.state(), SeaBattleGameState::fightIntro)
        << "any value stands for an empty state";
    // The fighting part lacks its fields too, but the error is about the keys, so they are counted
    // before a payload is read.
    EXPECT_EQ(decodeFailure(
                  stateJson(R"({"intro":{"_0":{"accumulatedTime":0,"isDone":false}},"fighting":{"_0":{}}})")),
              "Invalid number of keys found, expected one.");
    EXPECT_EQ(decodeFailure(stateJson("{}")), "Invalid number of keys found, expected one.");
    // This check and the two after it ask only that decoding fails and leave the wording of the
    // error open.
    EXPECT_NE(decodeFailure(stateJson(R"({"fighting":{"_0":{"isCeasefire":true,"attackingSeat":0}}})")),
              "decoded")
        << "targetSeat is required";
    EXPECT_NE(decodeFailure(stateJson(R"({"loading":{}})")), "decoded") << "_0 is required";
    EXPECT_NE(decodeFailure(stateJson(R"({"loading":5})")), "decoded") << "a case value must be an object";
}

// Since an unspoiled fight fits, a refusal in the table below is due to the row's own change.
TEST(SeaBattleSnapshot, AFreshMatchAndAFightFit) {
    EXPECT_EQ(newMatch().inconsistency(), std::nullopt);
    EXPECT_EQ(fightingMatch().inconsistency(), std::nullopt);
}

struct Misfit {
    const char* what;
    // Changes the match in place; it may rely on a fighting state and on both fleets being placed.
    std::function<void(SeaBattleGameSerialized&)> spoil;
};

TEST(SeaBattleSnapshot, SnapshotsThatCannotBeAMatchAreRefused) {
    using Type = SeaBattleShipType;
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    const std::vector<Misfit> misfits{
        {"three seats",
         [](auto& m) {
             m.gameDataNetworked.seatCount = 3;
         }},
        {"a board missing",
         [](auto& m) {
             m.gameDataNetworked.boards.pop_back();
         }},
        {"boards swapped",
         [](auto& m) {
             // Each board carries its seat number, which no longer agrees with its index after the
             // swap.
             std::swap(m.gameDataNetworked.boards[0], m.gameDataNetworked.boards[1]);
         }},
        {"a 12 x 10 board",
         [](auto& m) {
             m.gameDataNetworked.boards[1].width = 12;
         }},
        {"a ship under another type's key",
         [](auto& m) {
             // The map key and the type stored in the ship must agree.
             m.gameDataNetworked.boards[0].ships[Type::carrier].shipType = Type::cruiser;
         }},
        {"a ship of another seat",
         [](auto& m) {
             m.gameDataNetworked.boards[0].ships[Type::cruiser].seat = 1;
         }},
        {"an anchor far off the board",
         [huge](auto& m) {
             // Adding an offset to this anchor would overflow, so the check has to cope with
             // coordinates at the limit.
             m.gameDataNetworked.boards[0].ships[Type::cruiser].pose.position = {huge, huge};
         }},
        {"a ship reaching off the board",
         [](auto& m) {
             // The carrier reaches two cells either way from its anchor, so y = 1 puts its front
             // at (0,-1).
             m.gameDataNetworked.boards[0].ships[Type::carrier].pose.position = {0, 1};
         }},
        {"overlapping ships",
         [](auto& m) {
             // The cruiser then covers (2,0) to (2,2), where the battleship already stands.
             m.gameDataNetworked.boards[0].ships[Type::cruiser].pose.position = {2, 1};
         }},
        {"a current seat out of range",
         [](auto& m) {
             m.gameDataNetworked.currentSeat = -1;
         }},
        {"a target seat out of range",
         [](auto& m) {
             m.stateSerialized.fightingData()->targetSeat = 2;
         }},
        {"a seat firing at itself",
         [](auto& m) {
             // Seat 0 is the attacker in this fight, so target 0 is the attacker itself.
             m.stateSerialized.fightingData()->targetSeat = 0;
         }},
        {"a turn the attacks do not give",
         [](auto& m) {
             // One shot at board 1 makes it seat 1's turn, but the running state still names seat
             // 0.
             m.gameDataNetworked.boards[1].attackPoints.push_back({5, 5});
         }},
    };
    for (const auto& misfit : misfits) {
        // Built anew for each row so that the changes do not add up.
        auto match = fightingMatch();
        misfit.spoil(match);
        EXPECT_NE(match.inconsistency(), std::nullopt) << misfit.what;
    }
}

} // namespace
} // namespace seabattle
