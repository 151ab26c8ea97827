/*
 * Checks how a match in progress is encoded, stored, read back and removed, from the payload text
 * up to the services a running game calls. A payload is a keyed tree written as a binary property
 * list and then as Base64; the store keeps it in a row of SavedSessionDTO, one row for a save
 * slot. Writes run away from the calling thread, so the tests wait for them through
 * finishPendingWrites() or through a read that waits itself. The application version is shared by
 * the whole process, and a test that changes it has to put it back.
 */
#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/log/tests/LogLines.hpp"
#include "platform/contract/CoreDataSaveService.hpp"
#include "platform/contract/GameSaveService.hpp"
#include "platform/contract/tests/SeatTableFixture.hpp"
#include "platform/contract/tests/TempHome.hpp"
#include "platform/contract/tests/TestGame.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform::testgame {
namespace {

using State = PlayerSlotState<TestGame>;
using Payload = SavedSessionPayload<TestGame>;
using Slot = DefaultSaveSlot<TestGame>;

// The match id is fixed so that separate calls give equal data, which the tests that compare a
// read payload with a fresh sample() depend on. The note holds 0 and 255, bytes that would not
// survive being handled as a C string or as UTF-8 text. 515 is the data version that stamped()
// gives for application version 2.3.7, so the last two fields agree.
RestoreSessionData<TestGame> sample() {
    TestCreationData data = TestGame::newGameCreationData({});
    data.matchId = "fixed-match";
    data.note = host::Bytes{0, 255, 7};
    return {TestConfiguration{},
            {State::localSingleplayer(), State::ai(EmberwickAIConfiguration::medium(), AIColor::red)},
            data,
            515,
            NetworkVersionType::release(2, 3, 7)};
}

// Compares field by field with EXPECT, so one run reports all the fields that differ rather than
// stopping at the first.
void expectEqual(const RestoreSessionData<TestGame>& a, const RestoreSessionData<TestGame>& b) {
    EXPECT_EQ(a.configuration, b.configuration);
    EXPECT_EQ(a.playerSlots, b.playerSlots);
    EXPECT_EQ(a.data, b.data);
    EXPECT_EQ(a.dataVersion, b.dataVersion);
    EXPECT_EQ(a.appVersion, b.appVersion);
}

// A payload made from a hand-built tree, for the older and damaged forms.
std::string payloadOf(const host::CodingValue& tree) {
    // Follows the same two steps as a real payload, so a test that alters the tree reaches the
    // checks on its content and does not fail earlier on the encoding.
    return host::base64Encode(host::encodeBinaryPropertyList(tree));
}

host::CodingValue currentTree() {
    return host::encodeToValue(sample());
}

TEST(SavedSessionPayload, WritesABinaryPropertyListAndReadsItBack) {
    const std::string text = Payload::write(sample());
    // The text is decoded by hand here, without Payload::read, so that a writer and a reader that
    // were wrong in the same way could not hide it from the test.
    auto bytes = host::base64Decode(text);
    ASSERT_TRUE(bytes);
    // A binary property list starts with these eight bytes.
    EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 8), "bplist00");
    // Byte buffers are data objects, not Base64 text.
    auto tree = host::decodeBinaryPropertyList(*bytes);
    EXPECT_EQ(tree.find("data")->find("note")->kind(), host::CodingValue::Kind::data);
    // The order of the keys is part of the written form, and data comes first.
    EXPECT_EQ(tree.keyAt(0), "data");
    expectEqual(Payload::read(text), sample());
}

TEST(SavedSessionPayload, OlderFormGetsDefaultSeatsAndDataVersionOne) {
    // Either key missing is enough to make the payload an older one, and then both values fall
    // back. With just playerSlots dropped the tree still says 515, yet the data version is read as
    // 1; with just dataVersion dropped the saved seats are still there, yet the default ones are
    // used.
    for (const char* dropped : {"playerSlots", "dataVersion"}) {
        host::CodingValue older = host::CodingValue::object();
        const host::CodingValue current = currentTree();
        for (std::size_t i = 0; i < current.size(); ++i) {
            if (current.keyAt(i) != dropped)
                older.set(current.keyAt(i), current.valueAt(i));
        }
        auto read = Payload::read(payloadOf(older));
        EXPECT_EQ(read.dataVersion, 1) << dropped;
        EXPECT_EQ(read.playerSlots, defaultPlayerSlots<TestGame>()) << dropped;
        EXPECT_EQ(read.data, sample().data);
    }
}

