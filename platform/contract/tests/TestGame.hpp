/*
 * Defines a complete miniature game whose types plug into the platform's game contract, with hooks
 * and counters that tests can reach. A configuration gives creation data, which an instance holds
 * as its state; moves come in through the receiver, which passes them to the instance, and the bot
 * picks its move from that same state. When a match is stored, the statistics type writes one row
 * for it. TestGame ties the types together, and the assertions at the end make the build fail if
 * they stop meeting the contract.
 */
#pragma once

// A small game that exists only to prove the contract: seats take turns writing their
// number into the first free cell of a row of cells.

#include "host/async/Task.hpp"
#include "host/json/CodableMacros.hpp"
#include "host/json/UUID.hpp"
#include "host/sql/Database.hpp"
#include "platform/contract/DefaultPlugInTypes.hpp"
#include "platform/contract/EmberwickGame.hpp"
#include "platform/contract/PlayerSlots.hpp"
#include "platform/contract/RequestingSeat.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::testgame {

// The types below name TestGame as their game before it is defined, and its definition in turn
// needs them complete.
struct TestGame;

// The defaults are a valid two-seat game. Tests put recognisable texts into the theme to see
// whether a configuration survived being stored.
struct TestConfiguration {
    using AnalyticsData = EmptyEmberwickGameConfigurationAnalyticsData;
    std::int64_t seats = 2;
    std::string theme = "wood";
    double speed = 1.0;

    std::int64_t numberOfPlayerSlots() const { return seats; }
    AnalyticsData analyticsData() const { return {}; }
    friend bool operator==(const TestConfiguration&, const TestConfiguration&) = default;
};
HOST_CODABLE(TestConfiguration, seats, theme, speed)

struct TestConfigurationUpdate {
    using TypeToUpdate = TestConfiguration;
    // An empty field means "leave as it is", so an update can change one setting without knowing
    // the other.
    std::optional<std::int64_t> seatCount;
    std::optional<std::string> theme;

    // Works on a copy and leaves the argument untouched. A seat count of 3 with no theme turns 2
    // seats, "wood", 1.0 into 3 seats, "wood", 1.0; the speed cannot be changed by an update.
    TestConfiguration apply(const TestConfiguration& configuration) const {
        TestConfiguration copy = configuration;
        if (seatCount)
            copy.seats = *seatCount;
        if (theme)
            copy.theme = *theme;
        return copy;
    }
    static TestConfigurationUpdate playerSlots(std::int64_t count) { return {count, std::nullopt}; }
};
HOST_CODABLE(TestConfigurationUpdate, seatCount, theme)

struct TestMove {
    // This number is also what gets written into the cell, so it must not be negative: a negative
    // cell counts as free.
    std::int64_t seat = 0;
    std::int64_t cell = 0;
    friend bool operator==(const TestMove&, const TestMove&) = default;
};
HOST_CODABLE(TestMove, seat, cell)

struct TestCreationData {
    std::string matchId;
    std::vector<std::int64_t> cells; // -1: free
    // Applying a move leaves this as it is; only replacing the whole state changes it.
    std::int64_t turn = 0;
    host::Bytes note;
    friend bool operator==(const TestCreationData&, const TestCreationData&) = default;
};
HOST_CODABLE(TestCreationData, matchId, cells, turn, note)

