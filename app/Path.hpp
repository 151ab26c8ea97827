#pragma once

#include "app/Playing.hpp"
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
    struct IncompatibleLobby {
        platform::NetworkVersionType localVersion;
        platform::NetworkVersionType remoteVersion;
    };
    std::variant<MainMenu, PlayingRoute, IncompatibleLobby> route = MainMenu{};

    static Path mainMenu() { return {}; }
    static Path playing(std::shared_ptr<AnyPlaying> playing) { return {PlayingRoute{std::move(playing)}}; }

    // Two playing routes are one route when their sessions share an identity; any two
    // incompatible-version routes are one route (the versions are not compared).
    bool operator==(const Path& other) const;
};

inline bool Path::operator==(const Path& other) const {
    if (route.index() != other.route.index()) return false;
    if (const auto* mine = std::get_if<PlayingRoute>(&route)) {
        const auto& theirs = std::get<PlayingRoute>(other.route);
        if (!mine->playing || !theirs.playing) return mine->playing == theirs.playing;
        return mine->playing->id() == theirs.playing->id();
    }
    return true;
}

} // namespace app