TEST(SavedSessionPayload, OlderFormWhoseDefaultSeatsDoNotFitIsDiscarded) {
    host::CodingValue older = host::CodingValue::object();
    TestConfiguration three;
    // The tree has no playerSlots, so the reader fills in the two default seats. Two do not fit a
    // configuration for three, and the session is refused rather than restored with a seat short.
    three.seats = 3;
    older.set("data", host::encodeToValue(sample().data));
    older.set("configuration", host::encodeToValue(three));
    older.set("appVersion", host::encodeToValue(NetworkVersionType::debug()));
    host::ScopedLogCapture capture;
    EXPECT_THROW(Payload::read(payloadOf(older)), host::DecodingError);
    EXPECT_TRUE(capture.contains(
        "discarding saved session in the older form: it has 2 seats but its configuration needs 3"));
}

TEST(SavedSessionPayload, DamagedPayloadsFailClearly) {
    const std::string good = Payload::write(sample());
    try {
        // A line break after the tenth character makes the text invalid Base64, which is reported
        // as SessionSaveError. The cases below are valid Base64 with bad content and give
        // DecodingError instead, so a caller of read() has two kinds of exception to expect.
        Payload::read(good.substr(0, 10) + "\n" + good.substr(10));
        ADD_FAILURE();
    } catch (const SessionSaveError& e) {
        EXPECT_STREQ(e.what(), "Could not load session");
    }
    // The first eight bytes are right and the rest is not a property list, so looking at the
    // opening bytes alone would not catch this.
    EXPECT_THROW(Payload::read(host::base64Encode(std::string("bplist00 but not really"))),
                 host::DecodingError);
    host::CodingValue noData = currentTree();
    // The key is present but holds a string where an object is expected.
    noData.set("data", host::CodingValue::string("wrong"));
    EXPECT_THROW(Payload::read(payloadOf(noData)), host::DecodingError);
    // An empty seat list is valid in itself; it just does not fit a two-seat configuration.
    host::CodingValue noSeats = currentTree();
    noSeats.set("playerSlots", host::CodingValue::array());
    EXPECT_THROW(Payload::read(payloadOf(noSeats)), host::DecodingError);
}

TEST(SavedSessionPayload, DebugBuildStampsDebugAndDataVersionZero) {
    // No version at all stands for a debug build: the stamp is then the debug case with data
    // version 0, where 2.3.7 gives 515.
    NetworkVersion::setApplicationShortVersion(std::nullopt);
    auto stamped = RestoreSessionData<TestGame>::stamped({}, {}, {});
    EXPECT_EQ(stamped.dataVersion, 0);
    EXPECT_EQ(host::encodeJson(stamped.appVersion), R"({"debug":{}})");
    NetworkVersion::setApplicationShortVersion("2.3.7");
    EXPECT_EQ(RestoreSessionData<TestGame>::stamped({}, {}, {}).dataVersion, 515);
    // Puts back the version that other tests count on, such as the one that expects "1.0.0" in the
    // stored row. The checks above are EXPECT, so a failed one does not skip this line.
    NetworkVersion::setApplicationShortVersion("1.0.0");
}

