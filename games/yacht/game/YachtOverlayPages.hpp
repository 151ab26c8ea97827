#pragma once

#include "games/yacht/screens/YachtInGameUI.hpp"
#include "games/yacht/session/Yacht.hpp"
#include "games/yacht/session/YachtPages.hpp"

#include "platform/ingame/InGameUI.hpp"
#include "platform/widgets3d/QFHintBox.hpp"

#include <memory>

namespace yacht {

// The instance's pages as the in-game overlay shows them: the win and statistics pages are
// pushed on the game's page stack and the overlay draws `YachtInGameUI` on it. Hints show in a
// hint box on the table in front of the player, when the session has the widgets for one.
class YachtOverlayPages final : public YachtPages {
public:
    YachtOverlayPages(std::shared_ptr<platform::InGameUI<Yacht>> inGameUI, std::shared_ptr<platform::AnyHintBox> hintBox)
        : inGameUI_(std::move(inGameUI)), hintBox_(std::move(hintBox)) {}

    void showHint(std::optional<platform::QFString> hint) override;
    // Seats in seat order.
    void showWin(const std::vector<platform::PlayerSlotOccupant>& occupants,
                 const std::map<std::int64_t, YachtScoreSheet>& scores) override;
    void showStatistics() override;
    void tick(double deltaTime) override;

    const std::shared_ptr<YachtPageStack> stack = std::make_shared<YachtPageStack>();

private:
    void push(YachtInGamePage page);

    std::weak_ptr<platform::InGameUI<Yacht>> inGameUI_;
    std::shared_ptr<platform::AnyHintBox> hintBox_;
};

} // namespace yacht
