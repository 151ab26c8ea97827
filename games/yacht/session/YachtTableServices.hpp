#pragma once

#include "games/yacht/rules/YachtCategory.hpp"
#include "games/yacht/rules/YachtMessages.hpp"
#include "games/yacht/rules/YachtGameConfiguration.hpp"
#include "games/yacht/rules/YachtNetworkSender.hpp"

#include "platform/analytics/Analytics.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/foundation/QFString.hpp"

#include "host/graphics/ImageSurface.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace yacht {

// What the yacht table needs of the seats around it: who sits where, and the bots' turn.
class YachtSeats {
public:
    virtual ~YachtSeats() = default;
    virtual bool isAiSlot(std::int64_t seat) const = 0;
    virtual bool isLocalPlayerSlot(std::int64_t seat) const = 0;
    // Hands a bot seat the running match; the bot executor decides whether it has to move.
    virtual void executeBotTurn(std::int64_t seat, const YachtCreateSessionMessageData& data) = 0;
    // Who sits at a seat, and the seat's picture (none: the pad draws a disc of its colour).
    virtual platform::PlayerSlotOccupant occupant(std::int64_t seat) const = 0;
    virtual std::shared_ptr<const host::ImageSurface> picture(std::int64_t seat) const = 0;
};

// What the table tells the session around it: the hint for the player here, notable rolls,
// the end of the match, progress to save and the analytics result. All may do nothing.
class YachtTableEvents {
public:
    virtual ~YachtTableEvents() = default;
    // The hint over the table; nothing hides it.
    virtual void showHint(std::optional<platform::QFString> hint) { (void)hint; }
    virtual void showNotableRoll(YachtCategory category) { (void)category; }
    // A throw or a turn starts: the notable roll before it goes.
    virtual void hideNotableRoll() {}
    virtual void showWinScreen(const std::map<std::int64_t, YachtScoreSheet>& scores) { (void)scores; }
    virtual void saveProgress() {}
    virtual void matchEnded() {}
    virtual void trackMatchEnd(platform::Analytics::Result result) { (void)result; }
    virtual void fiveSixesThrown() {}
};

class YachtTable;

// What the game instance hands the table it has made: the match's configuration, the sender of
// its updates, the seats and the session's side of the table's events.
struct YachtTableLinks {
    YachtGameConfiguration configuration;
    YachtNetworkSender networkSender;
    std::shared_ptr<YachtSeats> seats;
    std::shared_ptr<YachtTableEvents> events;
};

// Makes the table of a match and starts it from the creation data: on a device the controller
// YachtGame with its 3D table (YachtTablePresentation::maker in games/yacht/visuals).
using YachtTableMaker = std::function<std::shared_ptr<YachtTable>(
    YachtTableLinks links, const YachtCreateSessionMessageData& creation)>;

} // namespace yacht
