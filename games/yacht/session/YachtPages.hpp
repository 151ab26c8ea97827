#pragma once

#include "games/yacht/rules/YachtCategory.hpp"

#include "host/scene/FrameDue.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/foundation/QFString.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace yacht {

// The 2D pages a yacht match shows over the table: the hint for the player here, a notable
// roll, the win page, the statistics page. The silent pages show nothing and serve headless
// matches and tests.
class YachtPages {
public:
    virtual ~YachtPages() = default;
    virtual void showHint(std::optional<platform::QFString> hint) { (void)hint; }
    virtual void showNotableRoll(YachtCategory category) { (void)category; }
    virtual void hideNotableRoll() {}
    virtual void showWin(const std::vector<platform::PlayerSlotOccupant>& occupants,
                         const std::map<std::int64_t, YachtScoreSheet>& scores) {
        (void)occupants;
        (void)scores;
    }
    virtual void showStatistics() {}
    // Every frame, for what the pages show on the table.
    virtual void tick(double deltaTime) { (void)deltaTime; }
    // When tick is next needed (see host::FrameDue): pages that show nothing on the table never are.
    virtual host::FrameDue secondsUntilDue() const { return host::notDue; }
};

using SilentYachtPages = YachtPages;

} // namespace yacht
