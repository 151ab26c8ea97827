#include "app/GroupSessions.hpp"

#include "app/TableGames.hpp"
#include "host/session/NatsGroupSession.hpp"
#include "host/storage/UserDefaults.hpp"
#include "platform/foundation/Logging.hpp"

namespace app {
namespace {

host::NatsSessionSettings::Loaded natsSettings() {
    auto defaults = host::UserDefaults::standard().get();
    const std::string servers = defaults ? defaults->stringValue("natsServers").value_or("") : "";
    const std::string key = defaults ? defaults->stringValue("natsPlayerKey").value_or("") : "";
    return host::NatsSessionSettings::load(servers, key);
}

SessionOpening opened(GameId game, host::NatsGroupSession::Opened result, bool hosting) {
    if (!result.session) return {std::nullopt, result.error};
    SessionOffer offer{game, std::nullopt, result.session, std::nullopt};
    if (hosting) {
        offer.version = platform::NetworkVersion::current();
        offer.invitation = result.code.text();
    }
    return {offer, {}};
}

} // namespace

std::shared_ptr<AnyLobby> makeLobby(GameId game, std::shared_ptr<host::GroupSession> session,
                                    const platform::AppDatabase& appDatabase, std::optional<std::string> invitation) {
    const auto* table = tableGame(game);
    return table ? table->lobby(std::move(session), appDatabase, std::move(invitation)) : nullptr;
}

std::optional<Path> ConnectionListener::receive(const SessionOffer& offer) {
    if (!isListening(offer.game) || !offer.session) return std::nullopt;
    const auto local = platform::NetworkVersion::current();
    if (offer.version && !platform::isCompatible(local, *offer.version)) {
        stopped_.insert(offer.game);
        offer.session->leave();
        return Path::incompatibleLobby(local, *offer.version);
    }
    auto lobby = makeLobby_(offer.game, offer.session, offer.invitation);
    if (!lobby) {
        platform::makeLogger("app").info("this game cannot be played together yet; the session is left");
        offer.session->leave();
        return std::nullopt;
    }
    return Path::lobby(std::move(lobby));
}

host::Task<SessionOpening> hostTogether(GameId game) {
    auto settings = natsSettings();
    if (!settings.error.empty()) co_return SessionOpening{std::nullopt, settings.error};
    auto result = co_await host::hostNatsSession(std::move(settings.settings));
    co_return opened(game, std::move(result), true);
}

host::Task<SessionOpening> joinTogether(GameId game, std::string code) {
    auto settings = natsSettings();
    if (!settings.error.empty()) co_return SessionOpening{std::nullopt, settings.error};
    auto result = co_await host::joinNatsSession(std::move(settings.settings), std::move(code));
    co_return opened(game, std::move(result), false);
}

} // namespace app
