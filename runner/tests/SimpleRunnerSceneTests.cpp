/*
 * Plays whole sessions of a small test game on a test loop and checks what the scene sends,
 * journals and reports from loading to the end. A session loads, its run task starts once the loop
 * next goes on, and frames, interface events and gestures are then handed to the scene directly.
 * The recording network keeps the messages sent and counts disconnects, the journal keeps the
 * order of calls, and the session collects the events meant for its owner. Tests that need a
 * running game therefore load first and then let the loop go idle. Sessions are dropped before
 * their loop, which must still finish what they cancel.
 */
#include "localizations/QFStringKeys.hpp"
#include "platform/assets/QFAssetLoadError.hpp"
#include "platform/contract/tests/LoopbackNetwork.hpp"
#include "platform/network/tests/RecordingNetwork.hpp"
#include "runner/StandInAssetLoader.hpp"
#include "runner/TableCatalogue.hpp"
#include "runner/tests/RunnerTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <thread>

namespace runnertest {
namespace {

using platform::NetworkParticipant;
using Event = platform::InGameUiEvent<TestGame>;

// A local player in seat 0 against a red AI in seat 1. The local participant is also the
// arbitrator, so requests to the arbitrator are addressed to this same device. The session is
// optional so that a test can replace it and the destructor can drop it ahead of the loop.
struct SingleDevice : ::testing::Test {
    platform::testgame::TempHome home;
    host::TestMainLoop loop;
    AnalyticsFixture analytics{loop};
    NetworkParticipant local{1, platform::PlayerName::defaultName(), "🐶"};
    std::shared_ptr<platform::nettest::RecordingNetwork<TestGame>> network =
        std::make_shared<platform::nettest::RecordingNetwork<TestGame>>(local);
    std::optional<Session> session;

    SingleDevice() {
        session.emplace(network, local,
                        std::vector{platform::PlayerSlotState<TestGame>::player(networkPlayer(local)),
                                    platform::PlayerSlotState<TestGame>::ai({}, platform::AIColor::red)},
                        analytics.context);
    }
    // The session goes while the loop still runs, so the tasks it cancels (the statistics'
    // save loop on the worker pool) finish rather than outlive the loop.
    ~SingleDevice() override {
        session.reset();
        loop.runUntilSettled(5.0);
    }
    Scene& scene() { return *session->scene; }
    Journal& journal() { return *session->journal; }
    // Returns as soon as loading has finished, which may be before the run task has had its turn;
    // callers that need the instance to be running call runUntilIdle() next. The assertion leaves
    // this helper alone on failure, and the calling test goes on.
    void load() {
        session->startLoading();
        loop.runUntil([&] { return session->loading->isFinished(); });
        ASSERT_TRUE(session->loading->get().has_value());
    }
    // Runs one frame and returns just what that frame journalled. Earlier entries are thrown away,
    // so a test that looks for something in the whole journal must do so without calling this in
    // between.
    std::vector<std::string> frame() {
        journal().entries.clear();
        scene().update(1.0 / 60);
        return journal().entries;
    }
    // Counts the full-state messages that are requests and went to this one participant. A request
    // sent to two devices does not match, because the whole recipient list is compared. The count
    // covers the session from its start, so a second restart shows as 2.
    std::size_t restartRequestsTo(const NetworkParticipant& to) const {
        std::size_t n = 0;
        for (const auto& sent : network->sent) {
            // Null for any other kind of message; the && chain below stops there before reading
            // it.
            auto full = std::get_if<platform::NetworkMessage<TestGame>::FullStateUpdate>(&sent.message.type);
            n += full && full->_0.isRequest() && sent.recipients == std::vector{to} ? 1 : 0;
        }
        return n;
    }
};

TEST_F(SingleDevice, LoadingPlacesTableInterfaceAndSurroundingsUnderTheRootAndAnnouncesItself) {
    EXPECT_TRUE(frame().empty());                            // nothing ticks before loading
    scene().handleInGameUiEvent({Event::didPressOptions{}}); // dropped
    load();
    const auto& children = session->root->children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0]->name(), "Table root");
    EXPECT_EQ(children[1]->name(), "UiRoot");
    EXPECT_EQ(children[2]->name(), "Environment root");
    // The game hangs below the table root rather than beside it, so it follows the table wherever
    // that is moved or turned.
    EXPECT_TRUE(scene().runner()->gameRoot->parent() == children[0].get());

