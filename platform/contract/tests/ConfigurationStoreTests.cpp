/*
 * Runs the SQL-backed configuration service against a real database file inside a temporary home,
 * from first run through save, reload, failed save and corrupt file. A test makes its TempHome
 * before its stores, because a store opens its file under that home as it is constructed. What was
 * persisted is judged by loading through the service, often from a second store on the same file,
 * or by querying the tables through the store's database queue. Failures inside the service do not
 * throw to the caller: they are seen as text on stdout or in the log.
 */
#include "host/log/Log.hpp"
#include "platform/contract/SQLConfigurationService.hpp"
#include "platform/contract/tests/TempHome.hpp"
#include "platform/contract/tests/TestGame.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

namespace platform::testgame {
namespace {

using State = PlayerSlotState<TestGame>;

// A second game sharing the file, with its own key.
struct OtherGame : TestGame {
    // Hides the inherited function and changes the key alone, so defaults and types stay those of
    // TestGame and a difference in what is loaded can come from the key only.
    static GameMetaData metaData() {
        auto m = TestGame::metaData();
        m.persistedDataKey = "otherGame";
        return m;
    }
};

// Counts the rows of all games together. The table name is joined into the text because SQL cannot
// bind a name as a parameter; a count without grouping yields one row even for an empty table, so
// the result is dereferenced unchecked.
std::int64_t rows(const SQLConfigurationService<TestGame>& store, const std::string& table) {
    return store.databaseQueue()->read([&](host::Database& db) {
        return db.fetchOne("SELECT count(*) AS n FROM " + table)->get<std::int64_t>("n");
    });
}

TEST(SQLConfigurationService, FirstRunGivesDefaultsAndStoresNothing) {
    TempHome home;
    SQLConfigurationService<TestGame> store;
    EXPECT_EQ(store.loadConfiguration(), TestGame::defaultConfiguration());
    EXPECT_EQ(store.loadPlayerSlots(), defaultPlayerSlots<TestGame>());
    // Loading the defaults above must not have written them.
    EXPECT_EQ(rows(store, "storedConfig"), 0);
    EXPECT_TRUE(std::filesystem::exists(home.path() / "Documents/com.playden.app.sqlite"));
}

TEST(SQLConfigurationService, SavedValuesComeBackThroughANewStoreAndReplaceTheirRow) {
    TempHome home;
    TestConfiguration configuration;
    configuration.seats = 3;
    configuration.theme = "marble";
    const std::vector<State> seats{State::localSingleplayer(),
                                   State::ai(EmberwickAIConfiguration::hard(), AIColor::blue),
                                   State::empty()};
    std::int64_t firstId = 0;
    {
        // The block ends this store's life, so the later loads must come from the file.
        SQLConfigurationService<TestGame> store;
        store.saveConfiguration(TestGame::defaultConfiguration());
        firstId = store.databaseQueue()->read([](host::Database& db) {
            return db.fetchOne("SELECT id FROM storedConfig")->get<std::int64_t>("id");
        });
        store.saveConfiguration(configuration);
        store.savePlayerSlots(seats);
        EXPECT_EQ(rows(store, "storedConfig"), 1);
        auto text = store.databaseQueue()->read(
            [](host::Database& db) { return db.fetchOne("SELECT id, data FROM storedConfig"); });
        // A changed id shows that saving puts in a new row instead of updating the old one in
        // place.
        EXPECT_NE(text->get<std::int64_t>("id"), firstId);
        // Pins the stored text: keys in alphabetical order, and the untouched speed, a double,
        // written as 1.
        EXPECT_EQ(text->get<std::string>("data"), R"({"seats":3,"speed":1,"theme":"marble"})");
    }
    SQLConfigurationService<TestGame> afterRestart;
    EXPECT_EQ(afterRestart.loadConfiguration(), configuration);
    EXPECT_EQ(afterRestart.loadPlayerSlots(), seats);
    // Another game's rows are its own.
    SQLConfigurationService<OtherGame> other;
    EXPECT_EQ(other.loadConfiguration(), TestGame::defaultConfiguration());
    // A save replaces its game's earlier row, so this also checks that the replacement leaves the
    // first game's row alone.
    other.saveConfiguration(TestGame::defaultConfiguration());
    EXPECT_EQ(afterRestart.loadConfiguration(), configuration);
}

TEST(SQLConfigurationService, UndecodableRowGivesTheDefaultAndIsReplacedOnSave) {
    TempHome home;
    SQLConfigurationService<TestGame> store;
    store.databaseQueue()->write([](host::Database& db) {
        // Written past the service, which would not produce such a row: seats is a number, here
        // given as a string. The key must be the one TestGame loads by, or the row would simply
        // not be found and the default would prove nothing.
        db.execute("INSERT INTO storedConfig (game, data) VALUES (?, ?)", {"testGame", R"({"seats":"two"})"});
    });
    {
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(store.loadConfiguration(), TestGame::defaultConfiguration());
        EXPECT_THAT(::testing::internal::GetCapturedStdout(),
                    ::testing::HasSubstr("error when loading config: typeMismatch at seats"));
    }
    store.saveConfiguration(TestGame::defaultConfiguration());
    EXPECT_EQ(rows(store, "storedConfig"), 1);
}

TEST(SQLConfigurationService, UnencodableConfigurationKeepsTheEarlierRow) {
    TempHome home;
    SQLConfigurationService<TestGame> store;
    TestConfiguration good;
    good.theme = "kept";
    store.saveConfiguration(good);
    TestConfiguration bad;
    // JSON has no number for infinity, so encoding fails at this field.
    bad.speed = std::numeric_limits<double>::infinity();
    {
        ::testing::internal::CaptureStdout();
        store.saveConfiguration(bad);
        EXPECT_THAT(::testing::internal::GetCapturedStdout(),
                    ::testing::HasSubstr("error when saving configuration: invalidValue at speed"));
    }
    EXPECT_EQ(store.loadConfiguration(), good);
}

TEST(SQLConfigurationService, ConfigurationAndSeatingAreSavedTogetherOrNotAtAll) {
    TempHome home;
    SQLConfigurationService<TestGame> store;
    TestConfiguration first;
    first.theme = "first";
    const std::vector<State> firstSeats{State::localSingleplayer(), State::empty()};
    store.saveConfigurationAndPlayerSlots(first, firstSeats);
    EXPECT_EQ(store.loadConfiguration(), first);
    EXPECT_EQ(store.loadPlayerSlots(), firstSeats);
    // The seating's row cannot be written: the configuration's must not land alone.
    store.databaseQueue()->write([](host::Database& db) {
        // ABORT undoes just the failing statement, not earlier ones in the same transaction, so
        // the configuration stays unchanged only if the service rolls the whole save back. The
        // trigger comes after the first save, which has to succeed, and its message 'full' ends
        // the expected error text.
        db.execute("CREATE TRIGGER refuse BEFORE INSERT ON storedPlayerSlots BEGIN SELECT RAISE(ABORT, "
                   "'full'); END");
    });
    TestConfiguration second;
    second.theme = "second";
    ::testing::internal::CaptureStdout();
    store.saveConfigurationAndPlayerSlots(second, {State::localSingleplayer(), State::localSingleplayer()});
    EXPECT_THAT(::testing::internal::GetCapturedStdout(),
                ::testing::HasSubstr("error when saving configuration and player slots: full"));
    EXPECT_EQ(store.loadConfiguration(), first);
    EXPECT_EQ(store.loadPlayerSlots(), firstSeats);
}

TEST(SQLConfigurationService, CorruptFileIsKeptAsideAndTheStoreStillWorks) {
    TempHome home;
    std::filesystem::create_directories(home.path() / "Documents");
    // The folder must exist first, since a stream does not create it. The temporary stream closes
    // at the end of this statement, so the bytes are in the file before the store opens it.
    std::ofstream(home.path() / "Documents/com.playden.app.sqlite") << std::string(5000, '!');
    host::ScopedLogCapture capture;
    SQLConfigurationService<TestGame> store;
    EXPECT_TRUE(capture.contains("Unable to load app database due to: "));
    TestConfiguration configuration;
    configuration.theme = "fresh";
    store.saveConfiguration(configuration);
    // A second service reads the value back, so the replacement database is on disk and not just
    // in the first store's memory.
    EXPECT_EQ(SQLConfigurationService<TestGame>().loadConfiguration(), configuration);
}

} // namespace
} // namespace platform::testgame
