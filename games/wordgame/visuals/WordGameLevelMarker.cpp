#include "games/wordgame/visuals/WordGameLevelMarker.hpp"

#include <algorithm>

namespace wordgame {

WordGameLevelMarker::WordGameLevelMarker(std::shared_ptr<host::Entity> circle,
                                         std::vector<host::Transform> places, int level)
    : circle_(std::move(circle)), places_(std::move(places)), state_(Idle{clamped(level)}) {
    // The place's whole transform counts once, here; a jump takes only where it is and how it turns.
    if (!places_.empty())
        circle_->setTransform(places_[static_cast<std::size_t>(clamped(level))]);
}

int WordGameLevelMarker::clamped(int level) const {
    return places_.empty() ? 0 : std::clamp(level, 0, static_cast<int>(places_.size()) - 1);
}

void WordGameLevelMarker::setLevel(int level) {
    level = clamped(level);
    const int current =
        std::holds_alternative<Jumping>(state_) ? std::get<Jumping>(state_).to : std::get<Idle>(state_).level;
    if (level != current)
        state_ = Jumping{current, level, 0};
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
    const auto d = static_cast<float>(jump->elapsed / jumpSeconds);
    if (d > 1) {
        restOn(jump->to, 1);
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
