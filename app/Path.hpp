#pragma once

#include "app/AnyLobby.hpp"
#include "app/AnyPlaying.hpp"
#include "platform/contract/NetworkVersion.hpp"

#include <memory>
#include <variant>

namespace app {

// The root route: which one screen the application shows.
struct Path {
    struct MainMenu {};
    struct PlayingRoute {
        std::shared_ptr<AnyPlaying> playing;
    };
    struct LobbyRoute {
        std::shared_ptr<AnyLobby> lobby;
    };
    struct IncompatibleLobby {
        platform::NetworkVersionType localVersion;
        platform::NetworkVersionType remoteVersion;
    };
    std::variant<PlayingRoute, LobbyRoute, IncompatibleLobby, MainMenu> route = MainMenu{};

    static Path mainMenu() { return {}; }
    static Path playing(std::shared_ptr<AnyPlaying> playing) { return {PlayingRoute{std::move(playing)}}; }
    static Path lobby(std::shared_ptr<AnyLobby> lobby) { return {LobbyRoute{std::move(lobby)}}; }
    static Path incompatibleLobby(platform::NetworkVersionType local, platform::NetworkVersionType remote) {
        return {IncompatibleLobby{std::move(local), std::move(remote)}};
    }

    // Two playing or lobby routes are one route when their sessions share an identity; any two
    // incompatible-version routes are one route (the versions are not compared).
    bool operator==(const Path& other) const;
};

inline bool Path::operator==(const Path& other) const {
    if (route.index() != other.route.index())
        return false;
    if (const auto* mine = std::get_if<PlayingRoute>(&route)) {
        const auto& theirs = std::get<PlayingRoute>(other.route);
        if (!mine->playing || !theirs.playing)
            return mine->playing == theirs.playing;
        return mine->playing->id() == theirs.playing->id();
    }
    if (const auto* mine = std::get_if<LobbyRoute>(&route)) {
        const auto& theirs = std::get<LobbyRoute>(other.route);
        if (!mine->lobby || !theirs.lobby)
            return mine->lobby == theirs.lobby;
        return mine->lobby->id() == theirs.lobby->id();
    }
    return true;
}

} // namespace app