    ASSERT_FALSE(network->sent.empty());
    // Looks at the very first message: nothing may go out ahead of the word that this device has
    // finished loading.
    auto lobby = network->sent.front().message.lobbyMessage();
    ASSERT_TRUE(lobby && lobby->isFinishedLoading());
    EXPECT_EQ(network->sent.front().recipients, network->participants()->currentParticipants());
    EXPECT_TRUE(session->events.empty());
}

// The stand-ins, with the surroundings' sky loaded late or never.
class LateSurroundingsLoader final : public runner::SessionAssetLoader {
public:
    // No value stands for a sky that fails to load, not for one that loads at once.
    explicit LateSurroundingsLoader(std::optional<double> skyAfterSeconds)
        : skyAfterSeconds_(skyAfterSeconds) {}
    // Several klumps may be asked for through one loader. The one for the surroundings is told by
    // the sky dome among its flattened models; the others are built without delay.
    host::Task<runner::SessionKlump> loadAssetKlump(runner::SessionKlumpDefinition definition) override {
        const bool sky = std::ranges::any_of(definition.modelsFlattened, [](const auto& model) {
            return model.name == runner::TableCatalogue::librarySkyDome().name;
        });
        // Comes before the wait, so the optional is read below only when it holds a value.
        if (sky && !skyAfterSeconds_)
            throw std::runtime_error("the sky is gone");
        if (sky)
            co_await host::sleepFor(*skyAfterSeconds_);
        co_return runner::StandInAssetLoader::build(definition);
    }

private:
    std::optional<double> skyAfterSeconds_;
};

// The table the first surroundings bring is in the scene when loading ends, however late they
// load, so that it is made ready behind the loading screen; surroundings that never load hold
// loading up for a while only.
TEST_F(SingleDevice, LoadingEndsWithTheTableInTheSceneWhenItsSurroundingsComeLateOrNotAtAll) {
    // Bounds on the loading time in seconds of the loop's clock. A sky 0.5 s late must hold
    // loading for at least 0.5 s but less than the longest wait; a sky that fails must use up the
    // longest wait and end within 0.5 s after it.
    struct Case {
        std::optional<double> skyAfterSeconds;
        bool tableShown;
        double loadedAtLeast, loadedBefore;
    };
    const double longest = runner::SessionStage::longestTableWaitSeconds;
    for (const Case& c : {Case{0.5, true, 0.5, longest}, Case{std::nullopt, false, longest, longest + 0.5}}) {
        SCOPED_TRACE(c.tableShown ? "late surroundings" : "surroundings that fail");
        // The old session goes first and its cancelled tasks get time to finish, since the next
        // one is built on the same network and loop.
        session.reset();
        loop.runUntilSettled(5.0);
        session.emplace(network, local,
                        std::vector{platform::PlayerSlotState<TestGame>::player(networkPlayer(local)),
                                    platform::PlayerSlotState<TestGame>::ai({}, platform::AIColor::red)},
                        analytics.context);
        // Has to be in place before loading starts, or the sky would not be delayed.
        session->assetLoader = std::make_shared<LateSurroundingsLoader>(c.skyAfterSeconds);
        // The clock runs on from one case to the next, so times are measured from here.
        const double start = loop.now();
        load();
        EXPECT_GE(loop.now() - start, c.loadedAtLeast);
        EXPECT_LT(loop.now() - start, c.loadedBefore);
        const auto& table = scene().runner()->virtualTableManager;
        // The failing case still loads successfully, as load() asserts; it merely ends without a
        // table in the scene.
        EXPECT_EQ(table->currentTableEntity() != nullptr, c.tableShown);
        if (c.tableShown) {
            EXPECT_EQ(table->currentTableEntity()->parent(), session->root->children().front().get());
        }
    }
}

