#pragma once

#include "games/backgammon/assets/BackgammonAssetManifest.hpp"
#include "games/backgammon/rules/BackgammonGameState.hpp"

#include "host/scene/Entity.hpp"
#include "platform/animation/MetaAnimator.hpp"
#include "platform/widgets3d/QFLabel.hpp"

#include <array>
#include <memory>
#include <optional>

namespace backgammon {

// What the board says besides its pieces: a strip along each player's edge of the board that
// lights when that colour is on turn, a strip across the bar while this device's player must
// bring pieces in, and for each colour its pip count and its score against the match's target
// ("2/5") in large numbers beside a spot of the colour's tint (light white, dark red), along the
// board's edge from its score places. Each colour's spot and numbers lie on a dark plate, the
// numbers in a pale ink: the wood of the table beside the board runs from dark grain to light,
// and no ink reads on all of it. The labels lie flat and read from the side of the local player;
// on a table where neither colour is local, each colour's read from its own side.
class BackgammonBoardIndicators {
public:
    static constexpr std::uint32_t lightTint = 0xFFFFFF;
    static constexpr std::uint32_t darkTint = 0xBB3C4B;

    // The strips' models, cloned; a missing one is drawn as a plain strip of its colour.
    struct Models {
        std::shared_ptr<host::Entity> turnLight;
        std::shared_ptr<host::Entity> turnDark;
        std::shared_ptr<host::Entity> bar;
    };

    BackgammonBoardIndicators(const BackgammonBoardLayout& layout, float boardTop,
                              const std::shared_ptr<host::Entity>& gameRoot, const Models& models = {});

    void showTurn(std::optional<BackgammonColor> color);
    void showBar(bool shown);
    // `viewer`: the colour this device plays, if any; the labels turn to face it.
    void showScores(const BackgammonGameState& state, std::optional<BackgammonColor> viewer);
    void faceViewer(std::optional<BackgammonColor> viewer);

    const std::shared_ptr<host::Entity>& turnIndicator(BackgammonColor color) const {
        return turn_[static_cast<std::size_t>(seatIndex(color))];
    }
    const std::shared_ptr<host::Entity>& barIndicator() const { return bar_; }
    // Grows the bar indicator along the board to its full length, or shrinks it away and puts
    // it out, in `barSeconds`. Shrinking is none while its length is at most `shrinksAbove` (by
    // default: it is out already); a negative value shrinks it whatever its length.
    platform::MetaRigPtr barStep(bool shown, float shrinksAbove = 0.01f) const;
    static constexpr double barSeconds = 0.1;
    // A wider score or pip count is drawn smaller to keep within this width (metres): wide enough
    // that a three-digit pip count stands 11 points tall in a window 640 points wide.
    static constexpr float labelMaxWidth = 0.046f;
    // The colour's score and pip labels, and the plate under them (none without score places).
    const std::shared_ptr<platform::QFLabel>& scoreLabel(BackgammonColor color) const {
        return scores_[static_cast<std::size_t>(seatIndex(color))];
    }
    const std::shared_ptr<platform::QFLabel>& pipLabel(BackgammonColor color) const {
        return pips_[static_cast<std::size_t>(seatIndex(color))];
    }
    const std::shared_ptr<host::Entity>& plate(BackgammonColor color) const {
        return plates_[static_cast<std::size_t>(seatIndex(color))];
    }
    const std::string& scoreText(BackgammonColor color) const {
        return scoreTexts_[static_cast<std::size_t>(seatIndex(color))];
    }
    const std::string& pipText(BackgammonColor color) const {
        return pipTexts_[static_cast<std::size_t>(seatIndex(color))];
    }

private:
    std::array<std::shared_ptr<host::Entity>, 2> turn_;
    std::shared_ptr<host::Entity> bar_;
    std::array<std::shared_ptr<platform::QFLabel>, 2> scores_;
    std::array<std::shared_ptr<platform::QFLabel>, 2> pips_;
    std::array<std::shared_ptr<host::Entity>, 2> plates_;
    std::array<std::string, 2> scoreTexts_;
    std::array<std::string, 2> pipTexts_;
};

} // namespace backgammon
