/*
 * Ties the data of one match to its screen. A Playing holds the start state, the players, the
 * network and the services; body() turns them into a component that shows a curtain first, then
 * creates the scene view and covers it with the loader until a load result is there. The factory
 * functions at the end build the object, and the single-player one supplies its own network before
 * it goes through make(). The resumed flag has to be set before body() is called, because the
 * scene's configuration takes a copy of it.
 */
#pragma once

// The match of one game type: its session's 3D view under the in-game interface.

#include "app/AnyPlaying.hpp"
#include "host/async/MainLoop.hpp"
#include "host/async/Spawn.hpp"
#include "host/json/UUID.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "platform/analytics/AnalyticsSessionContext.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/network/SingleplayerNetwork.hpp"
#include "runner/SceneView.hpp"
#include "runner/SimpleGameRunnerLoaderView.hpp"
#include "runner/overlay/GameOverlay.hpp"
#include "uicomponents/menus/OptionsView.hpp"

#include <functional>
#include <memory>

namespace app {

// The route of a running game of type Game over a network.
template <typename Game> class Playing final : public AnyPlaying {
public:
    using Configuration = typename Game::ConfigurationType;
    using CreationData = typename Game::GameCreationDataType;

    // Path compares playing routes by id, so the random default makes each new match a route of
    // its own; passing the id of another Playing makes the two count as one route.
    Playing(Configuration config, CreationData state,
            std::vector<platform::PlayerSlotState<Game>> initialPlayerSlots,
            std::vector<platform::NetworkPlayer> spectators, platform::NetworkParticipant arbitrator,
            std::shared_ptr<platform::Network<Game>> network, platform::AppDatabase appDatabase,
            runner::SessionServices services, host::UUID id = host::UUID::random())
        : AnyPlaying(id), config_(std::move(config)), state_(std::move(state)),
          initialPlayerSlots_(std::move(initialPlayerSlots)), spectators_(std::move(spectators)),
          arbitrator_(std::move(arbitrator)), network_(std::move(network)),
          appDatabase_(std::move(appDatabase)), services_(std::move(services)) {}

    // What the session's scene is built from.
    typename runner::SimpleRunnerScene<Game>::Configuration
    sceneConfiguration(std::shared_ptr<platform::AnalyticsSessionContext> analytics,
                       std::function<void(runner::SimpleRunnerEvent)> onEvent) const {
        // The values are matched by position, so their order has to follow the Configuration's
        // own. The members are copied and stay usable for another call, while the two arguments
        // are moved on.
        return {state_,   config_,      initialPlayerSlots_, spectators_, arbitrator_, std::move(analytics),
                network_, appDatabase_, std::move(onEvent),  resumed_};
    }

    host::ui::View body(std::shared_ptr<platform::AnalyticsSessionContext> analytics,
                        std::function<void(runner::SimpleRunnerEvent)> onEvent,
                        const ui::OptionsServices& options) const override {
        // The component's closure gets copies instead of a pointer to this Playing, so it does not
        // depend on the object's lifetime. The participants and the players to load are read once,
        // at this call, and not again when the component is rebuilt.
        auto configuration = sceneConfiguration(std::move(analytics), std::move(onEvent));
        auto services = services_;
        auto participants = network_->participants();
        auto playersToLoad = this->playersToLoad();
        // The id put on the component at the end is the match's own, so another match starts with
        // fresh state instead of taking over this one's curtain flag and scene view.
        return host::ui::Component(
                   "Playing",
                   [configuration, services, options, participants,
                    playersToLoad](host::ui::Context& context) {
                       // State kept from one build of the component to the next. The load
                       // callbacks below change loaded and failed; which overlay is shown is then
                       // read from the view's loadResult() and loadFailure().
                       auto loaded = context.state(false);
                       auto failed = context.state(false);
                       auto curtainShown = context.state(false);
                       if (!curtainShown.get()) {
                           // The first frame after the click is the loading screen's backdrop
                           // alone, drawn in a moment; the session starts, and the loader's
                           // picture and the table's view are laid out and drawn, in the next
                           // one: the job that brings them runs after the frame loop's next frame.
                           return runner::SimpleGameRunnerLoaderCurtain().onAppear([curtainShown] {
                               host::MainLoop::current().post([curtainShown] { curtainShown.set(true); });
                           });
                       }
                       // The scene view is kept as a state object, so rebuilding the component
                       // does not start a second session. The factory captures by reference and
                       // therefore has to run within this call; the callbacks inside it outlive
                       // the call and capture their state by value.
                       auto view = context.stateObject<runner::SceneView<Game>>([&] {
                           return runner::SceneView<Game>::create(
                               configuration, services,
                               [loaded](const auto&) {
                                   // Changed inside withAnimation so that the loader, which
                                   // carries an opacity transition, fades away instead of
                                   // vanishing.
                                   host::ui::withAnimation(host::ui::Animation::standard(),
                                                           [&] { loaded.set(true); });
                               },
                               std::make_shared<runner::UniversalRunnerInput>(),
                               [failed](const runner::SessionLoadError&) { failed.set(true); });
                       });
                       // The loader's back action holds the scene only weakly: it cannot keep the
                       // scene alive, and does nothing once the scene is gone.
                       std::weak_ptr<runner::SceneView<Game>> weak = view;
                       // While the session loads the loader covers the table; then the in-game
                       // interface takes its place.
                       host::ui::View overlay =
                           view->loadResult() ? runner::InGameOverlay<Game>(*view->loadResult(), options)
                                              : runner::SimpleGameRunnerLoaderView(
                                                    participants, playersToLoad,
                                                    [weak] {
                                                        if (auto scene = weak.lock())
                                                            scene->backFromLoading();
                                                    },
                                                    view->loadFailure())
                                                    .transition(host::ui::Transition::opacity());
                       // The scene view is in place from the start of loading, underneath the
                       // overlay, and fills whatever space it is offered.
                       return host::ui::SceneView(view).frame(host::ui::unboundedFrame()).overlay(overlay);
                   })
            .id(id().uuidString());
    }

    bool isMultiplayer() const override { return network_->isNetworked(); }
    // This device comes back into a match the others play on (see the lobby's resumed start).
    void setResumed(bool resumed) { resumed_ = resumed; }
    bool isResumed() const { return resumed_; }
    // The bare address tells which network the match runs over without naming its type. It carries
    // no ownership, so it is valid only as long as someone holds the network.
    const void* transport() const override { return network_.get(); }
    void leave() const override {
        // The task is given its own shared pointer instead of reaching through this Playing, which
        // may be dropped before the disconnect has finished. leave() itself does not wait for
        // that.
        auto network = network_;
        host::spawn([network]() -> host::Task<void> { co_await network->disconnect(); });
    }

private:
    // The players the loader waits for: the seated ones in seat order, then the spectators.
    std::vector<platform::NetworkPlayer> playersToLoad() const {
        std::vector<platform::NetworkPlayer> players;
        // A slot without a player is skipped, so the result can be shorter than the slots: slots
        // A, none, B with spectator C give A, B, C.
        for (const auto& slot : initialPlayerSlots_) {
            if (auto player = slot.player())
                players.push_back(*player);
        }
        players.insert(players.end(), spectators_.begin(), spectators_.end());
        return players;
    }

    Configuration config_;
    CreationData state_;
    std::vector<platform::PlayerSlotState<Game>> initialPlayerSlots_;
    std::vector<platform::NetworkPlayer> spectators_;
    platform::NetworkParticipant arbitrator_;
    // Must not be null: body(), isMultiplayer() and leave() use it unchecked.
    std::shared_ptr<platform::Network<Game>> network_;
    platform::AppDatabase appDatabase_;
    runner::SessionServices services_;
    // Read by sceneConfiguration(), so a change reaches only the bodies made after it.
    bool resumed_ = false;
};

template <typename Game>
std::shared_ptr<AnyPlaying> PlayingFactory<Game>::make(
    Configuration config, CreationData state, std::vector<platform::PlayerSlotState<Game>> initialPlayerSlots,
    std::vector<platform::NetworkPlayer> spectators, platform::NetworkParticipant arbitrator,
    std::shared_ptr<platform::Network<Game>> network, platform::AppDatabase appDatabase,
    runner::SessionServices services, bool resumed) {
    // No id is passed on, so each match made here gets a random one.
    auto playing = std::make_shared<Playing<Game>>(
        std::move(config), std::move(state), std::move(initialPlayerSlots), std::move(spectators),
        std::move(arbitrator), std::move(network), std::move(appDatabase), std::move(services));
    // Set before the pointer is handed out as an AnyPlaying, and so before a body can be made from
    // it.
    playing->setResumed(resumed);
    return playing;
}

template <typename Game>
std::shared_ptr<AnyPlaying>
PlayingFactory<Game>::singleplayer(Configuration config, CreationData state,
                                   std::vector<platform::PlayerSlotState<Game>> initialPlayerSlots,
                                   platform::AppDatabase appDatabase, runner::SessionServices services) {
    auto network = std::make_shared<platform::SingleplayerNetwork<Game>>();
    // Fetched in a statement of its own: inside the call below, the network might already have
    // been moved from, as the order in which arguments are evaluated is not fixed. The local
    // participant is the arbitrator here, and the spectators stay empty.
    auto arbitrator = network->localParticipant();
    return make(std::move(config), std::move(state), std::move(initialPlayerSlots), {}, std::move(arbitrator),
                std::move(network), std::move(appDatabase), std::move(services));
}

} // namespace app