class TestInstance : public Tickable {
public:
    using Game = TestGame;
    explicit TestInstance(TestCreationData data) : state(std::move(data)) {}
    void tick(double) override {}
    // Nothing here moves by itself.
    host::FrameDue secondsUntilDue() const override { return host::notDue; }
    void handleInGameUIEvent(int) {}
    void tearDown() { ++tearDowns; }
    // The match lasts as long as one cell is free. A state without cells counts as finished.
    bool isPlaying() const {
        for (auto c : state.cells) {
            if (c < 0)
                return true;
        }
        return false;
    }
    // A move outside the row is dropped silently and not recorded: with six cells, 0 to 5 are
    // accepted. A cell that is already taken is overwritten, as neither its content nor the turn
    // is checked.
    void apply(const TestMove& move) {
        if (move.cell < 0 || move.cell >= static_cast<std::int64_t>(state.cells.size()))
            return;
        state.cells[static_cast<std::size_t>(move.cell)] = move.seat;
        applied.push_back(move);
    }
    TestCreationData state;
    std::vector<TestMove> applied;
    // This and the count of seat changes only ever go up, so a test can tell one call from two.
    int tearDowns = 0;
    int seatChanges = 0;
};

// Shares ownership of the instance and keeps no state of its own, so tests see the effect of each
// call on the instance.
class TestReceiver {
public:
    using Game = TestGame;
    explicit TestReceiver(std::shared_ptr<TestInstance> instance) : instance(std::move(instance)) {}
    void receiveStateUpdate(const TestMove& move) { instance->apply(move); }
    TestCreationData currentCreationData() const { return instance->state; }
    void playerSlotsChanged(const GamePlayerSlots<TestGame>&) { ++instance->seatChanges; }
    // Replaces the state only. The list of applied moves and both counters carry on across a
    // restart.
    void restart(const TestCreationData& data, const GamePlayerSlots<TestGame>&) { instance->state = data; }
    std::shared_ptr<TestInstance> instance;
};

// Takes the first free cell.
class TestBot {
public:
    using Game = TestGame;
    // Called on the worker thread before the bot answers (tests hold the answer back with it).
    static inline std::function<void(std::int64_t seat)> beforeAnswer;
    // The pause the executor puts before a move (tests change it).
    static inline BotThinkingTime pause = BotThinkingTime::none();
    // Loop seconds one decision takes (tests move the manual clock on with it).
    static inline std::function<void()> whileDeciding;
    explicit TestBot(const TestConfiguration&) {}
    // The hooks run first, the one that may hold the answer back before the one that moves time
    // on, and then the cells are searched from the left. With the cells 0, 1, -1, -1 the bot takes
    // cell 2.
    EmberwickBotMove<TestMove> decide(std::int64_t seat, const TestCreationData& state,
                                      const EmberwickAIConfiguration&) const {
        // The hooks are static and shared by all bots, and they stay set until changed. Calling an
        // empty std::function would throw, hence the checks.
        if (beforeAnswer)
            beforeAnswer(seat);
        if (whileDeciding)
            whileDeciding();
        for (std::size_t i = 0; i < state.cells.size(); ++i) {
            if (state.cells[i] < 0)
                return EmberwickBotMove<TestMove>::execute({seat, static_cast<std::int64_t>(i)});
        }
        // Reached when no cell is free, including when there are no cells.
        return EmberwickBotMove<TestMove>::pass();
    }
    BotThinkingTime thinkingTime() const { return pause; }
};

struct TestStatistics {
    using Game = TestGame;
    static void registerMigrations(host::DatabaseMigrator& migrator) {
        migrator.registerMigration("Create test matches", [](host::Database& db) {
            db.execute("CREATE TABLE testMatches (matchId TEXT PRIMARY KEY NOT NULL, seats TEXT NOT NULL)");
        });
        // The added column allows null, so rows inserted with only a match id and seats remain
        // valid.
        migrator.registerMigration("add theme to test matches", [](host::Database& db) {
            db.execute("ALTER TABLE testMatches ADD COLUMN theme TEXT");
        });
    }
    static host::Task<void> updateStatistics(const TestCreationData& data,
                                             const TestConfiguration& configuration,
                                             const std::vector<PlayerSlotOccupantType<TestGame>>& seats,
                                             const AppDatabase& database);
};

// An empty type that fills each place where the contract asks for an interface or asset type this
// game does not have.
struct TestUi {
    using Game = TestGame;
};

