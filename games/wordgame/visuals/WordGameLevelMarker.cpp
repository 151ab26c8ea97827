/*
 * Moves a circle among a fixed list of places by shrinking it at one and growing it at the next.
 * `setState` only records a jump in `state_`; `update` reads that state and poses the circle
 * through `restOn`. Level indices are clamped before they are stored, so `restOn` indexes
 * `places_` with no range check beyond the empty one.
 */
#include "games/wordgame/visuals/WordGameLevelMarker.hpp"

#include <algorithm>

namespace wordgame {

WordGameLevelMarker::WordGameLevelMarker(const WordGameProgress& progress,
                                         const std::shared_ptr<host::Entity>& circleAsset,
                                         std::vector<host::Transform> places)
    : entity_(host::Entity::make("WordGameLevelMarker")), circle_(circleAsset->clone(true)),
      places_(std::move(places)), state_(Idle{0}) {
    entity_->addChild(circle_);
    const auto level = progress.levelIndex();
    if (!level || places_.empty())
        return;
    state_ = Idle{clamped(*level)};
    // The place's whole transform counts once, here; a jump takes only where it is and how it turns.
    circle_->setTransform(places_[static_cast<std::size_t>(clamped(*level))]);
}

// std::clamp needs a low bound no higher than the high one, so an empty list is answered first.
// With 5 places, level 7 gives 4.
int WordGameLevelMarker::clamped(int level) const {
    return places_.empty() ? 0 : std::clamp(level, 0, static_cast<int>(places_.size()) - 1);
}

void WordGameLevelMarker::setState(const WordGameProgress& progress) {
    const auto reached = progress.levelIndex();
    if (!reached)
        return;
    const int level = clamped(*reached);
    const int current =
        std::holds_alternative<Jumping>(state_) ? std::get<Jumping>(state_).to : std::get<Idle>(state_).level;
    if (level != current)
        state_ = Jumping{current, level, static_cast<int>(progress.levels.size()), 0, jumpSeconds};
}

void WordGameLevelMarker::restOn(int level, float scale) {
    if (places_.empty())
        return;
    const auto& place = places_[static_cast<std::size_t>(level)];
    circle_->setPosition(place.translation);
    circle_->setOrientation(place.rotation);
    circle_->setScale(host::Vec3(scale));
}

void WordGameLevelMarker::update(double deltaTime) {
    auto* jump = std::get_if<Jumping>(&state_);
    if (jump == nullptr)
        return;
    // Elapsed time grows after drawing, so the first update shows d = 0. At 0.1 s of 0.4, d is
    // 0.25 and the old place gets ease(0.5).
    const auto d = static_cast<float>(jump->elapsed / jump->duration);
    if (d > 1) {
        restOn(jump->to, 1);
        // This destroys the Jumping that `jump` points to, so `jump` must not be read afterwards.
        state_ = Idle{jump->to};
        return;
    }
    if (d < 0.5f)
        restOn(jump->from, ease(1 - 2 * d));
    else
        restOn(jump->to, ease(2 * d - 1));
    jump->elapsed += deltaTime;
}

} // namespace wordgame
