/*
 * Checks the static answers Klondike gives the platform, with no table, session or loop running.
 * One test follows a configuration through new-match creation to its seed and its save slot names;
 * the other sends seats through the JSON codec in both directions.
 */
#include "games/klondike/game/KlondikeGameType.hpp"

#include "platform/contract/tests/GameTypeAnswers.hpp"

#include "host/json/Json.hpp"

#include <gtest/gtest.h>

namespace klondike {
namespace {

TEST(KlondikeGameType, OneSeatNoBotsAndDealsOfTheConfiguredDifficulty) {
    platform::testing::expectTheSharedStaticAnswers<Klondike>(platform::SessionType::klondike, "Klondike", 1);
    KlondikeGameConfiguration hard;
    hard.initialDifficulty = {KlondikeDifficulty::hard{}};
    platform::testing::expectFreshMatchesOfTheirCases<Klondike, KlondikeCreateSessionMessageData::newGame,
                                                      KlondikeCreateSessionMessageData::restart>(hard);
    const auto a = Klondike::newGameCreationData(hard);
    // Stops the test here on another case, since the std::get below would throw.
    ASSERT_TRUE(std::holds_alternative<KlondikeCreateSessionMessageData::newGame>(a.value));
    const auto hardSeeds = seedsFor(hard.initialDifficulty, hard.gameMode);
    const std::int64_t seed = std::get<KlondikeCreateSessionMessageData::newGame>(a.value).seed;
    // The seed may be any member of the pool for this difficulty and draw mode, so membership is
    // checked, not a fixed value.
    EXPECT_NE(std::find(hardSeeds.begin(), hardSeeds.end(), seed), hardSeeds.end());
    KlondikeGameConfiguration daily;
    daily.initialDifficulty = KlondikeDifficulty::makeDaily(100);
    daily.scoring = KlondikeScoringSystem::standard;
    // The identifier holds neither the 100 passed above nor the scoring.
    EXPECT_EQ(KlondikeGameSaveSlot::slotForConfiguration(daily).stateRestorationId(), "Klondike_daily");
    EXPECT_EQ(KlondikeGameSaveSlot::autoSave().stateRestorationId(), "Klondike_autosave");
}

// Klondike has no bots: a seat that names a bot's difficulty is refused when read, while the
// seats Klondike can have still read back.
TEST(KlondikeGameType, SeatDataNamingABotDoesNotDecode) {
    using Seat = platform::PlayerSlotState<Klondike>;
    EXPECT_THROW(host::decodeJson<Seat>(R"({"ai": {"configuration": {"easy": {}}, "color": {"red": {}}}})"),
                 host::DecodingError);
    for (const Seat& seat : platform::defaultPlayerSlots<Klondike>()) {
        // Compares whole seats after encoding and decoding, so a field lost on either side fails
        // if equality covers it.
        EXPECT_EQ(host::decodeJson<Seat>(host::encodeJson(seat)), seat);
    }
}

} // namespace
} // namespace klondike
