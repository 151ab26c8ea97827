#pragma once

#include "games/klondike/rules/KlondikeGameConfiguration.hpp"
#include "games/klondike/session/KlondikeTable.hpp"
#include "games/klondike/visuals/KlondikePlaceholders.hpp"

#include "host/scene/Entity.hpp"
#include "host/scene/ModelEntity.hpp"
#include "platform/foundation/UpdateTicker.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace klondike {

// The running score lying on the table beyond the foundations, and on request the playing time
// (beyond the hearts' foundation) and the move count (beyond the waste): three 3D labels from the
// in-game widgets, turned a quarter about -x so that their text lies flat on the table. Only a
// match with standard scoring shows anything: without scoring the plate stays hidden for the
// whole match.
// The score and the moves are written as the player's locale groups numbers ("1,234" in
// English, "1.234" in German); the time in minutes and seconds, the minutes never carried into
// hours ("60:00").
class KlondikeScorePlate final : public platform::Tickable {
public:
    enum class Style {
        // The score alone: what the table shows.
        onlyScore,
        // Score, time and moves.
        showAll,
    };

    KlondikeScorePlate(Style style, KlondikeScoringSystem scoring, const KlondikePlaceholders& placeholders,
                       const platform::InGameWidgets& widgets = {});

    // The labels' root, to be put in the placeholders' space.
    const std::shared_ptr<host::Entity>& entity() const { return root_; }

    // The values shown; set them and refresh. The score (0 without scoring), the whole seconds of
    // the plate's clock (kept by `tick` with every label shown) and the move count.
    std::int64_t points = 0;
    std::int64_t time = 0;
    std::int64_t moves = 0;
    // The plate's clock: the frame times since the deal.
    double elapsed = 0.0;

    // Shows or hides the labels and writes their texts from the values.
    void refresh();
    // The controller's moves and score: written (and refreshed) only when one changed.
    void show(const KlondikeScoreValues& values);
    // A frame: its time adds to the plate's clock, whose whole seconds the time label shows
    // (with every label shown).
    void tick(double deltaTime) override;
    // With every label shown it is due when the clock reaches its next whole second.
    host::FrameDue secondsUntilDue() const override;
    // A new deal: the plate's clock starts again from nothing.
    void resetElapsed();

    bool showsScore() const { return score_->entity()->isEnabled(); }
    // The score's label, to measure how large it shows, and the dark ground under its text.
    const platform::QFLabel& scoreLabel() const { return *score_; }
    std::shared_ptr<host::ModelEntity> scoreGround() const;
    bool showsTime() const { return time_->entity()->isEnabled(); }
    bool showsMoves() const { return moves_->entity()->isEnabled(); }
    // The texts as written now (empty for a label never written).
    const std::string& scoreText() const { return scoreText_; }
    const std::string& timeText() const { return timeText_; }
    const std::string& movesText() const { return movesText_; }

    // The texts for values, in the player's language and locale.
    static std::string scoreText(std::int64_t points);
    static std::string timeText(std::int64_t seconds);
    static std::string movesText(std::int64_t moves);

private:
    Style style_;
    KlondikeScoringSystem scoring_;
    std::shared_ptr<host::Entity> root_;
    std::shared_ptr<platform::QFLabel> score_, time_, moves_;
    std::string scoreText_, timeText_, movesText_;
};

} // namespace klondike