// A game whose own files cannot be read does not open, and says so: the program goes on, the
// session is left, and the failure names the file for the loading screen to show.
TEST_F(SingleDevice, AGameWhoseFilesCannotBeReadFailsToLoadNamingTheFile) {
    // This setting lives outside the fixture and would spoil the loading of later tests. It is
    // cleared straight after the load, ahead of the ASSERT below, which could leave the test
    // early.
    unreadableGameFile() = "file:///r/Cards.bundle/Card.usdc";
    // Started by hand because load() asserts success.
    session->startLoading();
    loop.runUntil([&] { return session->loading->isFinished(); });
    unreadableGameFile().reset();
    EXPECT_FALSE(session->loading->get().has_value());
    EXPECT_EQ(scene().state(), Scene::State::failed);
    ASSERT_TRUE(scene().loadFailure().has_value());
    EXPECT_EQ(scene().loadFailure()->file(), "file:///r/Cards.bundle/Card.usdc");
    EXPECT_EQ(network->disconnects, 1);
    EXPECT_TRUE(session->events.empty()) << "the loading screen tells the player, and leads home from there";
}

// The shared interface assets are as much the game's as its own files: when they cannot be read
// the game does not open either, and the failure names the file.
TEST_F(SingleDevice, InterfaceAssetsThatCannotBeReadFailTheLoadNamingTheFile) {
    session->loadInGameUIAssets = [](std::shared_ptr<runner::SessionAssetLoader>)
        -> host::Task<std::shared_ptr<const platform::InGameUIAssetSet>> {
        throw platform::QFAssetLoadError(platform::QFAssetLoadError::fileNotFound{"/r/UI/IconFace_Blue.png"});
        // Not reached, but needed: it makes the lambda a coroutine, so the error arises when the
        // assets are awaited and not at the call.
        co_return nullptr;
    };
    session->startLoading();
    loop.runUntil([&] { return session->loading->isFinished(); });
    EXPECT_FALSE(session->loading->get().has_value());
    EXPECT_EQ(scene().state(), Scene::State::failed);
    ASSERT_TRUE(scene().loadFailure().has_value());
    EXPECT_EQ(scene().loadFailure()->file(), "/r/UI/IconFace_Blue.png");
    EXPECT_EQ(network->disconnects, 1);
}

// The instance's own pointer is weak, so it can be unexpired here only because something else in
// the session still owns the service.
TEST_F(SingleDevice, TheSaveServiceLivesAsLongAsTheSessionEvenWhenTheGameHoldsItWeakly) {
    load();
    auto instance = std::dynamic_pointer_cast<RecordingInstance>(scene().runner()->instance);
    ASSERT_TRUE(instance);
    EXPECT_FALSE(instance->saveService.expired());
}

TEST_F(SingleDevice, TheEngineTickablesTickFirstAndTheInstanceOnlyWhileTheRunIsActive) {
    // A frame right after loading returns, before the run task has started: only the engine's
    // tickables.
    currentJournal() = session->journal;
    // The scene is loaded directly, inside a coroutine of the test, so that the frame can be taken
    // on the same turn of the loop. Going through load() would hand control back to the loop
    // first, and the run task might already have started.
    std::vector<std::string> firstFrame;
    auto s = session->scene;
    auto r = session->root;
    auto services = session->services();
    loop.run([&, s, r, services]() -> host::Task<void> {
        co_await s->load(services, r, nullptr);
        firstFrame = frame();
    });
    EXPECT_EQ(firstFrame, (std::vector<std::string>{"input"}));
    loop.runUntilIdle();
    EXPECT_EQ(frame(), (std::vector<std::string>{"input", "instance"}));

    // Losing the session ends the run: the instance stops ticking while the input still does, so
    // the table stays usable for the notice and the way home.
    network->end(); // the session is lost
    loop.runUntilIdle();
    EXPECT_EQ(frame(), (std::vector<std::string>{"input"}));
    EXPECT_EQ(session->eventCount<runner::SimpleRunnerEvent::didDisconnect>(), 1u);
    // The table says the connection was lost and keeps its way home.
    EXPECT_TRUE(
        scene().runner()->inGameUI->showing().is<platform::InGameUI<TestGame>::Showing::networkError>());
    for (const auto& event : session->events) {
        if (auto lost = std::get_if<runner::SimpleRunnerEvent::didDisconnect>(&event.value)) {
            EXPECT_TRUE(lost->toldOnTable);
        }
    }
    EXPECT_EQ(network->disconnects, 1);
    // The ended run has also taken the game out of the scene, although the runner itself is still
    // there to be asked.
    EXPECT_EQ(scene().runner()->gameRoot->parent(), nullptr);
}

