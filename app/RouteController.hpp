#pragma once

#include "app/Path.hpp"
#include "host/ui/Component.hpp"

#include <functional>

namespace app {

// The application's one route and the rules for changing it. A route that replaces a running
// match or lobby leaves its session first, so that the other devices see this one go instead
// of a silent participant. Main loop only.
class RouteController final : public host::ui::ObservableObject {
public:
    const Path& path() const { return path_; }

    // Shows `next`; the same route again changes nothing. `fade` false shows it at once, without
    // the fade between routes (a table the player just chose: its loading screen is the answer).
    void setPath(Path next, bool fade = true);

    // Whether other devices are in the running route: a lobby, or a match over a group session.
    bool isInMultiplayerSession() const;

    // A route asked for from outside (a link, another device's invitation): taken unless a
    // multiplayer match or lobby runs, which an outside request never silently discards.
    // Returns whether it was taken.
    bool offerPath(Path next);

    // Runs inside every route change, for the fade between routes.
    std::function<void(const std::function<void()>&)> animateChange =
        [](const std::function<void()>& change) {
            change();
        };

private:
    Path path_ = Path::mainMenu();
};

} // namespace app
