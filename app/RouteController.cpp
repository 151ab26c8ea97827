/*
 * Keeps the current route and ends the session of a route that is replaced or refused. setPath
 * compares the transports of the old and new routes through transportOf, and calls leave on the
 * old one unless both share a transport. offerPath ends in setPath too, but turns the request away
 * while isInMultiplayerSession holds.
 */
#include "app/RouteController.hpp"

#include "platform/foundation/Logging.hpp"

namespace app {
namespace {

const void* transportOf(const Path& path) {
    if (const auto* playing = std::get_if<Path::PlayingRoute>(&path.route); playing && playing->playing) {
        return playing->playing->transport();
    }
    if (const auto* lobby = std::get_if<Path::LobbyRoute>(&path.route); lobby && lobby->lobby) {
        return lobby->lobby->transport();
    }
    return nullptr;
}

void leave(const Path& path) {
    if (const auto* playing = std::get_if<Path::PlayingRoute>(&path.route); playing && playing->playing) {
        playing->playing->leave();
    } else if (const auto* lobby = std::get_if<Path::LobbyRoute>(&path.route); lobby && lobby->lobby) {
        lobby->lobby->leave();
    }
}

} // namespace

void RouteController::setPath(Path next, bool fade) {
    if (next == path_)
        return;
    // A lobby's match runs on the lobby's own transport: entering it leaves nothing.
    const void* kept = transportOf(next);
    // Comes before path_ is overwritten, while the old session can still be reached through it.
    // Two null transports do not count as shared.
    if (!kept || kept != transportOf(path_))
        leave(path_);
    // Refers to next and moves from it, so animateChange has to call it once, before returning.
    auto change = [&] {
        objectWillChange();
        path_ = std::move(next);
    };
    if (fade)
        animateChange(change);
    else
        change();
}

bool RouteController::isInMultiplayerSession() const {
    if (std::holds_alternative<Path::LobbyRoute>(path_.route))
        return true;
    const auto* playing = std::get_if<Path::PlayingRoute>(&path_.route);
    return playing && playing->playing && playing->playing->isMultiplayer();
}

bool RouteController::offerPath(Path next) {
    if (isInMultiplayerSession()) {
        platform::makeLogger("app").info(
            "a request from outside was set aside: a multiplayer session is running");
        // The refused route may already carry a lobby or a match, which is never shown and so has
        // to be left here.
        leave(next);
        return false;
    }
    setPath(std::move(next));
    return true;
}

} // namespace app
