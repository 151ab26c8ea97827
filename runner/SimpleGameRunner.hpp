#pragma once

#include "host/async/Cancellation.hpp"
#include "host/async/MainLoop.hpp"
#include "host/async/Spawn.hpp"
#include "host/reactive/Cancellable.hpp"
#include "platform/contract/CoreDataSaveService.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/ingame/PlatformNotificationController.hpp"
#include "platform/ingame/PlayerIconManager.hpp"
#include "platform/network/InGameReceiveLoop.hpp"
#include "platform/network/NetworkedPickupSynchronizer.hpp"
#include "runner/GameInstanceServices.hpp"
#include "runner/RunnerAdapters.hpp"
#include "runner/RunnerInput.hpp"
#include "runner/RunningMatchHandover.hpp"
#include "runner/SessionServices.hpp"
#include "runner/SimpleGameRunnerStage.hpp"
#include "runner/TableAnchor.hpp"
#include "runner/TableAnchorController.hpp"
#include "runner/VirtualEnvironmentManager.hpp"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace runner {

// What a session starts from.
template <typename Game> struct RunnerStart {
    std::shared_ptr<host::Entity> camera; // may be null
    typename Game::GameCreationDataType creationData;
    typename Game::ConfigurationType configuration;
    platform::NetworkParticipant arbitrator;
    std::vector<platform::PlayerSlotState<Game>> initialPlayerSlots;
    std::vector<platform::NetworkPlayer> spectators;
    std::shared_ptr<platform::AnalyticsSessionContext> sessionAnalytics;
    std::shared_ptr<platform::AnalyticsMatchContext<Game>> matchAnalytics;
    platform::AppDatabase appDatabase;
    std::shared_ptr<platform::Network<Game>> network;
    // A match already running that this device comes back into: the others play on, so
    // nobody is waited for.
    bool resumed = false;
};

// The players a session waits for and announces: the seated players in seat order, then the
// spectators.
template <typename Game>
std::vector<platform::NetworkPlayer> playersToLoad(const std::vector<platform::PlayerSlotState<Game>>& seats,
                                                   const std::vector<platform::NetworkPlayer>& spectators) {
    std::vector<platform::NetworkPlayer> players;
    for (const auto& seat : seats) {
        if (auto player = seat.player())
            players.push_back(*player);
    }
    players.insert(players.end(), spectators.begin(), spectators.end());
    return players;
}

// The spine of one game session, the same for every game: builds and wires every engine
// service of a match in a fixed order, waits until every player has loaded, has the game
// build its instance, then runs the transport's receive loop until the session ends. Main
// loop only.
template <typename Game>
class SimpleGameRunner : public std::enable_shared_from_this<SimpleGameRunner<Game>> {
public:
    using Instance = typename Game::GameInstanceType;
    using Receiver = typename Game::NetworkReceiverType;

    // Builds the session. Nothing when the loading was cancelled or the seating cannot make a
    // table; the transport is then disconnected. A table or game assets that cannot be loaded
    // end the program (they ship with it).
    static host::Task<std::shared_ptr<SimpleGameRunner>>
    create(RunnerStart<Game> start, SessionServices services, std::shared_ptr<RunnerInput> input);

    // The session's life: the instance is ticked until the receive loop ends; then the game
    // leaves the scene, input is reset and the transport disconnected, also when the run is
    // cancelled. Called once.
    host::Task<platform::ConnectionReturnReason> run();
    // Asks the arbitrator to restart with the game's restart data.
    void restart() { restartWithCreationData(Game::restartCreationData(configuration)); }
    // Asks the arbitrator to restart with this data; a device without a seat asks nothing.
    void restartWithCreationData(typename Game::GameCreationDataType data);
    // Stops the bots, tells the instance, detaches input and ends the banner subscriptions.
    void tearDown();

