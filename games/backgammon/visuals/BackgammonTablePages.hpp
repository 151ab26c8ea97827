#pragma once

#include "games/backgammon/screens/BackgammonScreens.hpp"
#include "games/backgammon/session/Backgammon.hpp"
#include "games/backgammon/session/BackgammonTable.hpp"
#include "games/backgammon/visuals/BackgammonLabelPlates.hpp"

#include "platform/contract/PlayerSlots.hpp"
#include "platform/ingame/InGameUI.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"
#include "platform/widgets3d/QFHintBox.hpp"
#include "platform/widgets3d/QFLabel.hpp"
#include "platform/widgets3d/QFNameTagIcon.hpp"

#include "host/scene/Entity.hpp"
#include "localizations/QFStringKeys.hpp"

#include <array>
#include <memory>
#include <optional>

namespace backgammon {

// The in-game pages on the table: one hint box lying in front of the board's edge of this
// device's player (light's when neither colour is this device's) tells that player what to do,
// how a round ended and who won the match. The name plates and the hint box read from that
// side. A session without the interface assets shows nothing.
class BackgammonTablePages final : public BackgammonPages {
public:
    static std::shared_ptr<BackgammonTablePages>
    make(const std::shared_ptr<host::Entity>& gameRoot,
         const std::shared_ptr<platform::InGameUI<Backgammon>>& inGameUI,
         platform::GamePlayerSlots<Backgammon> playerSlots);
    // The same from the interface's widgets (none: a session without the interface assets).
    static std::shared_ptr<BackgammonTablePages> make(const std::shared_ptr<host::Entity>& gameRoot,
                                                      const std::optional<platform::InGameWidgets>& widgets,
                                                      platform::GamePlayerSlots<Backgammon> playerSlots);

    void showHint(BackgammonHint hint) override;
    void showRoundEnd(const BackgammonGameState& finishedRound) override;
    void showWin(const BackgammonGameState& finalState) override;
    void showDoubleOffer(BackgammonColor, std::function<void()>, std::function<void()>) override {}
    void showStatistics() override {}
    void close() override;

    // Moves the hint box's growing and shrinking on.
    void tick(double deltaTime) override;
    host::FrameDue secondsUntilDue() const override { return box_ ? box_->secondsUntilDue() : host::notDue; }
    const std::shared_ptr<platform::AnyHintBox>& hintBox() const { return box_; }
    // Where the plate of a colour's seat stands, right of the board by that colour's edge as the
    // viewer sees it (see readingSide), and how far the plate and the name under it reach to
    // either side: the camera keeps both in view.
    static glm::vec3 nameTagPlace(BackgammonColor color,
                                  std::optional<BackgammonColor> viewer = std::nullopt);
    static constexpr float nameTagHalfWidth = 0.055f;
    // How that plate lies: flat on the table, reading from the side it reads from.
    static glm::quat nameTagOrientation(BackgammonColor color, std::optional<BackgammonColor> viewer);
    // The hint box's message area, in metres: a longer text is drawn smaller to fit.
    static constexpr float hintMessageWidth = 0.165f;
    static constexpr float hintMessageHeight = 0.02f;
    // The plate of the seat of that colour (none without the interface assets).
    std::shared_ptr<host::Entity> nameTag(BackgammonColor color) const {
        return tags_[static_cast<std::size_t>(seatIndex(color))].root;
    }
    // The name under that plate, on a dark plate of its own (none without the interface assets).
    const BackgammonNameLabel* nameLabel(BackgammonColor color) const {
        return tags_[static_cast<std::size_t>(seatIndex(color))].name.get();
    }

    // How a round ended: the totals by the players' names, this device's player's first, as
    // "you"; a gammon or a backgammon is named in the header.
    platform::QFString roundScore(const BackgammonGameState& finishedRound) const;
    platform::QFString roundHeader(const BackgammonGameState& finishedRound) const;

private:
    // The header says whose turn it is: this player's, unless told otherwise.
    void show(const platform::QFString& message,
              const platform::QFString& header = loc::QFString::Turn::YourTurn());

    // Who plays each colour: the seat's plate and name, by that colour's side of the board,
    // refreshed when the seat's occupant changes.
    struct NameTag {
        std::shared_ptr<host::Entity> root;
        std::shared_ptr<platform::AnyNameTagIcon> plate;
        std::unique_ptr<BackgammonNameLabel> name;
        std::optional<platform::PlayerSlotOccupant> shown;
    };
    void refreshNameTags();
    // The colour of this device's player, light first; none on a table where neither is.
    std::optional<BackgammonColor> viewer() const;
    platform::PlayerSlotOccupant occupant(BackgammonColor color) const;
    // Turns the plates and the hint box to the side of this device's player.
    void faceViewer();

    std::shared_ptr<platform::AnyHintBox> box_;
    std::array<NameTag, 2> tags_;
    platform::GamePlayerSlots<Backgammon> playerSlots_;
    // A round's or the match's result stays until the next hint that asks for something.
    bool showingResult_ = false;
    std::optional<BackgammonHint> shownHint_;
    // The colour of this device's player the table was last turned to (none: not yet).
    std::optional<std::optional<BackgammonColor>> facing_;
};

} // namespace backgammon
