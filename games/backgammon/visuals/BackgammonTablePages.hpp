#pragma once

#include "games/backgammon/screens/BackgammonScreens.hpp"
#include "games/backgammon/session/Backgammon.hpp"
#include "games/backgammon/session/BackgammonTable.hpp"

#include "platform/contract/PlayerSlots.hpp"
#include "platform/ingame/InGameUI.hpp"
#include "platform/widgets3d/QFHintBox.hpp"

#include "host/scene/Entity.hpp"

#include <memory>

namespace backgammon {

// The in-game pages on the table: one hint box lying in front of light's edge of the board
// tells the player of this device what to do, how a round ended and who won the match. A
// session without the interface assets shows nothing.
class BackgammonTablePages final : public BackgammonPages {
public:
    static std::shared_ptr<BackgammonTablePages> make(const std::shared_ptr<host::Entity>& gameRoot,
                                                      const std::shared_ptr<platform::InGameUI<Backgammon>>& inGameUI,
                                                      platform::GamePlayerSlots<Backgammon> playerSlots);

    void showHint(BackgammonHint hint) override;
    void showRoundEnd(const BackgammonGameState& finishedRound) override;
    void showWin(const BackgammonGameState& finalState) override;
    void showDoubleOffer(BackgammonColor, std::function<void()>, std::function<void()>) override {}
    void showStatistics() override {}
    void close() override;

    // Moves the hint box's growing and shrinking on.
    void tick(double deltaTime) override;
    const std::shared_ptr<platform::AnyHintBox>& hintBox() const { return box_; }

private:
    void show(const platform::QFString& message);

    std::shared_ptr<platform::AnyHintBox> box_;
    platform::GamePlayerSlots<Backgammon> playerSlots_;
    // A round's or the match's result stays until the next hint that asks for something.
    bool showingResult_ = false;
    std::optional<BackgammonHint> shownHint_;
};

} // namespace backgammon
