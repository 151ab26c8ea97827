#pragma once

#include "localizations/QFStringKeys.hpp"
#include "runner/NotSavedLine.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "runner/SimpleGameRunner.hpp"
#include "runner/SimpleRunnerEvent.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace runner {

// What loading hands to the scene view and its overlays.
template <typename Game> struct SceneLoadResult {
    std::shared_ptr<VirtualEnvironmentManager> virtualEnvironmentManager;
    std::shared_ptr<PointOfInterestController> pointOfInterestController;
    std::shared_ptr<platform::InGameUI<Game>> inGameUI;
    std::shared_ptr<platform::InGameUIDependencies<Game>> inGameUIDependencies;
    std::shared_ptr<typename Game::GameInstanceType> gameInstance;
    std::shared_ptr<platform::PlatformNotificationController> platformNotificationController;
    std::shared_ptr<platform::GameButtonController<Game>> buttonController;
    // Whether the match can be taken up again once this device leaves it: a local game saves
    // as it goes until it is over; a networked one can be rejoined while a device that can hand
    // it back stays.
    std::function<bool()> isKept;
    // The line Home's question says in place of "saved" (none: none): why the match's saves
    // failed, or, for a networked match, how it is taken up again.
    std::function<std::optional<platform::QFString>()> notSaved;
};

// The host of one game session as the 3D view sees it: loads the runner under a root entity,
// runs it in a task, ticks it every frame once running, forwards gestures to the touch
// handler, carries out the in-game interface's events and reports what the application must
// act on. Main loop only.
template <typename Game>
class SimpleRunnerScene : public std::enable_shared_from_this<SimpleRunnerScene<Game>> {
public:
    struct Configuration {
        typename Game::GameCreationDataType gameState;
        typename Game::ConfigurationType gameConfig;
        std::vector<platform::PlayerSlotState<Game>> initialPlayerSlots;
        std::vector<platform::NetworkPlayer> spectators;
        platform::NetworkParticipant arbitrator;
        std::shared_ptr<platform::AnalyticsSessionContext> analytics;
        std::shared_ptr<platform::Network<Game>> network;
        platform::AppDatabase appDatabase;
        std::function<void(SimpleRunnerEvent)> onEvent;
        // A running match this device comes back into (see RunnerStart).
        bool resumed = false;
    };
    enum class State { none, loading, running, failed };

    explicit SimpleRunnerScene(Configuration configuration,
                               std::shared_ptr<RunnerInput> input = std::make_shared<UniversalRunnerInput>())
        : configuration(std::move(configuration)), universalInput(std::move(input)) {}
    // A running session's task is cancelled; the run still leaves the transport.
    ~SimpleRunnerScene() {
        if (runTask_)
            runTask_->cancel();
    }

    // Builds the session and places its table, interface and surroundings under the root.
    // Nothing when the loading was cancelled or the session could not be built: the game's
    // files could not be read (then `loadFailure` says which), or the application hears
    // didDisconnect. Called once.
    host::Task<std::optional<SceneLoadResult<Game>>>
    load(SessionServices services, std::shared_ptr<host::Entity> root, std::shared_ptr<host::Entity> camera);
    void handleInGameUiEvent(const platform::InGameUiEvent<Game>& event);
    // Ends the match at once, as Home does without waiting for the menu: closing the window.
    void quitNow();
    void update(double deltaTime) {
        if (state_ == State::running)
            runner_->ticker->tick(deltaTime);
    }
    // While running, the soonest its ticker is due; while loading, unknown (loading steps
    // show progress); otherwise nothing is ticked.
    host::FrameDue secondsUntilDue() const {
        if (state_ == State::running)
            return runner_->ticker->secondsUntilDue();
        if (state_ == State::loading)
            return std::nullopt;
        return host::notDue;
    }

    void pressBegan(const std::shared_ptr<host::Entity>& e) { universalInput->pressBegan(e); }
    void pressEnded(const std::shared_ptr<host::Entity>& e) { universalInput->pressEnded(e); }
    void doubleTapped(const std::shared_ptr<host::Entity>& e) { universalInput->doubleTapped(e); }
    void dragBegan(const std::shared_ptr<host::Entity>& e, const host::Transform& t) {
        universalInput->dragBegan(e, t);
    }
    void dragChanged(const host::Transform& t) { universalInput->dragChanged(t); }
    void dragEnded() { universalInput->dragEnded(); }

    State state() const { return state_; }
    const std::optional<SessionLoadError>& loadFailure() const { return loadFailure_; }
    const std::shared_ptr<SimpleGameRunner<Game>>& runner() const { return runner_; }
    bool runFinished() const { return runTask_ && runTask_->isFinished(); }

    const Configuration configuration;
    const std::shared_ptr<RunnerInput> universalInput;

private:
    void quit(bool waitForMenu);

    State state_ = State::none;
    std::optional<SessionLoadError> loadFailure_;
    std::shared_ptr<SimpleGameRunner<Game>> runner_;
    std::optional<host::TaskHandle<void>> runTask_;
    // The first quit wins: later presses of Home or Back to home do nothing.
    bool quitting_ = false;
};