    std::shared_ptr<TableAnchor> tableAnchor;
    std::shared_ptr<platform::UiRoot> uiRoot;
    std::shared_ptr<platform::QFMaterialFactoryable> materialFactory;
    std::shared_ptr<platform::Tickable> inputCoordinator;
    std::shared_ptr<RunnerInput> input;
    std::shared_ptr<platform::UpdateTicker> ticker;
    std::shared_ptr<VirtualTableManager> virtualTableManager;
    std::shared_ptr<VirtualEnvironmentManager> virtualEnvironmentManager;
    std::shared_ptr<PointOfInterestController> pointOfInterestController;
    std::shared_ptr<platform::InGameUI<Game>> inGameUI;
    std::shared_ptr<const typename Game::AssetManifestType> assets;
    typename Game::ConfigurationType configuration;
    typename Game::GameCreationDataType initialState;
    std::shared_ptr<Instance> instance;
    std::shared_ptr<platform::GameButtonController<Game>> buttonController;
    // Lives as long as the session: a game may hold it weakly, and its statistics queue
    // flushes when it goes.
    std::shared_ptr<platform::GameSaveService<Game>> saveService;
    platform::NetworkParticipant arbitrator;
    std::shared_ptr<Receiver> gameNetworkReceiver;
    std::shared_ptr<platform::PlayerSlots<Game>> playerSlots;
    std::shared_ptr<platform::GameRoot> gameRoot;
    std::shared_ptr<platform::AnalyticsMatchContext<Game>> gameAnalytics;
    std::shared_ptr<platform::Network<Game>> network;
    std::shared_ptr<platform::BotExecutor<Game>> botExecutor;
    std::shared_ptr<platform::NetworkedPickupSynchronizer> pickupSynchronizer;
    std::shared_ptr<platform::PlatformNotificationController> platformNotificationController;
    // Gives the match to a device of it that comes back.
    std::shared_ptr<RunningMatchHandover<Game>> handover;
    SessionServices services;
    std::vector<host::AnyCancellable> cancellables;

private:
    // Where the match's record and saves go: nowhere but its statistics when it is shared over
    // the network, the device's stores when it is played alone.
    struct Saving {
        std::shared_ptr<platform::GameDataStore<Game>> dataStore;
        std::shared_ptr<platform::GameSaveService<Game>> saveService;
        static Saving make(const RunnerStart<Game>& start, const platform::GamePlayerSlots<Game>& slots);
    };
    // What the match keeps beyond the table: its leaderboards, its saves and its achievements
    // (none without a game service).
    struct MatchRecords {
        std::shared_ptr<platform::LeaderboardLedger<Game>> ledger;
        Saving saving;
        std::shared_ptr<platform::AchievementManager> achievements;
        static MatchRecords make(const RunnerStart<Game>& start, const SessionServices& services,
                                 const platform::GamePlayerSlots<Game>& slots);
    };
    // The services the game's instance is built with, from the session built so far.
    GameInstanceServices<Game>
    instanceServices(const RunnerStart<Game>& start, const SessionStage& stage, const MatchRecords& records,
                     const platform::GamePlayerSlots<Game>& slots,
                     std::shared_ptr<platform::EmberwickGameNetworkSender<Game>> sender) const;
    // The handover of the running match, reading the receiver's current creation data while it lives.
    std::shared_ptr<RunningMatchHandover<Game>> makeHandover(const RunnerStart<Game>& start);
    // The seats of the start, wired to the bots, the input and the table's turning; nothing when
    // the seating does not fit the game.
    static std::shared_ptr<platform::PlayerSlots<Game>>
    seatPlayers(const RunnerStart<Game>& start, const SessionStage& stage, RunnerInput& input,
                std::shared_ptr<platform::BotExecutor<Game>> botExecutor);
    // Tells everyone this device has loaded and, unless the match was already running, waits
    // until every seated player and spectator has.
    static host::Task<void> awaitEveryoneLoaded(const RunnerStart<Game>& start);
    // Banners for players who join or leave, and the handover to those who come back.
    void watchParticipants(const RunnerStart<Game>& start);
    // The one notice a match that its statistics could not be written. It is heard from the
    // start of the set-up, since a match's first row is written before its table shows, and
    // told once the table is: a notice told under the loading screen was never seen.
    struct FailedWriteNotice {
        std::atomic<bool> heard{false}; // set on the writer's thread
        bool pending = false;           // main loop
        bool tableShown = false;        // main loop
    };
    std::shared_ptr<FailedWriteNotice> failedWriteNotice_ = std::make_shared<FailedWriteNotice>();
    void listenForFailedWrites(const RunnerStart<Game>& start);
    void tellFailedWriteOnTheTable();
    static host::Task<void> answerInGame(std::weak_ptr<RunningMatchHandover<Game>> handover,
                                         platform::LobbyMessage<Game> message,
                                         platform::NetworkParticipant sender);
    void endRun(std::optional<platform::TickerTicket>& ticket);
    void showBanner(const std::vector<platform::NetworkParticipant>& participants,
                    const std::vector<platform::NetworkPlayer>& known, bool left);
};

} // namespace runner

#include "runner/SimpleGameRunnerImpl.hpp"
