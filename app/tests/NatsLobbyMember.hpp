#pragma once

// A device of a test over a real NATS server, sitting in the game's lobby of the session as
// the application's lobby screen runs it; the route the lobby leads to is kept to look at.
#include "app/LobbyModel.hpp"
#include "app/tests/LocalNatsServer.hpp"
#include "host/async/Spawn.hpp"

#include <optional>
#include <string>

namespace app::testing {

template <typename Game> struct NatsLobbyMember : NatsSessionMember<Game> {
    using Model = LobbyModel<Game>;

    std::shared_ptr<Model> model;
    std::shared_ptr<std::optional<Path>> route = std::make_shared<std::optional<Path>>();

    NatsLobbyMember(const host::NatsSessionSettings& settings, const host::SessionCode& code,
                    std::string name)
        : NatsSessionMember<Game>(settings, code) {
        typename Model::Dependencies dependencies;
        dependencies.network = this->network;
        dependencies.localPlayerDisplayName = std::move(name);
        dependencies.setPath = [route = route](Path path) {
            *route = std::move(path);
        };
        model = Model::create(dependencies);
        host::spawn([m = model]() -> host::Task<void> { co_await m->runLobby(); });
    }

    // Asks for a seat, as a press on it does.
    void press(std::int64_t seat) {
        host::spawn([m = model, seat]() -> host::Task<void> { co_await m->selectSeat(seat); });
    }
};

} // namespace app::testing