template <typename Game>
host::Task<std::optional<SceneLoadResult<Game>>>
SimpleRunnerScene<Game>::load(SessionServices services, std::shared_ptr<host::Entity> root,
                              std::shared_ptr<host::Entity> camera) {
    state_ = State::loading;
    auto matchAnalytics = configuration.analytics->template makeMatchContext<Game>(
        configuration.gameConfig, configuration.initialPlayerSlots,
        gameMode(configuration.network->analyticsContext()));
    RunnerStart<Game> start{camera,
                            configuration.gameState,
                            configuration.gameConfig,
                            configuration.arbitrator,
                            configuration.initialPlayerSlots,
                            configuration.spectators,
                            configuration.analytics,
                            matchAnalytics,
                            configuration.appDatabase,
                            configuration.network,
                            configuration.resumed};
    std::shared_ptr<SimpleGameRunner<Game>> runner;
    try {
        runner =
            co_await SimpleGameRunner<Game>::create(std::move(start), std::move(services), universalInput);
    } catch (const SessionLoadError& error) {
        // Told on the loading screen, which leads home from there.
        state_ = State::failed;
        loadFailure_ = error;
        co_return std::nullopt;
    }
    if (!runner) {
        state_ = State::none;
        if (!host::isCancelled() && configuration.onEvent)
            configuration.onEvent({SimpleRunnerEvent::didDisconnect{}});
        co_return std::nullopt;
    }
    root->addChild(runner->tableAnchor->anchor());
    root->addChild(runner->uiRoot);
    root->addChild(runner->virtualEnvironmentManager->environmentRoot());

    runner_ = runner;
    auto onEvent = configuration.onEvent;
    runTask_ = host::spawn([runner, onEvent]() -> host::Task<void> {
        auto reason = co_await runner->run();
        if (!onEvent)
            co_return;
        if (auto incompatible = reason.incompatible()) {
            onEvent({SimpleRunnerEvent::didReceiveIncompatibleVersion{incompatible->localVersion,
                                                                      incompatible->remoteVersion}});
        } else if (reason.isDisconnected()) {
            // The session is gone under the match: the table says so and keeps its way home.
            runner->inGameUI->showNetworkError(runner->network->sessionLoss());
            onEvent({SimpleRunnerEvent::didDisconnect{true}});
        }
    });
    state_ = State::running;

    std::weak_ptr<SimpleRunnerScene> weak = this->weak_from_this();
    std::weak_ptr<SimpleGameRunner<Game>> weakRunner = runner;
    auto dependencies = std::make_shared<platform::InGameUIDependencies<Game>>(
        matchAnalytics,
        [weak](platform::InGameUiEvent<Game> event) {
            if (auto self = weak.lock())
                self->handleInGameUiEvent(event);
        },
        configuration.gameConfig, configuration.appDatabase,
        // Once the session is gone (its menu outlived it) the match's own start stands in.
        [weakRunner, initial = configuration.gameState] {
            auto r = weakRunner.lock();
            return r ? r->gameNetworkReceiver->currentCreationData() : initial;
        });
    co_return SceneLoadResult<Game>{
        runner->virtualEnvironmentManager,
        runner->pointOfInterestController,
        runner->inGameUI,
        dependencies,
        runner->instance,
        runner->platformNotificationController,
        runner->buttonController,
        [network = configuration.network, handover = std::weak_ptr(runner->handover),
         match = std::weak_ptr(runner->instance)] {
            // A local match is saved while it is played; once over, its save is gone.
            if (!network->isNetworked()) {
                auto instance = match.lock();
                return instance && instance->isPlaying();
            }
            auto alive = handover.lock();
            return alive && alive->canHandBack();
        },
        [network = configuration.network, handover = std::weak_ptr(runner->handover),
         saves = std::weak_ptr(runner->saveService)] {
            // A networked match is not on this device's saves: it waits on the devices that
            // stay, for this one to join the session again with its code.
            if (network->isNetworked()) {
                auto alive = handover.lock();
                return alive && alive->canHandBack()
                           ? std::optional(loc::QFString::Menu::Pause::RejoinWithCode())
                           : std::nullopt;
            }
            auto alive = saves.lock();
            return notSavedLine(alive ? alive->saveStatus() : platform::SaveStatus::saved);
        }};
}

template <typename Game>
void SimpleRunnerScene<Game>::handleInGameUiEvent(const platform::InGameUiEvent<Game>& event) {
    if (state_ != State::running)
        return;
    using E = platform::InGameUiEvent<Game>;
    auto runner = runner_;
    std::visit(
        [&](const auto& e) {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, typename E::didPressOpenLeaderboard>) {
                if (configuration.onEvent)
                    configuration.onEvent({SimpleRunnerEvent::didPressOpenLeaderboard{
                        e.leaderboard.leaderboardId(), e.playerScope, e.timeScope}});
            } else if constexpr (std::is_same_v<T, typename E::restart>) {
                runner->restartWithCreationData(e.state);
            } else if constexpr (std::is_same_v<T, typename E::gameEvent>) {
                runner->instance->handleInGameUIEvent(e.event);
            } else if constexpr (std::is_same_v<T, typename E::dismissMenu>) {
                runner->inGameUI->dismiss();
            } else if constexpr (std::is_same_v<T, typename E::didPressRestart>) {
                runner->restart();
                runner->inGameUI->dismiss();
            } else if constexpr (std::is_same_v<T, typename E::didPressQuit>) {
                quit(true);
            } else {
                runner->inGameUI->showIngameHamburger();
            }
        },
        event.value);
}

template <typename Game> void SimpleRunnerScene<Game>::quitNow() {
    if (state_ != State::running)
        return;
    quit(false);
}

template <typename Game> void SimpleRunnerScene<Game>::quit(bool waitForMenu) {
    if (quitting_)
        return;
    quitting_ = true;
    auto runner = runner_;
    auto onEvent = configuration.onEvent;
    auto finish = [runner, onEvent] {
        runner->tearDown();
        if (onEvent)
            onEvent({SimpleRunnerEvent::didPressQuit{}});
    };
    if (waitForMenu) {
        runner->inGameUI->dismiss(finish);
    } else {
        finish();
    }
}

} // namespace runner
