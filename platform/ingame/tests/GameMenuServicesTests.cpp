#include "platform/ingame/GameMenuModel.hpp"
#include "platform/ingame/GameMenuServices.hpp"

#include "host/async/TestMainLoop.hpp"
#include "platform/contract/SQLConfigurationService.hpp"
#include "platform/contract/tests/TempHome.hpp"
#include "platform/contract/tests/TestGame.hpp"

#include <gtest/gtest.h>

namespace platform::testgame {
namespace {

using Slot = TestGame::SaveSlot;
using State = PlayerSlotState<TestGame>;

// Walks one slot through empty, saved, loaded and removed. The save is written through the session
// service and read through the menu's wrapper, so both must work on the same store.
TEST(GameMenuServices, TheMenusSaveServiceReadsWithoutRemoving) {
    TempHome home;
    auto sessions = std::make_shared<CoreDataSaveService>();
    AnyGameMenuSaveService<TestGame> saves(std::make_shared<CoreDataMenuSaveService<TestGame>>(sessions));
    EXPECT_FALSE(saves.hasSave(Slot::autoSave()));
    saves.remove(Slot::autoSave()); // nothing to remove: nothing happens
    EXPECT_FALSE(saves.load(Slot::autoSave()));

    TestCreationData data;
    data.cells = {1, 0, 0};
    sessions->save<TestGame>(Slot::autoSave(), data, TestGame::defaultConfiguration(),
                             defaultPlayerSlots<TestGame>());
    ASSERT_TRUE(saves.hasSave(Slot::autoSave()));
    auto loaded = saves.load(Slot::autoSave());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->data.cells, data.cells);
    EXPECT_TRUE(saves.hasSave(Slot::autoSave())) << "loading keeps the save";

    saves.remove(Slot::autoSave());
    EXPECT_FALSE(saves.hasSave(Slot::autoSave()));
    EXPECT_FALSE(saves.load(Slot::autoSave()));
}

// Writes go through the wrapper, while the seating is read back from the wrapped service itself; a
// wrapper with a store of its own would fail the last check.
TEST(GameMenuServices, TheConfigurationWrapperSharesItsService) {
    TempHome home;
    auto service = std::make_shared<SQLConfigurationService<TestGame>>();
    AnyGameMenuConfigurationService<TestGame> wrapper(service);
    EXPECT_EQ(wrapper.loadConfiguration(), TestGame::defaultConfiguration()) << "nothing stored yet";
    EXPECT_EQ(wrapper.loadPlayerSlots(), defaultPlayerSlots<TestGame>());

    TestConfiguration configuration;
    configuration.theme = "felt";
    wrapper.saveConfiguration(configuration);
    const std::vector<State> seating{State::localSingleplayer(),
                                     State::ai(EmberwickAIConfiguration::hard(), AIColor::blue)};
    wrapper.savePlayerSlots(seating);
    EXPECT_EQ(wrapper.loadConfiguration(), configuration);
    EXPECT_EQ(service->loadPlayerSlots(), seating);
}

// The neutral configuration service fills the game's lowest seat count: a minimum of 3 gives the
// local player followed by two red bots, and a minimum of 1 gives the local player alone.
TEST(GameMenuServices, NeutralServicesRememberNothingAndSeatRedBots) {
    struct Case {
        std::int64_t lowestSeats;
        std::size_t seats;
    };
    // lowestSeatCount is static and shared with other tests, so its value is kept here and put
    // back after the loop.
    const auto kept = TestGame::lowestSeatCount;
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
        TestGame::lowestSeatCount = c.lowestSeats;
        const auto slots = MockConfigService<TestGame>{}.loadPlayerSlots();
        ASSERT_EQ(slots.size(), c.seats);
        EXPECT_EQ(slots.front(), State::localSingleplayer());
        for (std::size_t i = 1; i < slots.size(); ++i)
            EXPECT_EQ(slots[i], State::ai(EmberwickAIConfiguration::defaultValue(), AIColor::red));
    }
    TestGame::lowestSeatCount = kept;

    // A menu over the neutral bundle offers no resume.
    GameMenuModel<TestGame> model(GameMenuUIDependencies<TestGame>{});
    // The model is asked about a resumable game only after appear, as in the mock bundle's test
    // below.
    model.appear();
    EXPECT_FALSE(model.resumableGame());
}

// The neutral bundle builds a menu without storage, a database or anyone to answer its events:
// nothing saved, the default configuration, a record that keeps nothing, analytics that report
// nowhere.
TEST(GameMenuServices, TheNeutralBundleKeepsNothingAndReportsNowhere) {
    TempHome home;
    // Declared before the bundle and the model, so the loop is destroyed after them.
    host::TestMainLoop loop;
    auto dependencies = GameMenuUIDependencies<TestGame>::mock();
    EXPECT_FALSE(dependencies.saveService->hasSave(TestGame::SaveSlot::autoSave()));
    EXPECT_EQ(dependencies.configService->loadConfiguration(), TestGame::defaultConfiguration());
    // Saving is accepted, yet the load that follows finds nothing: the store discards what it is
    // given.
    dependencies.gameDataStore->save(TestGame::PersistedData{});
    EXPECT_FALSE(dependencies.gameDataStore->load());
    ASSERT_TRUE(dependencies.analytics);
    // Nothing is asserted about the report or about the event sent further down; the point is that
    // both calls can be made with nobody listening.
    dependencies.analytics->trackScreenView(AnalyticsScreen{AnalyticsScreen::settings{}});
    EXPECT_FALSE(dependencies.appDatabase.hasConnection());
    dependencies.sendEvent({typename GameMenuUiEvent<TestGame>::didPressQuit{}});
    GameMenuModel<TestGame> model(dependencies);
    model.appear();
    EXPECT_FALSE(model.resumableGame());
    EXPECT_EQ(model.playerSlots().front(), State::localSingleplayer());
    // Lets work queued on the loop finish while the model and its services still exist.
    loop.runUntilIdle();
}

} // namespace
} // namespace platform::testgame
