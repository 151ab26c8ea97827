/*
 * Builds the lobby of one game, from its group session to the screen. The factory wraps the
 * session in a network and makes the route value, whose body lets a suitable player through, waits
 * for their photo and hands the model's dependencies to the seating component. That component
 * draws from the model, and its buttons go back to the model as spawned coroutines. The network is
 * shared between the route value, the model and the ways out, so each of them can reach the same
 * connection.
 */
#pragma once

#include "app/AnyLobby.hpp"
#include "app/GroupSessions.hpp"
#include "app/InvitationSharing.hpp"
#include "app/LobbyModel.hpp"
#include "uicomponents/menus/MatchEndLook.hpp"
#include "uicomponents/menus/WaitForIconDataView.hpp"
#include "app/LobbyScreens.hpp"
#include "app/Path.hpp"
#include "host/async/Spawn.hpp"
#include "host/ui/Component.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/network/ShareplayNetwork.hpp"
#include "runner/overlay/InGameControls.hpp"
#include "uicomponents/menus/GameConfigView.hpp"

#include <memory>

namespace app {

// What a seat row shows for a seat of Game. A player goes by the name the match's plates give
// them (a name of their own, else their colour, "(you)" on this device's own seat), so that a
// player without a name is the same person in the lobby and at the table.
template <typename Game>
SeatRow seatRowFor(const platform::PlayerSlotState<Game>& seat, std::int64_t localParticipant) {
    auto rgba = [](platform::SwatchColor swatch) {
        return host::Rgba{static_cast<float>(swatch.red()), static_cast<float>(swatch.green()),
                          static_cast<float>(swatch.blue()), 1.0f};
    };
    if (const auto* ai = std::get_if<typename platform::PlayerSlotState<Game>::Ai>(&seat.value)) {
        return {loc::QFString::Lobby::Ai().description(), rgba(platform::color(ai->color)), std::nullopt};
    }
    if (auto player = seat.player()) {
        // The own seat is told by participant id, not by name, so two players with the same name
        // stay apart.
        const bool own = player->networkParticipant.id == localParticipant;
        const auto occupant = own ? platform::PlayerSlotOccupant::localPlayer(player->playerData)
                                  : platform::PlayerSlotOccupant::remotePlayer(player->playerData);
        return {occupant.displayName().description(), rgba(platform::color(player->playerData.color)),
                ui::playerPhoto(player->playerData.gameCenterIcon)};
    }
    // Neither an AI nor a player: the seat is free and gets a fixed grey and no photo.
    return {loc::QFString::Lobby::Empty().description(), host::Rgba::hex(0x8E8E93), std::nullopt};
}

// The seating screen of a lobby of Game: made once per identity with its model, which runs
// the lobby while the screen is shown.
template <typename Game>
host::ui::View LobbyLoggedInView(typename LobbyModel<Game>::Dependencies dependencies,
                                 std::optional<std::string> invitation) {
    return host::ui::Component("LobbyLoggedInView", [dependencies, invitation](host::ui::Context& context) {
        auto model =
            context.stateObject<LobbyModel<Game>>([&] { return LobbyModel<Game>::create(dependencies); });
        context.observe(model);
        // A lost session replaces the whole screen: nothing below runs, so neither the seats nor
        // the lobby's task are part of this view.
        if (model->lostSession()) {
            // The panel's button holds the model weakly; pressed after the model has gone, it does
            // nothing.
            std::weak_ptr<LobbyModel<Game>> lost = model;
            // Why, as the match would say it: the connection, or the server's record of the session.
            const auto why = runner::lostSessionText(model->network()->sessionLoss());
            return lobbyRefusalPanel(why.description(), [lost] {
                if (auto lobby = lost.lock())
                    lobby->leaveLostSession();
            });
        }
        auto busy = context.state(false);
        // The actions below capture this instead of the model, so a screen part that outlives the
        // lobby does not keep it alive. Each locks it when it runs and skips its work if the model
        // is gone.
        std::weak_ptr<LobbyModel<Game>> weak = model;

        const auto meta = Game::metaData();
        std::int64_t occupied = 0;
        LobbyScreenParts parts;
        const auto local = model->network()->localParticipant().id;
        for (const auto& seat : model->seating().slots) {
            parts.seats.push_back(seatRowFor<Game>(seat, local));
            // Counts AIs and players alike: two players, one AI and one free seat give 3.
            occupied += seat.isEmpty() ? 0 : 1;
        }
        parts.status = lobbyStatus(occupied, meta.maxNumberOfAis, meta.playerSlotCountRange);
        for (const auto& player : model->seating().unseated) {
            // Someone without a seat is announced as an arrival, with separate wording for this
            // device's own player.
            parts.arrivals.push_back(player.networkParticipant.id == local
                                         ? loc::QFString::Multiplayer::Notification::YouJoined().description()
                                         : loc::QFString::Multiplayer::Notification::SomeoneHasJoined(
                                               player.playerData.name.localizedName().description())
                                               .description());
        }
        invitationParts<Game>(context, invitation, parts);
        parts.busy = *busy;
        // The index is a position in the seating's slots. It matches the rows because they were
        // added above in slot order, one per slot; filtering or sorting the rows would seat
        // players in the wrong place.
        parts.selectSeat = [weak](std::size_t index) {
            host::spawn([weak, index]() -> host::Task<void> {
                if (auto lobby = weak.lock())
                    co_await lobby->selectSeat(static_cast<std::int64_t>(index));
            });
        };
        // Start and quit are disabled while they run, so a double click acts once.
        auto once = [weak, busy](auto action) {
            // Start and quit share one flag, so while either runs the other is ignored too.
            return [weak, busy, action] {
                if (*busy)
                    return;
                // Set before the coroutine is spawned, so that a second click finds it set even if
                // the action has not begun.
                busy.set(true);
                host::spawn([weak, busy, action]() -> host::Task<void> {
                    // The locked pointer lives in the coroutine and keeps the model alive until
                    // the action ends. The flag is cleared afterwards even when there was no model
                    // to act on.
                    if (auto lobby = weak.lock())
                        co_await action(*lobby);
                    busy.set(false);
                });
            };
        };
        // The game's configuration views edit the shared configuration, never the seats.
        auto update = [weak](const typename Game::ConfigurationUpdateType& change) {
            // The change arrives by reference and is copied into the capture, since the coroutine
            // may run after the caller's object has gone.
            host::spawn([weak, change]() -> host::Task<void> {
                if (auto lobby = weak.lock())
                    co_await lobby->applyConfigUpdate(change);
            });
        };
        // The configuration views take a callback for changed seats; this one drops what it
        // receives, so such a change goes nowhere.
        auto keepSeats = [](std::vector<platform::PlayerSlotState<Game>>) {
        };
        // A view whose game keeps it out of the lobby (its flag false) is not embedded.
        const auto shownInLobby = []<typename View>() {
            // The flag is optional: a view type that does not declare it counts as shown, and the
            // requires test lets such a type compile.
            if constexpr (requires { View::isShownInLobby; })
                return static_cast<bool>(View::isShownInLobby);
            else
                return true;
        };
        // The concept is tested at compile time, so a game whose type offers no such view never
        // instantiates the call. The flag is then tested at run time, and a view kept out leaves
        // the part unset.
        if constexpr (ui::GameSpecificConfigurationUI<Game, typename Game::ShortConfigUIType>) {
            if (shownInLobby.template operator()<typename Game::ShortConfigUIType>())
                parts.shortConfig =
                    Game::ShortConfigUIType::body(model->config(), update, model->seating().slots, keepSeats);
        }
        if constexpr (ui::GameSpecificConfigurationUI<Game, typename Game::ConfigUIType>)
            if (shownInLobby.template operator()<typename Game::ConfigUIType>()) {
                auto showingOptions = context.state(false);
                parts.showingOptions = showingOptions.binding();
                // A function, not a finished view: the configuration and seats are read each time
                // it is called, so the options show the model's state of that moment.
                parts.options = [weak, update, keepSeats] {
                    auto lobby = weak.lock();
                    if (!lobby)
                        return host::ui::View(host::ui::EmptyView());
                    // Both returns are spelled out as View because a lambda without a declared
                    // return type must return the same type everywhere.
                    return host::ui::View(
                        Game::ConfigUIType::body(lobby->config(), update, lobby->seating().slots, keepSeats));
                };
            }
        parts.start = once([](LobbyModel<Game>& lobby) { return lobby.startGame(); });
        parts.quit = once([](LobbyModel<Game>& lobby) { return lobby.exitLobby(); });
        return lobbySeatingScreen(parts).task([weak]() -> host::Task<void> {
            // The lock lasts as long as runLobby does, so the model cannot be destroyed in the
            // middle of it.
            if (auto lobby = weak.lock())
                co_await lobby->runLobby();
        });
    });
}

// Tells the views whenever the game service's player signs in or out.
class SignInWatcher final : public host::ui::ObservableObject {
public:
    explicit SignInWatcher(std::shared_ptr<host::GameService> service) : service_(std::move(service)) {
        // The service may be null; the watcher then registers nothing and never notifies. The
        // callback captures this, so the registration must not outlive the object.
        if (service_)
            observer_ = service_->addAuthenticationObserver([this] { objectWillChange(); });
    }
    ~SignInWatcher() override {
        if (service_)
            service_->removeAuthenticationObserver(observer_);
    }
    // A copy would share the observer id and remove the same registration a second time, while the
    // callback would still point at the first object.
    SignInWatcher(const SignInWatcher&) = delete;
    SignInWatcher& operator=(const SignInWatcher&) = delete;

private:
    std::shared_ptr<host::GameService> service_;
    host::GameService::ObserverId observer_ = 0;
};

// The route value of a lobby of Game over a group session's network.
template <typename Game> class Lobby final : public AnyLobby {
public:
    // The id becomes the identity of the view made by body, so two lobbies with different ids do
    // not share a model. The failure function may be left null.
    Lobby(std::shared_ptr<platform::Network<Game>> network, platform::AppDatabase appDatabase,
          std::optional<std::string> invitation = std::nullopt, host::UUID id = host::UUID::random(),
          std::function<std::string()> sessionFailure = nullptr)
        : AnyLobby(id, std::move(invitation)), network_(std::move(network)),
          appDatabase_(std::move(appDatabase)), sessionFailure_(std::move(sessionFailure)) {}

    // Only a signed-in player whose device allows multiplayer games enters; the others see
    // why, with a way back that leaves the session.
    host::ui::View body(const LobbyScreenContext& context) const override {
        // The members are copied into locals so that the component does not capture this: the view
        // can then be drawn after the route value has gone.
        auto network = network_;
        auto appDatabase = appDatabase_;
        auto invitation = this->invitation();
        auto sessionFailure = sessionFailure_;
        return host::ui::Component(
                   "LobbySceneView",
                   [network, appDatabase, invitation, context, sessionFailure](host::ui::Context& ui) {
                       // Signing in or out while the lobby is up switches between the panel and the
                       // seats at once; leaving the seats drops their model.
                       ui.observe(ui.stateObject<SignInWatcher>(
                           [&] { return std::make_shared<SignInWatcher>(context.gameService); }));
                       // The menu is shown without waiting for the disconnection. The coroutine
                       // has its own share of the network, which stays alive until the
                       // disconnection ends.
                       auto back = [network, setPath = context.setPath] {
                           host::spawn([network]() -> host::Task<void> { co_await network->disconnect(); });
                           if (setPath)
                               setPath(Path::mainMenu());
                       };
                       // Without a game service a default state stands in and goes through the
                       // same two checks.
                       const auto player = context.gameService ? context.gameService->localPlayer()
                                                               : host::LocalPlayerState{};
                       // Signing in is checked first, so a signed-out player reads about that even
                       // on a device that also restricts multiplayer games.
                       if (!player.isAuthenticated) {
                           return lobbyRefusalPanel(loc::QFString::Menu::NotAuthenticated().description(),
                                                    back);
                       }
                       if (player.isMultiplayerGamingRestricted) {
                           return lobbyRefusalPanel(
                               loc::QFString::Multiplayer::ScreenTime::DeviceRestricted().description(),
                               back);
                       }
                       typename LobbyModel<Game>::Dependencies dependencies;
                       dependencies.network = network;
                       dependencies.appDatabase = appDatabase;
                       dependencies.localPlayerDisplayName = player.player.alias;
                       dependencies.setPath = context.setPath;
                       dependencies.sessionFailure = sessionFailure;
                       // The provider is called here, past both checks, so a refused player never
                       // asks for the services. Without a provider the dependencies keep their
                       // default.
                       if (context.sessionServices)
                           dependencies.sessionServices = context.sessionServices();
                       // The seats show the local player's photo: it is loaded before they appear.
                       return ui::WaitForIconDataView(
                           context.gameService, player.player,
                           [dependencies, invitation](const platform::GameCenterIconData& icon) {
                               // Captures of this lambda are const, so the photo goes into a copy,
                               // and every call starts from the same dependencies.
                               auto withIcon = dependencies;
                               withIcon.localPlayerIconData = icon.rawBitData;
                               return LobbyLoggedInView<Game>(std::move(withIcon), invitation);
                           });
                   })
            .id(id().uuidString());
    }

    // The address identifies the connection, not the lobby: two lobbies over one network give the
    // same value. It stays valid while something owns the network, as this lobby does.
    const void* transport() const override { return network_.get(); }
    void leave() const override {
        // A local copy, so the coroutine owns a share and can finish after this lobby is
        // destroyed. The call itself returns without waiting for the disconnection.
        auto network = network_;
        host::spawn([network]() -> host::Task<void> { co_await network->disconnect(); });
    }

private:
    std::shared_ptr<platform::Network<Game>> network_;
    platform::AppDatabase appDatabase_;
    std::function<std::string()> sessionFailure_;
};

template <typename Game>
std::shared_ptr<AnyLobby> LobbyFactory<Game>::make(std::shared_ptr<host::GroupSession> session,
                                                   const platform::AppDatabase& appDatabase,
                                                   std::optional<std::string> invitation) {
    // Must come before the session is moved below: a moved-from pointer is null, and the function
    // made from it would answer with an empty text for good.
    auto failure = sessionFailureOf(session);
    std::shared_ptr<platform::Network<Game>> network =
        platform::ShareplayNetwork<Game>::create(std::move(session));
    // A random id is passed although it is also the default, because the failure function comes
    // after it in the parameter list.
    return std::make_shared<Lobby<Game>>(std::move(network), appDatabase, std::move(invitation),
                                         host::UUID::random(), std::move(failure));
}

} // namespace app
