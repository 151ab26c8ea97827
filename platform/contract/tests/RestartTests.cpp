/*
 * Plays a short match against a bot, lets the objects of that run go at the end of a block, then
 * builds new ones over the same files and compares. Data reaches the disk by three ways: the
 * configuration service keeps menu choices, the session store keeps the running match, and the
 * statistics database keeps a row about it. The temporary home stands outside the block, so the
 * files outlast the first run.
 */
#include "platform/contract/CoreDataSaveService.hpp"
#include "platform/contract/GameSaveService.hpp"
#include "platform/contract/SQLConfigurationService.hpp"
#include "platform/contract/tests/SeatTableFixture.hpp"
#include "platform/contract/tests/TempHome.hpp"

#include <gtest/gtest.h>

namespace platform::testgame {
namespace {

using State = PlayerSlotState<TestGame>;

// A whole single-player session on this device, then a second "process" made of fresh
// objects over the same files, which finds everything the first one kept.
TEST(Restart, ConfigurationSeatingRunningStateAndStatisticsSurviveARestart) {
    TempHome home;
    const std::vector<AppDatabase::GameRegistration> games{statisticsRegistration<TestGame>("TestGame")};
    const std::vector<State> seating{State::localSingleplayer(),
                                     State::ai(EmberwickAIConfiguration::medium(), AIColor::red)};
    TestConfiguration configuration;
    configuration.theme = "felt";
    TestCreationData stateBeforeQuit;

    {
        SQLConfigurationService<TestGame> menu;
        menu.saveConfiguration(configuration);
        menu.savePlayerSlots(seating);

        // The match is seated from what the menu service reads back, so a fault in keeping the
        // seats shows here as well as after the restart.
        MatchFixture match(menu.loadPlayerSlots());
        auto database = AppDatabase::create(games);
        ASSERT_TRUE(database.hasConnection());
        auto sessions = std::make_shared<CoreDataSaveService>();
        auto saveService = std::make_shared<SinglePlayerSaveService<TestGame>>(
            menu.loadConfiguration(), match.slots(), sessions->forGame<TestGame>(), database);
        // The save service needs the instance before save(); without one it logs an error and
        // stores nothing.
        saveService->setInstance(match.instance);

        match.sender->send({0, 2});                             // the person's move
        match.slots().executeBotTurn(1, match.instance->state); // the bot answers
        // Both moves must be applied before save(), or the stored state would lack the bot's
        // answer and differ from stateBeforeQuit.
        ASSERT_TRUE(match.loop.runUntil([&] { return match.instance->applied.size() == 2; }));
        saveService->save();
        match.loop.advance(1.0); // the statistics loop wakes
        match.loop.runUntilSettled();
        // Copied out here because the match ends with this block. Player 0 holds cell 2 from the
        // move {0, 2}, and the bot, player 1, has taken cell 0.
        stateBeforeQuit = match.instance->state;
        EXPECT_EQ(stateBeforeQuit.cells[2], 0);
        EXPECT_EQ(stateBeforeQuit.cells[0], 1);
    }

    // The next launch.
    host::TestMainLoop loop;
    auto database = AppDatabase::create(games);
    ASSERT_TRUE(database.hasConnection());
    auto seats = database.dbQueue->read(
        [](host::Database& db) { return db.fetchOne("SELECT seats, theme FROM testMatches"); });
    ASSERT_TRUE(seats);
    // The seats become one text, joined by commas in seat order: the local player gives "local"
    // and the medium bot "ai_medium", without its color.
    EXPECT_EQ(seats->get<std::string>("seats"), "local,ai_medium");
    EXPECT_EQ(seats->get<std::string>("theme"), "felt");

    SQLConfigurationService<TestGame> menu;
    EXPECT_EQ(menu.loadConfiguration(), configuration);
    EXPECT_EQ(menu.loadPlayerSlots(), seating);

    auto sessions = std::make_shared<CoreDataSaveService>();
    EXPECT_TRUE(sessions->hasSession(TestGame::SaveSlot::autoSave()));
    auto restored = sessions->restoredGameState<TestGame>(TestGame::SaveSlot::autoSave());
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->data, stateBeforeQuit);
    EXPECT_EQ(restored->configuration, configuration);
    EXPECT_EQ(restored->playerSlots, seating);
    EXPECT_EQ(restored->appVersion, NetworkVersion::current());
}

} // namespace
} // namespace platform::testgame
