#pragma once

#include "app/AnyLobby.hpp"
#include "app/GameList.hpp"
#include "app/Path.hpp"
#include "host/async/Task.hpp"
#include "host/reactive/PassthroughSubject.hpp"
#include "host/session/GroupSession.hpp"
#include "host/session/NatsGroupSession.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/contract/NetworkVersion.hpp"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace app {

// A group session of one game that this device may enter: hosted here ("Play together"),
// joined with a code, or opened from a link.
struct SessionOffer {
    GameId game;
    // The version of the device that offered the session, when the offer says; a session joined
    // by code learns it from the first message, where the lobby compares it.
    std::optional<platform::NetworkVersionType> version;
    std::shared_ptr<host::GroupSession> session;
    // The code the others type, shown in the lobby when this device hosts.
    std::optional<std::string> invitation;
};

// Why a group session failed under this device, asked when its lobby ends (see LobbyModel's
// dependencies); empty for sessions that cannot say.
std::function<std::string()> sessionFailureOf(const std::shared_ptr<host::GroupSession>& session);

// Sessions offered to the application; the root router listens while it is on screen.
using SessionOffers = host::PassthroughSubject<SessionOffer>;

// The lobby of a game over a group session, or nothing for a game without a table.
std::shared_ptr<AnyLobby> makeLobby(GameId game, std::shared_ptr<host::GroupSession> session,
                                    const platform::AppDatabase& appDatabase,
                                    std::optional<std::string> invitation);

// Turns offered sessions into routes: a lobby when the versions can play together, else the
// version-mismatch screen, after which that game listens no more until the next launch (the
// other games go on). The refused session is left at once.
class ConnectionListener {
public:
    using LobbyMaker = std::function<std::shared_ptr<AnyLobby>(GameId, std::shared_ptr<host::GroupSession>,
                                                               std::optional<std::string>)>;
    explicit ConnectionListener(LobbyMaker makeLobby) : makeLobby_(std::move(makeLobby)) {}

    // The route for an offer; nothing when its game no longer listens or has no lobby.
    std::optional<Path> receive(const SessionOffer& offer);
    bool isListening(GameId game) const { return !stopped_.contains(game); }

private:
    LobbyMaker makeLobby_;
    std::set<GameId> stopped_;
};

// What hosting or joining gives: an offer, or a message fit to show the player.
struct SessionOpening {
    std::optional<SessionOffer> offer;
    std::string error;
};

// What the player reads when a session could not be opened: the refusals the program words
// itself (the server is full, no guard answers beside it) in the player's language, any other
// as the session told it.
std::string openingError(const host::NatsGroupSession::Opened& result);

// "Play together": hosts a new session of a game through the NATS server of the settings
// ("natsServers", "natsPlayerKey"; PLAYDEN_NATS_URL and PLAYDEN_NATS_KEY override them).
host::Task<SessionOpening> hostTogether(GameId game);
// "Join": enters the session of a typed code.
host::Task<SessionOpening> joinTogether(GameId game, std::string code);

} // namespace app
