/*
 * Opens group sessions over NATS and turns offers of them into routes. Hosting and joining follow
 * the same steps: load the settings, stop with their error if there is one, await the session,
 * then wrap the result as an offer or as a message to show. A listener takes an offer, compares
 * versions where the offer carries one, and only then asks for a lobby. Settings and the device
 * secret come from the user defaults, while the games that stopped listening are remembered in the
 * listener alone.
 */
#include "app/GroupSessions.hpp"

#include "app/TableGames.hpp"
#include "host/crypto/Sha256.hpp"
#include "host/random/SecureRandom.hpp"
#include "host/session/NatsGroupSession.hpp"
#include "host/storage/AppPaths.hpp"
#include "host/storage/UserDefaults.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/Logging.hpp"

namespace app {
namespace {

// This installation's secret, made on first use: joining a session again from here, the
// device speaks under the same key and takes back its place.
std::array<std::uint8_t, 32> deviceSecret(host::KeyValueStore& store) {
    constexpr const char* key = "natsDeviceSecret";
    std::array<std::uint8_t, 32> secret{};
    const auto stored = store.stringValue(key).value_or("");
    // Two lowercase hex digits stand for each of the 32 bytes, hence 64. The digit check also
    // keeps std::stoi from throwing on damaged text: "1f" at positions 2 and 3 becomes secret[1] =
    // 31. A missing or malformed entry falls through and is replaced.
    if (stored.size() == 64 && stored.find_first_not_of("0123456789abcdef") == std::string::npos) {
        for (std::size_t i = 0; i < secret.size(); ++i)
            secret[i] = static_cast<std::uint8_t>(std::stoi(stored.substr(2 * i, 2), nullptr, 16));
        return secret;
    }
    host::fillSecureRandom(secret);
    // The text written here has to pass the check above on the next call, or the device would get
    // another key and lose its identity in running sessions.
    store.setString(key, host::hexString(secret));
    return secret;
}

host::NatsSessionSettings::Loaded natsSettings() {
    auto defaults = host::UserDefaults::standard().get();
    const std::string servers = defaults ? defaults->stringValue("natsServers").value_or("") : "";
    const std::string key = defaults ? defaults->stringValue("natsPlayerKey").value_or("") : "";
    auto loaded = host::NatsSessionSettings::load(servers, key);
    // The secret is filled in even when loading reported an error, so callers must look at the
    // error before they use the settings.
    if (defaults)
        loaded.settings.deviceSecret = deviceSecret(*defaults);
    // Where each session's own numbering is kept: coming back, the device knows what it sent.
    loaded.settings.stateFolder = (host::AppPaths::applicationSupportDirectory() / "NatsSessions").string();
    return loaded;
}

SessionOpening opened(GameId game, host::NatsGroupSession::Opened result, bool hosting) {
    if (!result.session)
        return {std::nullopt, openingError(result)};
    // A joiner's offer carries neither version nor invitation, so the listener does not compare
    // versions for it and its lobby has no code to share.
    SessionOffer offer{game, std::nullopt, result.session, std::nullopt};
    if (hosting) {
        offer.version = platform::NetworkVersion::current();
        offer.invitation = result.code.text();
    }
    return {offer, {}};
}

} // namespace

std::string openingError(const host::NatsGroupSession::Opened& result) {
    using Refusal = host::NatsGroupSession::Refusal;
    // There is no default case: a refusal without a case of its own also ends at the session's own
    // text below.
    switch (result.refusal) {
    case Refusal::serverFull:
        return loc::QFString::Menu::Multiplayer::ServerFull().description();
    case Refusal::noGuard:
        return loc::QFString::Menu::Multiplayer::NoGuard().description();
    case Refusal::other:
        break;
    }
    return result.error;
}

std::function<std::string()> sessionFailureOf(const std::shared_ptr<host::GroupSession>& session) {
    // Held weakly, so that the returned function does not keep the session alive. A session of
    // another type fails the cast and leaves the pointer empty, which gives the same empty answer
    // as a session already destroyed.
    std::weak_ptr<host::NatsGroupSession> nats = std::dynamic_pointer_cast<host::NatsGroupSession>(session);
    return [nats]() -> std::string {
        auto alive = nats.lock();
        return alive ? alive->failure() : std::string();
    };
}

std::shared_ptr<AnyLobby> makeLobby(GameId game, std::shared_ptr<host::GroupSession> session,
                                    const platform::AppDatabase& appDatabase,
                                    std::optional<std::string> invitation) {
    const auto* table = tableGame(game);
    return table ? table->lobby(std::move(session), appDatabase, std::move(invitation)) : nullptr;
}

std::optional<Path> ConnectionListener::receive(const SessionOffer& offer) {
    if (!isListening(offer.game) || !offer.session)
        return std::nullopt;
    const auto local = platform::NetworkVersion::current();
    // The game is marked as stopped before its session is left, so an offer of the same game
    // arriving meanwhile is already turned away. An offer without a version skips this test.
    if (offer.version && !platform::isCompatible(local, *offer.version)) {
        stopped_.insert(offer.game);
        offer.session->leave();
        return Path::incompatibleLobby(local, *offer.version);
    }
    // The maker gets its own copy of the session pointer, so the offer's is still there to leave
    // when no lobby comes back.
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
    if (!settings.error.empty())
        co_return SessionOpening{std::nullopt, settings.error};
    auto result = co_await host::hostNatsSession(std::move(settings.settings));
    co_return opened(game, std::move(result), true);
}

// The code is taken by value because the coroutine outlives the call: a reference could dangle
// once it suspends.
host::Task<SessionOpening> joinTogether(GameId game, std::string code) {
    auto settings = natsSettings();
    if (!settings.error.empty())
        co_return SessionOpening{std::nullopt, settings.error};
    auto result = co_await host::joinNatsSession(std::move(settings.settings), std::move(code));
    co_return opened(game, std::move(result), false);
}

} // namespace app
