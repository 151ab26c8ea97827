/*
 * Builds a match session, runs it and takes it apart. `create` sets up the table, takes the loaded
 * assets, seats the players, reports this device as loaded and only then has the game make its
 * instance; `run` ticks that instance while the receive loop serves the transport. The steps hand
 * results on through the runner's fields, so their order matters: the seats need the bot executor,
 * and the handover needs the seats and the receiver. Stored subscriptions hold the runner weakly,
 * while `run` and a restart request keep it alive until they finish.
 */
#pragma once

// The templates of SimpleGameRunner.hpp.

namespace runner {

template <typename Game>
host::Task<std::shared_ptr<SimpleGameRunner<Game>>>
SimpleGameRunner<Game>::create(RunnerStart<Game> start, SessionServices services,
                               std::shared_ptr<RunnerInput> input) {
    // The runner is owned by a shared pointer from the start, because `listenForFailedWrites` and
    // `watchParticipants` call `shared_from_this` on it during the set-up.
    auto runner = std::make_shared<SimpleGameRunner>();
    auto& self = *runner;
    self.initialState = start.creationData;
    self.arbitrator = start.arbitrator;
    self.configuration = start.configuration;
    services = withStandIns(std::move(services));
    self.services = services;
    self.materialFactory = services.materialFactory;
    if (services.registerSystemsAndComponents)
        services.registerSystemsAndComponents();

    const auto loader = services.assetLoader;
    // The table, the in-game interface and the game's own assets load side by side (their files
    // decode on the workers at once); each is taken below where the set-up needs it.
    using Manifest = typename Game::AssetManifestType;
    // The loader and the configuration are captured by value: the load runs beside this coroutine
    // and must not refer to its frame, which an exception or a cancel may end first.
    auto manifestLoad = host::spawn([loader, configuration = start.configuration]() -> host::Task<Manifest> {
        co_return co_await GameSessionFactory<Game>::loadAssetManifest(loader, configuration);
    });
    auto uiAssetsLoad = startInGameUIAssetsLoad(services);
    UnfinishedLoads unfinished;
    // Pushed as copies of the handles, since both loads are still awaited through the originals
    // further down. The interface load is optional and is listed only if one was started.
    unfinished.loads.push_back(manifestLoad);
    if (uiAssetsLoad)
        unfinished.loads.push_back(*uiAssetsLoad);

    self.input = input;
    const auto stage = SessionStage::build(loader, start.sessionAnalytics, start.camera, *input);
    auto pickupTransport = std::make_shared<platform::NetworkPickupTransport<Game>>(start.network);
    auto pickup = platform::NetworkedPickupSynchronizer::make(pickupTransport, start.arbitrator);
    self.pickupSynchronizer = pickup;
    // The game's instance is not in this list. It does not exist yet, and `run` adds it as a
    // temporary entry, so the game is not ticked from here while the session is being set up.
    self.ticker = std::make_shared<platform::UpdateTicker>(std::vector<std::shared_ptr<platform::Tickable>>{
        stage.coordinator, stage.anchor, pickup, stage.devicePose, stage.tableManager});
    co_await stage.setUpTable();
    // Made before `listenForFailedWrites`, since a failed write is shown through this controller.
    self.platformNotificationController = std::make_shared<platform::PlatformNotificationController>();
    runner->listenForFailedWrites(start);
    self.tableAnchor = stage.anchor;
    self.uiRoot = stage.uiRoot;
    self.inputCoordinator = stage.coordinator;
    self.virtualTableManager = stage.tableManager;
    self.virtualEnvironmentManager = stage.environmentManager;
    self.pointOfInterestController = stage.pointsOfInterest;
    self.network = start.network;

    // C++ allows no `co_await` inside a catch handler, so the error is kept here and the
    // disconnect is awaited after both try blocks.
    std::optional<SessionLoadError> failure;
    try {
        auto uiAssets = co_await inGameUIAssets(std::move(uiAssetsLoad));
        self.inGameUI = platform::InGameUI<Game>::create(uiAssets, stage.iconManager, self.materialFactory,
                                                         input->coordinator());
    } catch (const SessionLoadError& error) {
        failure.emplace(error); // logged by the interface assets' loader
    }
    // After a failed interface load the manifest is not awaited, so the first failure is the one
    // reported.
    if (!failure) {
        try {
            auto manifest = co_await manifestLoad.value();
            self.assets = std::make_shared<const Manifest>(std::move(manifest));
        } catch (const std::exception& error) {
            // Whatever standard exception the game's own loader throws is turned into a
            // `SessionLoadError`, so the caller meets the same type whichever of the two loads
            // failed.
            failure.emplace(error);
            platform::loggerFor(platform::LogCategory::assetLoader).error(failure->what());
        }
    }
    if (failure) {
        // The game's own files or the interface's cannot be read: the session is left and
        // whoever started it told.
        co_await start.network->disconnect();
        throw *failure;
    }

    // One sender serves both the bots and the game's instance.
    auto sender = std::make_shared<platform::EmberwickGameNetworkSender<Game>>(start.network);
    auto calculator = std::make_shared<const typename Game::BotCalculatorType>(start.configuration);
    self.botExecutor = std::make_shared<platform::BotExecutor<Game>>(calculator, sender);
    self.playerSlots = seatPlayers(start, stage, *input, self.botExecutor);
    if (!self.playerSlots) {
        // The seating came from outside (a lobby or a saved game) and does not fit the game.
        co_await start.network->disconnect();
        co_return nullptr;
    }
    const platform::GamePlayerSlots<Game> gameSlots{self.playerSlots};

    self.gameRoot = platform::GameRoot::make();
    // Everything the game puts under this root hangs from the table by one entity, which is what
    // lets `endRun` take the game out of the scene with a single removal.
    stage.tableRoot->addChild(self.gameRoot);
    self.buttonController = std::make_shared<platform::GameButtonController<Game>>();
    auto records = MatchRecords::make(start, services, gameSlots);
    self.gameAnalytics = start.matchAnalytics;

    co_await awaitEveryoneLoaded(start);
    // A cancel may arrive while the other players are still loading. The bots already have their
    // executor through the seats, so they are stopped before the transport they send through is
    // left.
    if (host::isCancelled()) {
        self.botExecutor->cancelAll();
        co_await start.network->disconnect();
        co_return nullptr;
    }

    // Called only now because it reads fields filled by the steps above, among them `assets`,
    // `inGameUI`, `gameRoot` and `buttonController`.
    auto gameServices = self.instanceServices(start, stage, records, gameSlots, sender);
    self.instance = co_await GameSessionFactory<Game>::makeGameInstance(std::move(gameServices));
    // The instance receives the save service when it is built, so the service has to exist first
    // and learns of its instance afterwards.
    records.saving.saveService->setInstance(self.instance);
    self.saveService = records.saving.saveService;
    self.gameNetworkReceiver = Game::makeNetworkReceiver(self.instance);
    // Needs `playerSlots` and `gameNetworkReceiver`, both of which it captures at this point.
    self.handover = self.makeHandover(start);

    // The loading screen stays until the table is in the scene.
    co_await stage.untilTableShown();
    // The flag is set before the call, which does nothing without it. A write that failed under
    // the loading screen is told here; one that fails later is told by its own posted callback.
    self.failedWriteNotice_->tableShown = true;
    self.tellFailedWriteOnTheTable();
    // Spawned rather than awaited, so a slow answer from a returning player does not hold up
    // `create`. The task has its own share of the handover.
    if (start.resumed)
        host::spawn([handover = self.handover]() -> host::Task<void> {
            co_await handover->offerToThoseWhoCameBack();
        });
    // Comes after the handover is made, because the callback for joining players passes their list
    // to it.
    runner->watchParticipants(start);
    co_return runner;
}

// Returns null when `PlayerSlots::create` rejects the seating; `create` then disconnects and gives
// up the session.
template <typename Game>
std::shared_ptr<platform::PlayerSlots<Game>>
SimpleGameRunner<Game>::seatPlayers(const RunnerStart<Game>& start, const SessionStage& stage,
                                    RunnerInput& input,
                                    std::shared_ptr<platform::BotExecutor<Game>> botExecutor) {
    auto arbitratorProvider =
        std::make_shared<ImmutableIsArbitratorProvider<Game>>(start.network, start.arbitrator);
    auto anchorController = std::make_shared<TableAnchorController<Game>>(stage.anchor);
    // Turns the table to the local seat before the slots exist. The same controller is registered
    // below as a slot listener, so later seat changes reach it that way.
    anchorController->rotateToSeat(start.network->localParticipant(), start.initialPlayerSlots, false);

    typename platform::PlayerSlots<Game>::Dependencies dependencies;
    dependencies.networkSender = std::make_unique<NoOpPlayerSlotsNetworkSender<Game>>();
    dependencies.inputCoordinator = input.coordinator();
    dependencies.currentLocalParticipantProvider = start.network;
    dependencies.currentIsArbitratorProvider = arbitratorProvider;
    dependencies.botExecutor = std::move(botExecutor);
    dependencies.playerEventsController =
        std::make_shared<platform::PlayerEventsController>(std::make_shared<NoOpPlayerEventsListener>());
    dependencies.playerSlotListeners.push_back(stage.pointsOfInterest);
    dependencies.playerSlotListeners.push_back(anchorController);
    return platform::PlayerSlots<Game>::create(Game::metaData(), start.initialPlayerSlots,
                                               start.configuration, std::move(dependencies));
}

// Both branches fill the same two members, so the rest of the set-up need not ask whether the
// match is networked.
template <typename Game>
typename SimpleGameRunner<Game>::Saving
SimpleGameRunner<Game>::Saving::make(const RunnerStart<Game>& start,
                                     const platform::GamePlayerSlots<Game>& slots) {
    // A match shared over the network keeps nothing on this device but its statistics.
    if (start.network->isNetworked()) {
        return {std::make_shared<platform::GameDataStore<Game>>(platform::GamePersistance::keepingNothing()),
                std::make_shared<platform::MultiPlayerSaveService<Game>>(start.configuration, slots,
                                                                         start.appDatabase)};
    }
    auto store = std::make_shared<platform::CoreDataSaveService>();
    return {std::make_shared<platform::GameDataStore<Game>>(platform::GamePersistance::cloudKeyValueStore()),
            std::make_shared<platform::SinglePlayerSaveService<Game>>(
                start.configuration, slots, store->template forGame<Game>(), start.appDatabase)};
}

template <typename Game>
typename SimpleGameRunner<Game>::MatchRecords
SimpleGameRunner<Game>::MatchRecords::make(const RunnerStart<Game>& start, const SessionServices& services,
                                           const platform::GamePlayerSlots<Game>& slots) {
    // The ledger exists in either case: without a game service it gets the inert submitter. The
    // achievements instead stay null, so whoever uses them has to allow for that.
    auto submitter = services.gameService
                         ? platform::LeaderboardSubmitter<Game>::gameCenter(services.gameService)
                         : platform::LeaderboardSubmitter<Game>::inert();
    MatchRecords records;
    records.ledger = std::make_shared<platform::LeaderboardLedger<Game>>(start.configuration, submitter);
    records.saving = Saving::make(start, slots);
    if (services.gameService) {
        records.achievements = std::make_shared<platform::AchievementManager>(
            std::make_shared<platform::GameKitAchievementHandler>(services.gameService));
    }
    return records;
}

template <typename Game>
GameInstanceServices<Game> SimpleGameRunner<Game>::instanceServices(
    const RunnerStart<Game>& start, const SessionStage& stage, const MatchRecords& records,
    const platform::GamePlayerSlots<Game>& slots,
    std::shared_ptr<platform::EmberwickGameNetworkSender<Game>> sender) const {
    // The values are matched by position, so a member added to or moved within
    // `GameInstanceServices` needs the same change here.
    return {assets,
            start.configuration,
            start.creationData,
            slots,
            std::move(sender),
            pickupSynchronizer,
            gameRoot,
            stage.uiRoot,
            inGameUI,
            records.saving.dataStore,
            records.ledger,
            buttonController,
            records.saving.saveService,
            input->coordinator(),
            std::make_shared<GamePointOfInterestController>(stage.pointsOfInterest, Game::sessionType),
            records.achievements,
            gameAnalytics,
            stage.tableManager,
            services.musicPlayer,
            stage.devicePose,
            services.assetLoader,
            platformNotificationController};
}

template <typename Game>
std::shared_ptr<RunningMatchHandover<Game>>
SimpleGameRunner<Game>::makeHandover(const RunnerStart<Game>& start) {
    // The receiver is held weakly, so the handover does not prolong its life. Asked during the
    // match, the function returns the receiver's current data; once the receiver is gone, it
    // returns the data the match started from.
    return std::make_shared<RunningMatchHandover<Game>>(typename RunningMatchHandover<Game>::Match{
        start.network, start.configuration, start.arbitrator, start.spectators, playerSlots,
        [receiver = std::weak_ptr<Receiver>(gameNetworkReceiver), initial = start.creationData] {
            auto alive = receiver.lock();
            return alive ? alive->currentCreationData() : initial;
        }});
}

// The loaded message goes out before the check for a resumed match, so both kinds of start send it
// and only the waiting is skipped.
template <typename Game>
host::Task<void> SimpleGameRunner<Game>::awaitEveryoneLoaded(const RunnerStart<Game>& start) {
    // Also a device coming back into the match says it has loaded: the others send it what
    // they kept for it while it was away.
    auto network = start.network;
    auto finished = platform::NetworkMessage<Game>::lobby(platform::LobbyMessage<Game>::finishedLoading());
    co_await network->send(std::move(finished), network->participants()->currentParticipants());
    if (start.resumed)
        co_return;
    // Everyone in the session loads before the match starts; who leaves is no longer awaited.
    std::vector<platform::NetworkPlayer> awaited(start.spectators);
    // A seat without a player adds nobody: with one spectator, two seated players and one such
    // seat, three are awaited.
    for (const auto& seat : start.initialPlayerSlots) {
        if (auto player = seat.player())
            awaited.push_back(*player);
    }
    (void)co_await network->waitForParticipantsLoaded(std::move(awaited));
}

template <typename Game> void SimpleGameRunner<Game>::watchParticipants(const RunnerStart<Game>& start) {
    // Taken once, at the start: a participant who is not in this list later gets no banner, though
    // joining still reaches the handover.
    const auto known = playersToLoad(start.initialPlayerSlots, start.spectators);
    // The subscriptions are stored in the runner's own `cancellables`; a strong pointer in their
    // callbacks would let the runner keep itself alive.
    std::weak_ptr<SimpleGameRunner> weak = this->shared_from_this();
    auto participants = start.network->participants();
    participants->participantsJoinedPublisher()
        .sink([weak, known](const std::vector<platform::NetworkParticipant>& list) {
            auto r = weak.lock();
            if (!r)
                return;
            r->showBanner(list, known, false);
            // The task owns the handover and a copy of the list, because it may still be running
            // after this callback has returned or the runner has gone.
            host::spawn([handover = r->handover, list]() -> host::Task<void> {
                co_await handover->participantsJoined(list);
            });
        })
        .store(cancellables);
    participants->participantsLeftPublisher()
        .sink([weak, known](const std::vector<platform::NetworkParticipant>& list) {
            if (auto r = weak.lock())
                r->showBanner(list, known, true);
        })
        .store(cancellables);
}

// Writes fail on the worker that makes them; the banner goes up on the main loop.
template <typename Game> void SimpleGameRunner<Game>::listenForFailedWrites(const RunnerStart<Game>& start) {
    std::weak_ptr<SimpleGameRunner> weak = this->shared_from_this();
    // The loop is looked up here, on the main loop, because the callback runs on the writer's
    // thread. The runner is locked only inside the posted function, so the writer's thread never
    // holds a strong reference to it and cannot be the one to destroy it.
    start.appDatabase.writeFailures
        .sink([weak, notice = failedWriteNotice_, loop = &host::MainLoop::current()](const std::string&) {
            // `exchange` returns the old value, so of several failures, even simultaneous ones,
            // just the first sees false and posts; the rest return here.
            if (notice->heard.exchange(true))
                return;
            loop->post([weak, notice] {
                notice->pending = true;
                if (auto r = weak.lock())
                    r->tellFailedWriteOnTheTable();
            });
        })
        .store(cancellables);
}

// Called from two sides, by `create` once the table shows and by the posted failure callback, and
// whichever comes second shows the banner. For a failure during loading, the first call finds
// `tableShown` false and leaves `pending` set; the call from `create` then shows the notice and
// clears it.
template <typename Game> void SimpleGameRunner<Game>::tellFailedWriteOnTheTable() {
    if (!failedWriteNotice_->tableShown || !failedWriteNotice_->pending)
        return;
    failedWriteNotice_->pending = false;
    platformNotificationController->show({platform::PlatformNotification::matchNotRecorded{}});
}

// Participants are matched to players by id, in the order of `participants`, each giving at most
// one entry. Those without a match are dropped, so the list passed on may be shorter or empty.
template <typename Game>
void SimpleGameRunner<Game>::showBanner(const std::vector<platform::NetworkParticipant>& participants,
                                        const std::vector<platform::NetworkPlayer>& known, bool left) {
    std::vector<platform::NetworkPlayer> players;
    for (const auto& participant : participants) {
        for (const auto& player : known) {
            if (player.networkParticipant.id == participant.id) {
                players.push_back(player);
                break;
            }
        }
    }
    platformNotificationController->show(std::move(players), left);
}

template <typename Game> host::Task<platform::ConnectionReturnReason> SimpleGameRunner<Game>::run() {
    // Keeps the runner alive across the awaits below, even if its owner lets go of it meanwhile.
    auto self = this->shared_from_this();
    std::optional<platform::TickerTicket> ticket = ticker->addTemporary(instance);
    // However the run ends (its task cancelled or destroyed), the game leaves the scene and
    // the transport is left.
    struct EndGuard {
        // The guard is declared after `self` and `ticket` and so is destroyed before them, which
        // keeps its reference to the ticket valid in the destructor.
        std::shared_ptr<SimpleGameRunner> runner;
        std::optional<platform::TickerTicket>& ticket;
        bool ended = false;
        ~EndGuard() {
            if (ended)
                return;
            runner->endRun(ticket);
            auto network = runner->network;
            // A destructor cannot `co_await`, so the disconnect is spawned. It holds the network
            // itself, since the runner may be gone by the time it runs.
            host::spawn([network]() -> host::Task<void> { co_await network->disconnect(); });
        }
    } guard{self, ticket};

    gameAnalytics->trackMatchStart();
    if (services.playInGameMusic)
        services.playInGameMusic();
    platform::InGameReceiveContext<Game> context{
        gameNetworkReceiver,
        arbitrator,
        pickupSynchronizer,
        playerSlots,
        std::make_shared<MatchRestartAnalytics<Game>>(gameAnalytics),
        inGameUI,
        tableAnchor,
        [handover = std::weak_ptr<RunningMatchHandover<Game>>(handover)](
            const platform::LobbyMessage<Game>& message, const platform::NetworkParticipant& sender) {
            return answerInGame(handover, message, sender);
        }};
    auto reason = co_await platform::receiveInGame<Game>(network, std::move(context));
    // Set before the end steps, so that a cancel during the disconnect below does not make the
    // guard run `endRun` a second time and track the leave twice.
    guard.ended = true;
    endRun(ticket);
    co_await network->disconnect();
    co_return reason;
}

// The message and the sender are taken by value, because the callback in `run` only has references
// to them and this coroutine may outlast those. The locked pointer keeps the handover alive until
// its answer is finished; if it is already gone, the message is dropped.
template <typename Game>
host::Task<void> SimpleGameRunner<Game>::answerInGame(std::weak_ptr<RunningMatchHandover<Game>> handover,
                                                      platform::LobbyMessage<Game> message,
                                                      platform::NetworkParticipant sender) {
    if (auto alive = handover.lock())
        co_await alive->lobbyMessage(message, sender);
}

// Reached once per run, either directly or through the guard. The ticket is given back first, so
// the instance is no longer ticked when its root leaves the scene.
template <typename Game> void SimpleGameRunner<Game>::endRun(std::optional<platform::TickerTicket>& ticket) {
    gameAnalytics->trackLeave();
    if (ticket)
        ticker->remove(*ticket);
    ticket.reset();
    gameRoot->removeFromParent();
    input->resetCoordinator();
}

template <typename Game>
void SimpleGameRunner<Game>::restartWithCreationData(typename Game::GameCreationDataType data) {
    // A spectating device that is itself the arbitrator passes this check and may restart.
    if (playerSlots->isLocalSpectator() && network->localParticipant().id != arbitrator.id) {
        platform::logMessage("a spectator cannot restart the match", platform::LogCategory::network);
        return;
    }
    auto self = this->shared_from_this();
    // Nothing restarts here: the data is sent as a request to the arbitrator. The task holds the
    // runner until the message is sent, as it reads the network and the arbitrator from it.
    host::spawn([self, data = std::move(data)]() -> host::Task<void> {
        auto message = platform::NetworkMessage<Game>::fullStateUpdate(
            platform::FullStateUpdateMessage<Game>::request(std::move(data)));
        co_await platform::sendToParticipant(self->network, std::move(message), self->arbitrator);
    });
}

// Leaves the transport and the scene alone, which are the business of `endRun` and `run`. The bots
// stop before the instance is torn down, and the subscriptions end before the dismissal, so no
// banner for a join or leave follows it.
template <typename Game> void SimpleGameRunner<Game>::tearDown() {
    botExecutor->cancelAll();
    if (instance)
        instance->tearDown();
    input->detach();
    cancellables.clear();
    platformNotificationController->dismiss();
}

} // namespace runner