TEST_F(SingleDevice, RestartAsksTheArbitratorOnceAndClosesTheMenuWhileRestartWithDataClosesNothing) {
    load();
    loop.runUntilIdle();
    auto ui = scene().runner()->inGameUI;
    // Opened first, so that the menu being closed after the restart proves something.
    scene().handleInGameUiEvent({Event::didPressOptions{}});
    EXPECT_TRUE(ui->isShowingIngameHamburger());
    scene().handleInGameUiEvent({Event::didPressRestart{}});
    loop.runUntilIdle();
    EXPECT_EQ(restartRequestsTo(local), 1u);
    EXPECT_FALSE(ui->isShowingIngameHamburger());

    // The first restart closed the menu; it is opened again to show that a restart carrying data
    // leaves it alone.
    ui->showIngameHamburger();
    auto data = TestGame::newGameCreationData({});
    data.turn = 1;
    scene().handleInGameUiEvent({Event::restart{data}});
    loop.runUntilIdle();
    // The count is cumulative: one from the menu's restart and one from this.
    EXPECT_EQ(restartRequestsTo(local), 2u);
    EXPECT_TRUE(ui->isShowingIngameHamburger());
    // The arbitrator (this device) executed it: the instance restarted with exactly that data.
    EXPECT_EQ(std::dynamic_pointer_cast<RecordingInstance>(scene().runner()->instance)->state, data);
}

// Presses home twice before the menu has closed and once after the tear-down. All three together
// must give a single event and a single tear-down.
TEST_F(SingleDevice, QuitTearsDownOnceTheMenuHasClosedThenReportsOnceHoweverOftenHomeIsPressed) {
    load();
    loop.runUntilIdle();
    scene().handleInGameUiEvent({Event::didPressQuit{}});
    scene().handleInGameUiEvent({Event::didPressQuit{}});
    EXPECT_TRUE(session->events.empty()); // the menu is still closing
    loop.advance(1.0);
    scene().handleInGameUiEvent({Event::didPressQuit{}});
    loop.advance(1.0);
    EXPECT_EQ(session->eventCount<runner::SimpleRunnerEvent::didPressQuit>(), 1u);
    // The journal is read whole, since no frame() has cleared it. Were the detach missing, find
    // would return the end and the comparison would fail.
    auto& entries = journal().entries;
    auto detach = std::find(entries.begin(), entries.end(), "detach input");
    auto event = std::find(entries.begin(), entries.end(), "event");
    EXPECT_LT(detach, event);
    EXPECT_EQ(std::dynamic_pointer_cast<RecordingInstance>(scene().runner()->instance)->tearDowns, 1);
    // Tear-down leaves the receive loop running; gestures no longer reach a coordinator.
    EXPECT_FALSE(scene().runFinished());
    // A null entity is journalled as "nothing", so a count of zero means that no coordinator
    // received the press.
    scene().pressBegan(nullptr);
    EXPECT_EQ(journal().count("pressBegan nothing"), 0u);
}

TEST_F(SingleDevice, ReleasingTheRunningSceneStillEndsTheRunAndDisconnects) {
    load();
    loop.runUntilIdle();
    // Held here so that the game root can still be examined once the scene is gone.
    auto runner = scene().runner();
    session->scene.reset();
    loop.runUntilIdle();
    EXPECT_EQ(network->disconnects, 1);
    EXPECT_EQ(runner->gameRoot->parent(), nullptr);
    EXPECT_EQ(journal().count("reset input"), 1u);
    EXPECT_TRUE(session->events.empty()); // a normal end reports nothing
}

TEST_F(SingleDevice, AStatisticsWriteThatFailsOnAWorkerIsToldOnceOnTheTable) {
    load();
    const auto banner = scene().runner()->platformNotificationController;
    // The thread works on a copy of the database, whose failures still reach this session's table.
    // Three are sent so that the single notice below is shown to stand for all of them.
    std::thread writer([database = session->database] {
        for (int i = 0; i < 3; ++i)
            database.writeFailures.send("could not save the match");
    });
    // The sends are over by now, so a banner that is still empty shows that the news waits for the
    // loop.
    writer.join();
    EXPECT_FALSE(banner->showing()) << "nothing is shown from the writer's thread";
    loop.runUntilIdle();
    ASSERT_TRUE(banner->showing());
    EXPECT_TRUE(
        std::holds_alternative<platform::PlatformNotification::matchNotRecorded>(banner->showing()->value));
    // Just past the display time. With three failures sent, a queued second notice would be
    // showing now.
    loop.advance(platform::PlatformNotificationController::displaySeconds + 0.1);
    EXPECT_FALSE(banner->showing());
    session->database.writeFailures.send("could not save the match");
    loop.runUntilIdle();
    EXPECT_FALSE(banner->showing()) << "one notice a match";
}

