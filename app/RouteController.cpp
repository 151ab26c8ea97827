#include "app/RouteController.hpp"

#include "platform/foundation/Logging.hpp"

namespace app {
namespace {

void leave(const Path& path) {
    if (const auto* playing = std::get_if<Path::PlayingRoute>(&path.route); playing && playing->playing) {
        playing->playing->leave();
    } else if (const auto* lobby = std::get_if<Path::LobbyRoute>(&path.route); lobby && lobby->lobby) {
        lobby->lobby->leave();
    }
}

} // namespace

void RouteController::setPath(Path next) {
    if (next == path_) return;
    leave(path_);
    animateChange([&] {
        objectWillChange();
        path_ = std::move(next);
    });
}

bool RouteController::isInMultiplayerSession() const {
    if (std::holds_alternative<Path::LobbyRoute>(path_.route)) return true;
    const auto* playing = std::get_if<Path::PlayingRoute>(&path_.route);
    return playing && playing->playing && playing->playing->isMultiplayer();
}

bool RouteController::offerPath(Path next) {
    if (isInMultiplayerSession()) {
        platform::makeLogger("app").info("a request from outside was set aside: a multiplayer session is running");
        leave(next);
        return false;
    }
    setPath(std::move(next));
    return true;
}

} // namespace app
