#pragma once

#include "games/yacht/session/Yacht.hpp"
#include "games/yacht/session/YachtPages.hpp"
#include "games/yacht/session/YachtTable.hpp"
#include "games/yacht/session/YachtTableServices.hpp"

#include "platform/analytics/Analytics.hpp"
#include "platform/contract/EmberwickGameNetworkSender.hpp"
#include "platform/contract/GameSaveService.hpp"
#include "platform/contract/PlayerSlots.hpp"
#include "platform/foundation/UpdateTicker.hpp"

#include <functional>
#include <memory>

namespace platform {
class AchievementManager;
}

namespace yacht {

// Yacht's game instance: one match on one device, ticked by the runner. It holds the table
// (the controller YachtGame, as a YachtTable), lends it the seats and the session's services,
// and reports the match's end once, when it is played to its end here (a resumed finished match
// shows, never reports).
class YachtGameInstance final : public platform::Tickable,
                                public std::enable_shared_from_this<YachtGameInstance> {
public:
    using Game = Yacht;

    struct Dependencies {
        YachtGameConfiguration configuration;
        platform::GamePlayerSlots<Yacht> playerSlots;
        std::shared_ptr<platform::EmberwickGameNetworkSender<Yacht>> networkSender;
        std::shared_ptr<YachtPages> pages;
        std::shared_ptr<platform::GameSaveService<Yacht>> gameSaveService; // may be null
        std::shared_ptr<platform::AchievementManager> achievementManager;  // may be null
        std::function<void(platform::Analytics::Result)> trackMatchEnd;    // may be empty
        // A seat's picture for the score pad's column header (a player's photo, a bot's badge);
        // empty, or nothing made: the seat's colour and short name.
        std::function<std::shared_ptr<const host::ImageSurface>(const platform::PlayerSlotOccupant&)>
            seatPicture;
        // Makes the table (on a device the controller and its 3D table, see
        // YachtTablePresentation::maker); the instance hands it the configuration, the sender,
        // the seats and the events.
        YachtTableMaker makeTable;
    };

    static std::shared_ptr<YachtGameInstance> create(Dependencies dependencies,
                                                     const YachtCreateSessionMessageData& creation);

    // The hint and result boxes, then the table: dice, pad, pivot, shadows.
    void tick(double deltaTime) override {
        if (deps_.pages)
            deps_.pages->tick(deltaTime);
        game_->tick(deltaTime);
    }
    // Due when the table or the pages are.
    host::FrameDue secondsUntilDue() const override {
        const host::FrameDue table = game_->secondsUntilDue();
        return deps_.pages ? host::earliestDue(table, deps_.pages->secondsUntilDue()) : table;
    }
    void handleInGameUIEvent(YachtInGameEvent event);
    void tearDown() { game_->tearDown(); }
    // Whether the real state's round is still before the last.
    bool isPlaying() const { return !game_->engine().realState.isGameOver(); }
    void autoPlayTurn(std::int64_t seat) { game_->autoPlayTurn(seat); }

    void playerSlotsChanged(const platform::GamePlayerSlots<Yacht>& slots);
    const std::shared_ptr<YachtTable>& game() const { return game_; }
    const platform::GamePlayerSlots<Yacht>& playerSlots() const { return deps_.playerSlots; }

private:
    class Seats;
    class Events;
    explicit YachtGameInstance(Dependencies dependencies) : deps_(std::move(dependencies)) {}

    Dependencies deps_;
    std::shared_ptr<Seats> seats_;
    std::shared_ptr<YachtTable> game_;
};

} // namespace yacht