// A match's first row is written as its instance is made, while its table is still loading: a
// write that fails then is told too, once the table shows, where it was heard by nobody.
TEST_F(SingleDevice, AStatisticsWriteThatFailsWhileTheTableLoadsIsToldOnceItShows) {
    // Runs in the middle of load(), as the instance is made. Like the unreadable file it is set
    // outside the fixture, so it is cleared right after; a failed assertion inside load() does not
    // skip that.
    runnertest::whileMakingInstance() = [database = session->database] {
        database.writeFailures.send("could not save the match");
    };
    load();
    runnertest::whileMakingInstance() = nullptr;
    loop.runUntilIdle();
    const auto banner = scene().runner()->platformNotificationController;
    ASSERT_TRUE(banner->showing());
    EXPECT_TRUE(
        std::holds_alternative<platform::PlatformNotification::matchNotRecorded>(banner->showing()->value));
}

// Neither a game event nor a dismissed menu is passed on to the session's owner, hence the empty
// event list.
TEST_F(SingleDevice, LeaderboardAndGameEventsGoWhereTheyBelong) {
    load();
    loop.runUntilIdle();
    scene().handleInGameUiEvent({Event::gameEvent{5}});
    scene().handleInGameUiEvent({Event::dismissMenu{}});
    EXPECT_TRUE(scene().runner()->inGameUI->showing().is<platform::InGameUI<TestGame>::Showing::none>());
    EXPECT_TRUE(session->events.empty());
}

// Unlike a press on home, which waits for the menu to close, quitNow() reports before the loop
// takes another step. The second call adds nothing. The disconnect is checked after the scene has
// been released and the loop has run.
TEST_F(SingleDevice, ClosingTheWindowTearsDownAndReportsQuitAtOnce) {
    load();
    loop.runUntilIdle();
    scene().quitNow();
    scene().quitNow();
    EXPECT_EQ(session->eventCount<runner::SimpleRunnerEvent::didPressQuit>(), 1u);
    session->scene.reset();
    loop.runUntilIdle();
    EXPECT_EQ(network->disconnects, 1);
}

TEST_F(SingleDevice, GesturesReachTheTouchHandlerInEveryState) {
    auto piece = host::Entity::make("piece");
    // Pressed once before loading and once after, yet the journal must count one: the early press
    // is lost, not kept for later.
    scene().pressBegan(piece); // no coordinator yet: ignored by the handler
    load();
    scene().pressBegan(piece);
    scene().pressEnded(nullptr);
    scene().dragBegan(piece, host::Transform{});
    scene().dragChanged(host::Transform{});
    scene().dragEnded();
    scene().doubleTapped(piece);
    EXPECT_EQ(journal().count("pressBegan piece"), 1u);
    EXPECT_EQ(journal().count("pressEnded nothing"), 1u);
    EXPECT_EQ(journal().count("dragBegan piece"), 1u);
    EXPECT_EQ(journal().count("dragEnded"), 1u);
    EXPECT_EQ(journal().count("doubleTapped piece"), 1u);
}

TEST(RunnerSpectator, ADeviceWithoutASeatDoesNotAskForARestart) {
    platform::testgame::TempHome home;
    host::TestMainLoop loop;
    AnalyticsFixture analytics{loop};
    NetworkParticipant arbitrator{1, platform::PlayerName::defaultName(), "🐶"};
    NetworkParticipant watcher{2, platform::PlayerName::defaultName(), "🐱"};
    auto network = std::make_shared<platform::nettest::RecordingNetwork<TestGame>>(watcher);
    // The network belongs to participant 2, while the arbitrator and the only seated player is
    // participant 1. The watcher is passed in the last list, apart from the seats.
    Session session(network, arbitrator,
                    {platform::PlayerSlotState<TestGame>::player(networkPlayer(arbitrator)),
                     platform::PlayerSlotState<TestGame>::ai({}, platform::AIColor::red)},
                    analytics.context, {networkPlayer(watcher)});
    session.startLoading();
    loop.runUntil([&] { return session.loading->isFinished(); });
    loop.runUntilIdle();
    // Loading sends messages of its own, so the restart is judged by what is added after this
    // point.
    const auto before = network->sent.size();
    session.scene->handleInGameUiEvent({Event::didPressRestart{}});
    loop.runUntilIdle();
    EXPECT_EQ(network->sent.size(), before);
}