TEST(SavedSession, ItsKeyedFormHoldsItsFiveFieldsInOrderAndReadsBack) {
    const SavedSession<TestGame> session{"slot-1", "Local state for test for save slot 1",
                                         host::Date{123456.5}, sample(), "2.3.7"};
    // The names and their order are both pinned, because the keyed form is what gets stored and
    // read again.
    const host::CodingValue tree = host::encodeToValue(session);
    ASSERT_EQ(tree.size(), 5u);
    const std::vector<std::string> keys = {"id", "label", "created", "restoreSessionData", "version"};
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(tree.keyAt(i), keys[i]);
    // The round trip goes through JSON here, so the same keyed form has to work in a second
    // encoding besides the property list.
    const auto back = host::decodeJson<SavedSession<TestGame>>(host::encodeJson(session));
    EXPECT_EQ(back.id, session.id);
    EXPECT_EQ(back.label, session.label);
    EXPECT_EQ(back.created, session.created);
    EXPECT_EQ(back.version, session.version);
    expectEqual(back.restoreSessionData, session.restoreSessionData);

    // An older-form game state inside it is read as the payload's older form is.
    host::CodingValue restore = host::CodingValue::object();
    // Copies the nested game state without its seats and puts it in place of the whole one. The
    // data version then reads as 1 although 515 is still in the tree, just as for a payload on its
    // own.
    const host::CodingValue current = *tree.find("restoreSessionData");
    for (std::size_t i = 0; i < current.size(); ++i) {
        if (current.keyAt(i) != "playerSlots")
            restore.set(current.keyAt(i), current.valueAt(i));
    }
    host::CodingValue older = tree;
    older.set("restoreSessionData", restore);
    const auto fromOlder = host::decodeFromValue<SavedSession<TestGame>>(older);
    EXPECT_EQ(fromOlder.restoreSessionData.dataVersion, 1);
    EXPECT_EQ(fromOlder.restoreSessionData.playerSlots, defaultPlayerSlots<TestGame>());
}

// The order of the members matters. The home and the loop exist before the service opens its
// store, and they are destroyed after it, so writes that the service finishes while going away
// still have both.
struct SessionStoreFixture {
    TempHome home;
    host::TestMainLoop loop;
    std::shared_ptr<CoreDataSaveService> service = std::make_shared<CoreDataSaveService>();
    std::vector<State> seats{State::localSingleplayer(), State::empty()};

    std::int64_t rowCount() {
        // count(*) yields a row even for an empty table, so the result is used without a check.
        return service->sessionCache().queue().read([](host::Database& db) {
            return db.fetchOne("SELECT count(*) AS n FROM SavedSessionDTO")->get<std::int64_t>("n");
        });
    }
};

TEST(CoreDataSaveService, SavingTwiceLeavesOneRowWithTheSecondSave) {
    SessionStoreFixture f;
    int signals = 0;
    // The observer runs when a write is carried out, not when it is asked for, which is why
    // signals is compared after finishPendingWrites().
    f.service->addWillChangeObserver([&] { ++signals; });
    auto first = TestGame::newGameCreationData({});
    auto second = TestGame::newGameCreationData({});
    f.service->save<TestGame>(Slot::autoSave(), first, {}, f.seats);
    CoreDataSaveService::finishPendingWrites();
    EXPECT_EQ(signals, 1);
    f.service->save<TestGame>(Slot::autoSave(), second, {}, f.seats);
    EXPECT_EQ(f.rowCount(), 1);
    // The two saves hold different new games, so getting the second back proves that the row was
    // replaced and not merely kept.
    auto restored = f.service->restoredGameState<TestGame>(Slot::autoSave());
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->data, second);
    EXPECT_EQ(restored->playerSlots, f.seats);
    // Restoring keeps the save.
    EXPECT_TRUE(f.service->restoredGameState<TestGame>(Slot::autoSave()));
    // The row's id is built from the game and not from the slot alone; the label names both the
    // game and the slot.
    auto row = f.service->sessionCache().fetchSession("TestGameSave");
    EXPECT_EQ(*row.label, "Local state for TestGame for save slot autoSave");
    EXPECT_EQ(*row.version, "1.0.0");
}

