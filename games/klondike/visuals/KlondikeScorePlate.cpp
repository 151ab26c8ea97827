#include "games/klondike/visuals/KlondikeScorePlate.hpp"

#include "games/cards/FrenchCardSize.hpp"

#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "localizations/QFStringKeys.hpp"

#include "platform/contract/QFString.hpp"

#include "platform/foundation/FatalError.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace klondike {

namespace {

constexpr float W = cards::FrenchCardSize::dimensions.x;
// The label rows in millimetres: 40 for the score, so that its words stand 11 pixels tall as drawn
// in a 320 x 560 window too (at 24 they stood under 7 in a 1280 x 800 one), and 18 for the time and
// the moves.
constexpr float scoreRowMm = 40.0f;
constexpr float detailRowMm = 18.0f;
// A quarter turn about -x: the labels' text, upright in their own plane, lies flat on the table
// and reads from the player's side.
const glm::quat lyingFlat(0.70710677f, -0.70710677f, 0.0f, 0.0f);
// How far beyond their piles the time and the moves lie (at their piles' height).
constexpr float detailBeyond = 0.08f;

std::string grouped(std::int64_t value) {
    return platform::QFString::initNumber(value, platform::QFNumberStyle::decimal, 0).description();
}

// The in-game label style at a row height: off-white, unlit, as the player's language writes it.
platform::QFLabelStyle labelStyle(float rowMm) {
    return platform::QFLabelStyle::make(
        {platform::QFTextColors::offWhite()}, platform::QFLabelCasing::notAltered,
        platform::QFFontType::Role::sfProRounded_Semibold_NormalSize, rowMm, 0.0f, std::nullopt, std::nullopt,
        std::nullopt, platform::QFLabelMaterial{platform::QFLabelMaterial::unlit{}});
}

// The dark ground under a label's text, in the label's own plane just behind its letters, so that
// they read on any table top (the felt, the stand-in's wood) as the cards' table labels do.
constexpr float groundMargin = 0.006f;
constexpr float groundThickness = 0.0004f;

std::shared_ptr<platform::QFLabel> makeLabel(const platform::InGameWidgets& widgets, const std::string& name,
                                             float rowMm, float maxWidth) {
    // A label holds a run of text from the start: one blank until it is written. A longer text
    // shrinks until it fits the width with its ground, clear of the undo plate in the score's row.
    platform::QFLabel::Options options;
    options.maxWidth = maxWidth - 2 * groundMargin;
    auto label = widgets.makeLabel(platform::QFString::verbatim(" "), labelStyle(rowMm), options);
    label->entity()->setName(name);
    label->entity()->setOrientation(lyingFlat);
    host::UnlitMaterial material;
    material.color.tint = {0.102f, 0.086f, 0.071f, 1.0f};
    material.blending = host::Blending::transparent(0.78f);
    auto ground = host::ModelEntity::make(
        name + " Ground",
        host::ModelComponent{host::MeshResource::generateBox({1.0f, groundThickness, 1.0f}), {material}});
    // Lying in the table's plane like the plate itself, under the letters.
    ground->setOrientation(glm::inverse(lyingFlat));
    ground->setPosition({0.0f, 0.0f, -groundThickness});
    label->entity()->addChild(ground);
    return label;
}

// Stretches the label's ground to its text.
void fitGround(const platform::QFLabel& label) {
    for (const auto& child : label.entity()->children()) {
        if (child->name() == label.entity()->name() + " Ground") {
            const host::Vec2 size = label.size();
            child->setScale({std::max(size.x, 0.001f) + 2 * groundMargin, 1.0f,
                             std::max(size.y, 0.001f) + 2 * groundMargin});
        }
    }
}

void place(platform::QFLabel& label, glm::vec3 pile, float beyond) {
    label.entity()->setPosition({pile.x, pile.y, pile.z - beyond});
}

} // namespace

KlondikeScorePlate::KlondikeScorePlate(Style style, KlondikeScoringSystem scoring,
                                       const KlondikePlaceholders& placeholders,
                                       const platform::InGameWidgets& widgets)
    : style_(style), scoring_(scoring), root_(host::Entity::make("Klondike Score Plate")),
      score_(makeLabel(widgets, "Klondike Score", scoreRowMm, 3.2f * W)),
      time_(makeLabel(widgets, "Klondike Time", detailRowMm, 1.6f * W)),
      moves_(makeLabel(widgets, "Klondike Moves", detailRowMm, 1.6f * W)) {
    place(*score_, placeholders.position(KlondikePile::foundationDiamonds),
          KlondikePlaceholders::scoreRowBeyondFoundations);
    place(*time_, placeholders.position(KlondikePile::foundationHearts), detailBeyond);
    place(*moves_, placeholders.position(KlondikePile::waste), detailBeyond);
    root_->addChild(score_->entity());
    if (style_ == Style::showAll) {
        root_->addChild(time_->entity());
        root_->addChild(moves_->entity());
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

std::shared_ptr<host::ModelEntity> KlondikeScorePlate::scoreGround() const {
    for (const auto& child : score_->entity()->children()) {
        if (child->name() == score_->entity()->name() + " Ground") {
            return std::dynamic_pointer_cast<host::ModelEntity>(child);
        }
    }
    return nullptr;
}

void KlondikeScorePlate::refresh() {
    const bool scored = scoring_ == KlondikeScoringSystem::standard;
    const bool details = scored && style_ == Style::showAll;
    score_->entity()->setEnabled(scored);
    time_->entity()->setEnabled(details);
    moves_->entity()->setEnabled(details);
    if (!scored) {
        return;
    }
    scoreText_ = scoreText(points);
    score_->setText(platform::QFString::verbatim(scoreText_));
    fitGround(*score_);
    if (details) {
        timeText_ = timeText(time);
        movesText_ = movesText(moves);
        time_->setText(platform::QFString::verbatim(timeText_));
        moves_->setText(platform::QFString::verbatim(movesText_));
        fitGround(*time_);
        fitGround(*moves_);
    }
}

} // namespace klondike
