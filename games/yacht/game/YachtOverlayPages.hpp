#pragma once

#include "games/yacht/screens/YachtInGameUI.hpp"
#include "games/yacht/session/Yacht.hpp"
#include "games/yacht/session/YachtPages.hpp"

#include "platform/ingame/InGameUI.hpp"
#include "platform/ingame/OverlayPageStack.hpp"
#include "platform/widgets3d/QFHintBox.hpp"

#include <memory>

namespace yacht {

// The instance's pages as the in-game overlay shows them: the win and statistics pages are
// pushed on the game's page stack and the overlay draws `YachtInGameUI` on it. Hints show in a
// hint box on the table in front of the player, and a notable roll (full house, yacht...) in a
// result box before the dice, when the session has the widgets for them.
class YachtOverlayPages final : public YachtPages, public platform::OverlayPageStack<Yacht> {
public:
    YachtOverlayPages(std::shared_ptr<platform::InGameUI<Yacht>> inGameUI,
                      std::shared_ptr<platform::AnyHintBox> hintBox,
                      std::shared_ptr<platform::AnyHintBox> resultBox = nullptr)
        : OverlayPageStack(std::move(inGameUI)), hintBox_(std::move(hintBox)),
          resultBox_(std::move(resultBox)) {}

    void showHint(std::optional<platform::QFString> hint) override;
    // Only the combinations name themselves; a plain count (ones to sixes, choice) shows nothing.
    void showNotableRoll(YachtCategory category) override;
    void hideNotableRoll() override;
    // Seats in seat order.
    void showWin(const std::vector<platform::PlayerSlotOccupant>& occupants,
                 const std::map<std::int64_t, YachtScoreSheet>& scores) override;
    void showStatistics() override;
    void tick(double deltaTime) override;
    host::FrameDue secondsUntilDue() const override;

private:
    std::shared_ptr<platform::AnyHintBox> hintBox_;
    std::shared_ptr<platform::AnyHintBox> resultBox_;
};

} // namespace yacht
