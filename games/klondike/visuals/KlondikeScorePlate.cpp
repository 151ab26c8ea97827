#include "games/klondike/visuals/KlondikeScorePlate.hpp"

#include "games/cards/FrenchCardSize.hpp"

#include "localizations/QFStringKeys.hpp"

#include "platform/contract/QFString.hpp"

#include "platform/foundation/FatalError.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace klondike {

namespace {

constexpr float W = cards::FrenchCardSize::dimensions.x;
// The label rows: 40 mm for the score, so that its words stand 11 pixels tall as drawn in a
// 320 x 560 window too (at 24 mm they stood under 7 in a 1280 x 800 one), and 18 mm for the time
// and the moves.
constexpr float scoreRow = 0.04f;
constexpr float detailRow = 0.018f;
// How far beyond their piles the time and the moves lie (at their piles' height).
constexpr float detailBeyond = 0.08f;

std::string grouped(std::int64_t value) {
    return platform::QFString::initNumber(value, platform::QFNumberStyle::decimal, 0).description();
}

void place(cards::CardTableLabel& label, glm::vec3 pile, float beyond) {
    label.entity()->setPosition({pile.x, pile.y, pile.z - beyond});
}

} // namespace

KlondikeScorePlate::KlondikeScorePlate(Style style, KlondikeScoringSystem scoring,
                                       const KlondikePlaceholders& placeholders)
    : style_(style), scoring_(scoring), root_(host::Entity::make("Klondike Score Plate")),
      score_("Klondike Score", 3.2f * W, scoreRow), time_("Klondike Time", 1.6f * W, detailRow),
      moves_("Klondike Moves", 1.6f * W, detailRow) {
    place(score_, placeholders.position(KlondikePile::foundationDiamonds),
          KlondikePlaceholders::scoreRowBeyondFoundations);
    place(time_, placeholders.position(KlondikePile::foundationHearts), detailBeyond);
    place(moves_, placeholders.position(KlondikePile::waste), detailBeyond);
    root_->addChild(score_.entity());
    if (style_ == Style::showAll) {
        root_->addChild(time_.entity());
        root_->addChild(moves_.entity());
    }
    refresh();
}

std::string KlondikeScorePlate::scoreText(std::int64_t points) {
    return loc::QFString::Klondike::InGame::Score(grouped(points)).description();
}

std::string KlondikeScorePlate::movesText(std::int64_t moves) {
    return loc::QFString::Klondike::InGame::Moves(grouped(moves)).description();
}

std::string KlondikeScorePlate::timeText(std::int64_t seconds) {
    char clock[32];
    std::snprintf(clock, sizeof clock, "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return loc::QFString::Klondike::InGame::Time(clock).description();
}

void KlondikeScorePlate::show(const KlondikeScoreValues& values) {
    const std::int64_t shownPoints = values.points.value_or(0);
    if (values.moves == moves && shownPoints == points) {
        return;
    }
    moves = values.moves;
    points = shownPoints;
    refresh();
}

void KlondikeScorePlate::tick(double deltaTime) {
    elapsed += deltaTime;
    if (style_ != Style::showAll) {
        return;
    }
    const double whole = std::trunc(elapsed);
    if (!std::isfinite(whole) || whole >= 9.2e18 || whole <= -9.2e18) {
        platform::fatalError("the score plate's clock left the range of whole seconds");
    }
    if (static_cast<std::int64_t>(whole) != time) {
        time = static_cast<std::int64_t>(whole);
        refresh();
    }
}

host::FrameDue KlondikeScorePlate::secondsUntilDue() const {
    if (style_ != Style::showAll || scoring_ != KlondikeScoringSystem::standard || !std::isfinite(elapsed)) {
        return host::notDue;
    }
    return std::max(0.0, std::floor(elapsed) + 1.0 - elapsed);
}

void KlondikeScorePlate::resetElapsed() {
    elapsed = 0.0;
    if (time != 0) {
        time = 0;
        refresh();
    }
}

void KlondikeScorePlate::refresh() {
    const bool scored = scoring_ == KlondikeScoringSystem::standard;
    const bool details = scored && style_ == Style::showAll;
    score_.entity()->setEnabled(scored);
    time_.entity()->setEnabled(details);
    moves_.entity()->setEnabled(details);
    if (!scored) {
        return;
    }
    scoreText_ = scoreText(points);
    score_.setText(scoreText_);
    if (details) {
        timeText_ = timeText(time);
        movesText_ = movesText(moves);
        time_.setText(timeText_);
        moves_.setText(movesText_);
    }
}

} // namespace klondike