struct TestGame {
    using GameMetaData = GameMetaDataRecord;
    using GameCreationDataType = TestCreationData;
    using UpdateGameDataType = TestMove;
    using GameInstanceType = TestInstance;
    using AssetManifestType = TestUi;
    using ConfigurationType = TestConfiguration;
    using ConfigurationUpdateType = TestConfigurationUpdate;
    using NetworkReceiverType = TestReceiver;
    using BotCalculatorType = TestBot;
    using PersistedData = NoPersistedData;
    using Leaderboards = NoLeaderboards<TestGame>;
    using GameButtonLayout = DefaultGameButtonLayout<TestGame>;
    using GameMainMenuUIType = TestUi;
    using InGameUIType = NoInGameUI;
    using InGameOptionsUIType = TestUi;
    using InGameUIEvent = int;
    using ShortConfigUIType = TestUi;
    using ConfigUIType = TestUi;
    using SaveSlot = DefaultSaveSlot<TestGame>;
    using AnalyticsType = NoAnalyticsIngameEventData;
    using AiConfigurationType = EmberwickAIConfiguration;
    using GameStatisticsType = TestStatistics;

    static constexpr SessionType sessionType = SessionType::reversi;
    // Not a constant: a test may change it, and metaData reads it again at each call.
    static inline std::int64_t lowestSeatCount = 2;

    static GameMetaData metaData() {
        GameMetaDataRecord m;
        m.maxNumberOfAis = 3;
        m.playerSlotCountRange = {lowestSeatCount, 4};
        m.title = QFString::localized("Game.Test.Title");
        m.analyticsNameString = "test";
        m.deepLinkNameString = "test";
        m.saveSlotGameIdentifier = "TestGameSave";
        m.multiplayerIdentifier = "test";
        m.persistedDataKey = "testGame";
        return m;
    }
    static ConfigurationType defaultConfiguration() { return {}; }
    // Every move acts for the seat it names.
    static std::optional<std::int64_t> requestingSeat(const TestMove& move) { return move.seat; }
    // The configuration is not looked at: there are six free cells whatever the seat count, and a
    // new random match id each time.
    static GameCreationDataType newGameCreationData(const ConfigurationType&) {
        return {host::UUID::random().uuidString(), std::vector<std::int64_t>(6, -1), 0, {}};
    }
    // A restarted match gets a new id as well, so its statistics row does not replace that of the
    // match before it.
    static GameCreationDataType restartCreationData(const ConfigurationType& c) {
        return newGameCreationData(c);
    }
    static std::shared_ptr<NetworkReceiverType>
    makeNetworkReceiver(std::shared_ptr<GameInstanceType> instance) {
        return std::make_shared<TestReceiver>(std::move(instance));
    }
};

// Defined down here because it uses seats of TestGame, which must be complete by then.
inline host::Task<void>
TestStatistics::updateStatistics(const TestCreationData& data, const TestConfiguration& configuration,
                                 const std::vector<PlayerSlotOccupantType<TestGame>>& seats,
                                 const AppDatabase& database) {
    if (!database.hasConnection())
        co_return;
    std::string kinds;
    // The names are joined in seat order, with a comma before each one but the first, so two seats
    // give one text with a single comma.
    for (const auto& seat : seats)
        kinds += (kinds.empty() ? "" : ",") + seat.analyticsName();
    database.writeOrLog("could not save the match", [&](host::Database& db) {
        // The match id is the primary key, so storing the same match again replaces its row
        // instead of failing.
        db.execute("INSERT OR REPLACE INTO testMatches (matchId, seats, theme) VALUES (?, ?, ?)",
                   {data.matchId, kinds, configuration.theme});
    });
}

// These need the finished TestGame and therefore stand last. A member that no longer fits the
// contract is reported here, at compile time.
static_assert(EmberwickGame<TestGame>);
static_assert(UpdatesNameTheirSeat<TestGame>);

} // namespace platform::testgame