TEST(CoreDataSaveService, MissingSlotsAndRowsAreHandledQuietly) {
    SessionStoreFixture f;
    host::ScopedLogCapture capture;
    // An empty store is an ordinary case: restoring gives nothing and logs why, and removing what
    // is not there does not throw.
    EXPECT_FALSE(f.service->restoredGameState<TestGame>(Slot::autoSave()));
    EXPECT_TRUE(capture.contains("Error while restoring session: Could not find session"));
    EXPECT_NO_THROW(f.service->remove(Slot::autoSave()));
    // This row has neither a date nor a payload. It counts as a session for hasSession(), but
    // there is nothing to restore from it, so the two answers differ until remove() clears the
    // row.
    f.service->sessionCache().queue().write([](host::Database& db) {
        db.execute("INSERT INTO SavedSessionDTO (id, label, version) VALUES (?, ?, ?)",
                   {"TestGameSave", "x", "1.0.0"});
    });
    EXPECT_FALSE(f.service->restoredGameState<TestGame>(Slot::autoSave()));
    EXPECT_TRUE(f.service->hasSession(Slot::autoSave()));
    f.service->remove(Slot::autoSave());
    EXPECT_FALSE(f.service->hasSession(Slot::autoSave()));
}

TEST(CoreDataSaveService, RowsWithColumnsOfTheWrongKindOrUnrepresentableDatesAreDamagedNotFatal) {
    // SQLite lets a blob stand in a text column, so the type of a column says little about what a
    // row really holds.
    const host::SqlValue blob(host::SqlBlob{1, 2, 3});
    const std::string payload = Payload::write(sample());
    // Apart from the value its name points to, the columns of a case are good ones, so a failure
    // belongs to that value. The payload is a real one for the same reason: a bad date or label
    // has to be noticed although the match itself could be read.
    const struct {
        const char* name;
        host::SqlArguments row; // created, label, restoreSessionData, version
    } cases[] = {
        {"blob label", {"2026-01-01 00:00:00.000", blob, payload, "1.0.0"}},
        {"blob version", {"2026-01-01 00:00:00.000", "x", payload, blob}},
        {"blob payload", {"2026-01-01 00:00:00.000", "x", blob, "1.0.0"}},
        {"year 1012", {"1012-05-01 12:00:00.000", "x", payload, "1.0.0"}},
        {"year 9999", {"9999-05-01 12:00:00.000", "x", payload, "1.0.0"}},
        {"text that is no saved match", {"2026-01-01 00:00:00.000", "x", "not base64 at all!", "1.0.0"}},
        {"a saved match cut short",
         {"2026-01-01 00:00:00.000", "x", payload.substr(0, payload.size() / 2), "1.0.0"}},
        {"no payload", {"2026-01-01 00:00:00.000", "x", host::SqlValue{}, "1.0.0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case keeps the log count and the row of one case out of the next.
        SessionStoreFixture f;
        f.service->sessionCache().queue().write([&](host::Database& db) {
            db.execute("INSERT INTO SavedSessionDTO (id, created, label, restoreSessionData, version) "
                       "VALUES ('TestGameSave', ?, ?, ?, ?)",
                       c.row);
        });
        host::ScopedLogCapture capture;
        EXPECT_TRUE(f.service->hasSession(Slot::autoSave()))
            << "a damaged row is still a save, kept and told of";
        EXPECT_FALSE(f.service->restoredGameState<TestGame>(Slot::autoSave()));
        // A menu opening asks for the row's date and its match, and again when shown anew:
        // the row's damage is one line.
        (void)f.service->savedAt(Slot::autoSave());
        // By now the damaged row has been read three times, by two restores and one request for
        // its date, yet the count below has to be exactly one. The store must therefore remember
        // what it has already reported.
        EXPECT_FALSE(f.service->restoredGameState<TestGame>(Slot::autoSave()));
        const auto records = capture.sink().records();
        EXPECT_EQ(std::count_if(records.begin(), records.end(),
                                [](const host::LogRecord& record) {
                                    return record.level == host::LogLevel::error &&
                                           record.message.find("is damaged") != std::string::npos;
                                }),
                  1);
        // The damaged row can still be replaced and removed.
        f.service->remove(Slot::autoSave());
        EXPECT_EQ(f.rowCount(), 0);
    }
}

TEST(CoreDataSaveService, FailedSaveKeepsTheOldOne) {
    SessionStoreFixture f;
    auto kept = TestGame::newGameCreationData({});
    f.service->save<TestGame>(Slot::autoSave(), kept, {}, f.seats);
    // The trigger aborts an insert while the table armed has a row, and it has one from the start.
    // The refusal comes at the insert, so if a save clears the old row first, that step has to be
    // undone as well for the old match to survive.
    f.service->sessionCache().queue().write([](host::Database& db) {
        db.execute(
            "CREATE TABLE armed (x); INSERT INTO armed VALUES (1);"
            "CREATE TRIGGER refuse BEFORE INSERT ON SavedSessionDTO WHEN (SELECT count(*) FROM armed) > 0 "
            "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    });
    host::ScopedLogCapture capture;
    f.service->save<TestGame>(Slot::autoSave(), TestGame::newGameCreationData({}), {}, f.seats);
    // The refused write happens on another thread. Waiting here makes sure that its error is
    // logged before the capture is searched.
    CoreDataSaveService::finishPendingWrites();
    EXPECT_TRUE(capture.contains("Error while saving session "));
    auto restored = f.service->restoredGameState<TestGame>(Slot::autoSave());
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->data, kept);
}

// The status the Home question shows is what became of the saves: on the file; failed, and why
// (the table dropped behind the running store's back, a refused write); or never on the file at
// all when a folder stands where it belongs (the saves live in memory for this run).
TEST(CoreDataSaveService, TheSaveStatusSaysWhetherTheMatchIsOnTheFileAndWhyNot) {
    {
        SessionStoreFixture f;
        f.service->save<TestGame>(Slot::autoSave(), TestGame::newGameCreationData({}), {}, f.seats);
        EXPECT_EQ(f.service->saveStatus(), SaveStatus::saved);
        // The store is already open and does not notice that its table is gone until the next
        // write fails.
        f.service->sessionCache().queue().write(
            [](host::Database& db) { db.execute("DROP TABLE SavedSessionDTO"); });
        host::ScopedLogCapture capture;
        f.service->save<TestGame>(Slot::autoSave(), TestGame::newGameCreationData({}), {}, f.seats);
        EXPECT_EQ(f.service->saveStatus(), SaveStatus::writeFailed);
        EXPECT_TRUE(capture.contains("Error while saving session "));
        // A store opened again makes the table anew, and the next save lands.
        auto again = std::make_shared<CoreDataSaveService>();
        again->save<TestGame>(Slot::autoSave(), TestGame::newGameCreationData({}), {}, f.seats);
        EXPECT_EQ(again->saveStatus(), SaveStatus::saved);
        EXPECT_TRUE(again->hasSession(Slot::autoSave()));
    }
    {
        SessionStoreFixture f;
        // This trigger has no condition, so inserts fail until it is dropped. The status describes
        // the latest save: failed while the trigger stands, saved again after it has gone.
        f.service->sessionCache().queue().write([](host::Database& db) {
            db.execute("CREATE TRIGGER refuse BEFORE INSERT ON SavedSessionDTO BEGIN SELECT RAISE(ABORT, "
                       "'no'); END");
        });
        f.service->save<TestGame>(Slot::autoSave(), TestGame::newGameCreationData({}), {}, f.seats);
        EXPECT_EQ(f.service->saveStatus(), SaveStatus::writeFailed);
        f.service->sessionCache().queue().write(
            [](host::Database& db) { db.execute("DROP TRIGGER refuse"); });
        f.service->save<TestGame>(Slot::autoSave(), TestGame::newGameCreationData({}), {}, f.seats);
        EXPECT_EQ(f.service->saveStatus(), SaveStatus::saved) << "a save that lands again clears the failure";
    }
    {
        TempHome home;
        host::TestMainLoop loop;
        // Creating a folder inside the store's path turns the path itself into a folder, so no
        // database file can be opened there. The save is then kept in memory, and the status says
        // so rather than claiming that it was saved.
        std::filesystem::create_directories(CoreDataSessionCache::storePath() / "a folder");
        auto service = std::make_shared<CoreDataSaveService>();
        service->save<TestGame>(Slot::autoSave(), TestGame::newGameCreationData({}), {},
                                {State::localSingleplayer(), State::empty()});
        EXPECT_EQ(service->saveStatus(), SaveStatus::keptInMemoryOnly);
        // The view made for a single game has to pass on the same status as the store behind it.
        EXPECT_EQ(service->forGame<TestGame>()->saveStatus(), SaveStatus::keptInMemoryOnly);
    }
    {
        // A store that could not be had at start because its disk is full tells a full disk.
        TempHome home;
        host::TestMainLoop loop;
        // The opener throws the error SQLite gives for a full disk. As in the folder case there is
        // no file to write to, but the error code makes the status diskFull, so the cause is not
        // lost.
        auto service = std::make_shared<CoreDataSaveService>(
            std::make_shared<CoreDataSessionCache>(host::DatabaseQueue::openedLater(
                CoreDataSessionCache::storePath(), []() -> std::shared_ptr<host::DatabaseQueue> {
                    throw host::DatabaseError(SQLITE_FULL, "database or disk is full");
                })));
        service->save<TestGame>(Slot::autoSave(), TestGame::newGameCreationData({}), {},
                                {State::localSingleplayer(), State::empty()});
        EXPECT_EQ(service->saveStatus(), SaveStatus::diskFull);
    }
}

// A disk that holds each write of the session store until released. A write that is never
// released goes on after two seconds, counted, so that a write made on the caller's own thread
// fails the test instead of hanging it.
class HeldDisk {
public:
    // The observer is called during a write, so blocking in it holds that write back. It keeps a
    // plain pointer to this object, so the writes of the service must be over before the HeldDisk
    // is destroyed.
    explicit HeldDisk(CoreDataSaveService& service) {
        service.addWillChangeObserver([this] { hold(); });
    }
    // The disk stays open from then on, so later writes pass without waiting.
    void release() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }
    // Releases the disk a moment later, from another thread, while this one waits on the store.
    std::thread releaseSoon() {
        // The thread uses this object, so the caller has to join it before the HeldDisk goes;
        // destroying a std::thread that is still joinable would also end the program.
        return std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            release();
        });
    }
    int writesDone() {
        const std::lock_guard lock(mutex_);
        return done_;
    }
    int writesNeverReleased() {
        const std::lock_guard lock(mutex_);
        return timedOut_;
    }

private:
    void hold() {
        std::unique_lock lock(mutex_);
        // The wait returns at once if the disk is already open, and returns false if two seconds
        // pass without a release. The write is counted as done in both cases. A save that wrote on
        // the caller's own thread would thus come back with writesDone() at 1, and the check for 0
        // right after it would fail.
        if (!opened_.wait_for(lock, std::chrono::seconds(2), [this] { return open_; }))
            ++timedOut_;
        ++done_;
    }

    // Guards the three values below, which the writing thread and the test thread both use.
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
    int done_ = 0;
    int timedOut_ = 0;
};

// The last move of a match saves it and ends it: neither waits for the disk on the main loop,
// and the removal lands after the save, so the match that ended never comes back as a resume.
TEST(CoreDataSaveService, SavesAndRemovalsLeaveTheMainLoopAndLandInTheOrderAsked) {
    TempHome home;
    MatchFixture match(
        {State::localSingleplayer(), State::ai(EmberwickAIConfiguration::easy(), AIColor::red)});
    auto database = AppDatabase::inMemory({statisticsRegistration<TestGame>("TestGame")});
    auto sessions = std::make_shared<CoreDataSaveService>();
    HeldDisk disk(*sessions);
    auto service = std::make_shared<SinglePlayerSaveService<TestGame>>(
        TestConfiguration{}, match.slots(), sessions->forGame<TestGame>(), database);
    service->setInstance(match.instance);
    match.loop.runUntilSettled();

    service->save();
    // Lets the loop hand the queued save to the store before the match ends. Left in the queue, it
    // would be dropped when the match finishes, and one write would be counted below instead of
    // two.
    match.loop.runUntilIdle();
    EXPECT_EQ(disk.writesDone(), 0) << "the main loop waited for the save to reach the disk";
    // With every cell taken by player 0 the match counts as over, so the next save() ends in a
    // removal.
    match.instance->state.cells.assign(match.instance->state.cells.size(), 0);
    service->save(); // the match is over: its save is removed
    match.loop.runUntilIdle();
    EXPECT_EQ(disk.writesDone(), 0) << "the main loop waited for the removal to reach the disk";

    disk.release();
    // hasSession() waits for the writes asked before it, so the counts below are final: one save
    // and one removal. Had they landed the other way round, the row would still be there.
    EXPECT_FALSE(sessions->hasSession(Slot::autoSave())) << "the ended match would come back as a resume";
    EXPECT_EQ(disk.writesDone(), 2);
    EXPECT_EQ(disk.writesNeverReleased(), 0);
    match.loop.runUntilSettled();
}

// What the Home question and the menus read waits for the writes asked before it, whichever
// service asked them: a write not done yet is never told as saved, nor missed as a resume.
TEST(CoreDataSaveService, ReadsWaitForTheWritesAskedBeforeThem) {
    SessionStoreFixture f;
    f.service->sessionCache().queue().write([](host::Database& db) {
        db.execute("CREATE TRIGGER refuse BEFORE INSERT ON SavedSessionDTO BEGIN SELECT RAISE(ABORT, "
                   "'no'); END");
    });
    HeldDisk disk(*f.service);
    {
        host::ScopedLogCapture capture;
        f.service->save<TestGame>(Slot::autoSave(), TestGame::newGameCreationData({}), {}, f.seats);
        EXPECT_EQ(disk.writesDone(), 0) << "the save waited for the disk";
        // The release is set going before the question is asked, because saveStatus() blocks this
        // thread until the held write is through. The answer must be the failure that the trigger
        // causes, which is not known until then.
        auto releaser = disk.releaseSoon();
        EXPECT_EQ(f.service->saveStatus(), SaveStatus::writeFailed);
        releaser.join();
    }
    CoreDataSaveService::finishPendingWrites();

    SessionStoreFixture other;
    HeldDisk otherDisk(*other.service);
    other.service->save<TestGame>(Slot::autoSave(), TestGame::newGameCreationData({}), {}, other.seats);
    EXPECT_EQ(otherDisk.writesDone(), 0) << "the save waited for the disk";
    // A second service that asked for no write itself. It has to wait for the write of the first
    // one, so the order of writes cannot be a matter of one service alone.
    auto menus = std::make_shared<CoreDataSaveService>();
    auto releaser = otherDisk.releaseSoon();
    EXPECT_TRUE(menus->hasSession(Slot::autoSave())) << "another service's save was not seen";
    releaser.join();
    EXPECT_EQ(otherDisk.writesNeverReleased(), 0);
}

// A service that goes (a match left, the program ending) first finishes the writes asked of it.
TEST(CoreDataSaveService, DestroyingTheServiceFinishesItsWrites) {
    TempHome home;
    host::TestMainLoop loop;
    auto service = std::make_shared<CoreDataSaveService>();
    HeldDisk disk(*service);
    service->save<TestGame>(Slot::autoSave(), TestGame::newGameCreationData({}), {},
                            {State::localSingleplayer(), State::empty()});
    EXPECT_EQ(disk.writesDone(), 0) << "the save waited for the disk";
    auto releaser = disk.releaseSoon();
    // Letting go of the last pointer blocks until the held write is done; the other thread
    // releases the disk meanwhile.
    service.reset();
    releaser.join();
    EXPECT_EQ(disk.writesDone(), 1);
    // A bare cache reads the file without any service that could wait for the write, so the row
    // must already be there.
    EXPECT_TRUE(CoreDataSessionCache().hasSession("TestGameSave"));
}

// Stands in for the session store and counts calls, so a test can tell how often the game's save
// service reaches it. A session exists as long as there were more saves than removals.
struct RecordingSaveService : SaveService<TestGame> {
    int saves = 0;
    int removes = 0;
    void save(const Slot&, const TestCreationData&, const TestConfiguration&,
              const std::vector<State>&) override {
        ++saves;
    }
    bool hasSession(const Slot&) override { return saves > removes; }
    std::optional<RestoredGameState<TestGame>> restoredGameState(const Slot&) override {
        return std::nullopt;
    }
    void remove(const Slot&) override { ++removes; }
};

TEST(GameSaveServices, SinglePlayerSavesWhilePlayingAndFinishesWhenOver) {
    MatchFixture match(
        {State::localSingleplayer(), State::ai(EmberwickAIConfiguration::easy(), AIColor::red)});
    auto database = AppDatabase::inMemory({statisticsRegistration<TestGame>("TestGame")});
    auto sessions = std::make_shared<RecordingSaveService>();
    auto service = std::make_shared<SinglePlayerSaveService<TestGame>>(TestConfiguration{}, match.slots(),
                                                                       sessions, database);
    match.loop.runUntilSettled(); // the statistics loop's first pass is over
    {
        // Without an instance there is nothing to save. Two calls give two log lines, so the
        // message is repeated and not held back after the first.
        host::ScopedLogCapture capture;
        service->save();
        service->save();
        auto records = capture.sink().records();
        EXPECT_EQ(std::count_if(records.begin(), records.end(),
                                [](const auto& r) { return r.message == detail::missingInstance; }),
                  2);
    }
    service->setInstance(match.instance);
    service->save();
    // save() just queues the state; the store sees it when the loop runs, which is why the count
    // is read after runUntilIdle().
    EXPECT_TRUE(service->saveQueue().hasPending());
    match.loop.runUntilIdle();
    EXPECT_EQ(sessions->saves, 1);
    // The match ends: save queues the element, then finish stores a fresh one and removes the save.
    match.instance->state.cells.assign(match.instance->state.cells.size(), 0);
    service->save();
    // Finishing empties the queue at once, so the state queued by this last save() does not reach
    // the store. The count of saves stays at 1 while removals go to 1; a late save here would
    // bring the ended match back.
    EXPECT_FALSE(service->saveQueue().hasPending());
    match.loop.runUntilSettled();
    EXPECT_EQ(sessions->saves, 1);
    EXPECT_EQ(sessions->removes, 1);
    auto kinds = database.dbQueue->read([](host::Database& db) {
        return db.fetchOne("SELECT seats FROM testMatches")->get<std::string>("seats");
    });
    EXPECT_EQ(kinds, "local,ai_easy");
    // Without an instance, finish still removes the save.
    match.instance.reset();
    match.receiver.reset();
    // Nothing can be taken for the statistics now, but the removal still runs and the count goes
    // from 1 to 2.
    service->finish();
    match.loop.runUntilSettled();
    EXPECT_EQ(sessions->removes, 2);
}

TEST(GameSaveServices, MultiPlayerAndEmptyServicesNeverTouchSavedSessions) {
    MatchFixture match({State::localSingleplayer(), State::empty()});
    auto database = AppDatabase::inMemory({statisticsRegistration<TestGame>("TestGame")});
    // This service is given no session store, just the statistics database, so its queue and
    // finish() serve the match record alone.
    MultiPlayerSaveService<TestGame> multi(TestConfiguration{}, match.slots(), database);
    match.loop.runUntilSettled();
    multi.setInstance(match.instance);
    multi.save();
    EXPECT_TRUE(multi.saveQueue().hasPending());
    multi.finish();
    EXPECT_FALSE(multi.saveQueue().hasPending());
    match.loop.runUntilSettled();
    // The empty service accepts the same calls and does nothing that shows in the database: the
    // one row counted below comes from the multiplayer service.
    EmptyGameSaveService<TestGame> empty;
    empty.setInstance(match.instance);
    empty.save();
    empty.finish();
    EXPECT_EQ(database.dbQueue->read([](host::Database& db) {
        return db.fetchOne("SELECT count(*) AS n FROM testMatches")->get<std::int64_t>("n");
    }),
              1);
}

} // namespace
} // namespace platform::testgame
