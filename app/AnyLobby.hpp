#pragma once

#include "host/gameservice/GameService.hpp"
#include "host/json/UUID.hpp"
#include "host/session/GroupSession.hpp"
#include "host/ui/View.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "runner/SessionServices.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace app {

struct Path;

// What a lobby's screens need from the application.
struct LobbyScreenContext {
    // The signed-in player: who may enter, with which name and photo.
    std::shared_ptr<host::GameService> gameService;
    // Writes the application's route.
    std::function<void(Path)> setPath;
    // What a match started from the lobby borrows.
    std::function<runner::SessionServices()> sessionServices;
};

// The route value of a lobby, whatever the game: its screen, its identity and how to leave it.
class AnyLobby {
public:
    AnyLobby(host::UUID id, std::optional<std::string> invitation)
        : id_(id), invitation_(std::move(invitation)) {}
    virtual ~AnyLobby() = default;

    // The lobby's screen. A new identity builds a new lobby model, even for the same game.
    virtual host::ui::View body(const LobbyScreenContext& context) const = 0;
    // Leaves the group session: called when another route replaces the lobby, so that the
    // others see this device go at once instead of a silent participant.
    virtual void leave() const = 0;
    // The transport under the lobby; the match it starts runs on the same one, so moving from
    // the lobby into its match leaves nothing.
    virtual const void* transport() const = 0;

    const host::UUID& id() const { return id_; }
    // The text others type to join this session, when this device hosts it.
    const std::optional<std::string>& invitation() const { return invitation_; }

private:
    host::UUID id_;
    std::optional<std::string> invitation_;
};

// Makes the lobbies of Game over a group session: defined in app/Lobby.hpp and compiled for
// each game in app/tables.
template <typename Game> struct LobbyFactory {
    static std::shared_ptr<AnyLobby> make(std::shared_ptr<host::GroupSession> session,
                                          const platform::AppDatabase& appDatabase,
                                          std::optional<std::string> invitation);
};

} // namespace app