// A local match is kept for Home's question while it is played, and no longer once it is over
// (its save is removed then).
TEST(RunnerLocalMatch, IsKeptOnlyWhileItIsPlayed) {
    platform::testgame::TempHome home;
    host::TestMainLoop loop;
    AnalyticsFixture analytics{loop};
    NetworkParticipant local{1, platform::PlayerName::defaultName(), "🐶"};
    auto network = std::make_shared<platform::testgame::LoopbackNetwork<TestGame>>(local);
    std::optional<Session> session;
    session.emplace(network, local,
                    std::vector{platform::PlayerSlotState<TestGame>::player(networkPlayer(local)),
                                platform::PlayerSlotState<TestGame>::ai({}, platform::AIColor::red)},
                    analytics.context);
    session->startLoading();
    loop.runUntil([&] { return session->loading->isFinished(); });
    // A reference into the session's loading task, so it must not be used after the reset at the
    // end.
    const auto& loaded = session->loading->get();
    ASSERT_TRUE(loaded.has_value());
    // The question is a callable that may be empty, so its presence is asserted before it is
    // called.
    ASSERT_TRUE(loaded->isKept);
    auto instance = std::dynamic_pointer_cast<RecordingInstance>(loaded->gameInstance);
    ASSERT_TRUE(instance);
    ASSERT_TRUE(instance->isPlaying());
    EXPECT_TRUE(loaded->isKept());
    // With every cell at 0 the test game counts as over. No event announces this: isKept() works
    // out its answer when asked, so the same callable now says false.
    std::fill(instance->state.cells.begin(), instance->state.cells.end(), 0);
    ASSERT_FALSE(instance->isPlaying());
    EXPECT_FALSE(loaded->isKept()) << "the match is over: nothing is saved";
    session.reset();
    loop.runUntilSettled(5.0);
}

// A networked match is not said to be saved on Home's question: while a device stays that can
// hand it back, the question says how to take it up again (its code); with none, nothing.
TEST(RunnerNetworkedMatch, HomesQuestionTellsHowToTakeItUpAgainNeverThatItIsSaved) {
    platform::testgame::TempHome home;
    host::TestMainLoop loop;
    AnalyticsFixture analytics{loop};
    NetworkParticipant host{1, platform::PlayerName::defaultName(), "🐶"};
    NetworkParticipant guest{2, platform::PlayerName::defaultName(), "🐱"};
    auto network = std::make_shared<platform::nettest::RecordingNetwork<TestGame>>(host);
    // The guest is present before the session is made. Being there is enough for the match to be
    // kept; this test has no second device running.
    network->participants()->addParticipant(guest);
    std::optional<Session> session;
    session.emplace(network, host,
                    std::vector{platform::PlayerSlotState<TestGame>::player(networkPlayer(host)),
                                platform::PlayerSlotState<TestGame>::player(networkPlayer(guest))},
                    analytics.context);
    session->startLoading();
    loop.runUntil([&] { return session->loading->isFinished(); });
    const auto& loaded = session->loading->get();
    ASSERT_TRUE(loaded.has_value());
    ASSERT_TRUE(loaded->isKept && loaded->notSaved);
    EXPECT_TRUE(loaded->isKept()) << "the guest holds the match";
    EXPECT_EQ(loaded->notSaved(), std::optional(loc::QFString::Menu::Pause::RejoinWithCode()));
    // Both callables look at the participants anew when called, so removing the guest changes
    // their answers without the loop running.
    network->participants()->removeParticipant(guest);
    EXPECT_FALSE(loaded->isKept()) << "alone: leaving ends the match";
    EXPECT_EQ(loaded->notSaved(), std::nullopt) << "nothing is said of taking it up again";
    session.reset();
    loop.runUntilSettled(5.0);
}

} // namespace
} // namespace runnertest
