/*
 * Plays queued steps one after another and runs other animations beside them, driven only by the
 * delta times given to tick. A tick first advances the animations alongside, then spends the same
 * delta time on the steps, carrying what one step leaves over into the next. The motion helpers
 * turn distances into durations and progress into eased progress or lift.
 */
#include "games/chess/visuals/ChessAnimationQueue.hpp"

#include <algorithm>
#include <cmath>

namespace chess {

void ChessAnimationQueue::pushAction(std::function<void()> action) {
    steps_.push_back({[action = std::move(action)] {
                          action();
                          return 0.0;
                      },
                      [](float) {}, nullptr});
}

void ChessAnimationQueue::runAlongside(double duration, std::function<void(float)> update) {
    alongside_.push_back({std::max(duration, 0.0), 0.0, std::move(update)});
    // Placed where it stands now.
    alongside_.back().update(0.0f);
}

void ChessAnimationQueue::clear() {
    steps_.clear();
    current_.reset();
    alongside_.clear();
}

void ChessAnimationQueue::tickAlongside(double deltaTime) {
    // An update may start another animation alongside: go by index over a list that may grow.
    for (std::size_t i = 0; i < alongside_.size(); ++i) {
        Running& running = alongside_[i];
        running.elapsed += deltaTime;
        const float progress = running.duration <= 0.0
                                   ? 1.0f
                                   : static_cast<float>(std::min(running.elapsed / running.duration, 1.0));
        // Called through a copy, because an update that starts another animation can reallocate
        // the list, leaving `running` dangling and moving the callable while it runs.
        auto update = running.update;
        update(progress);
    }
    std::erase_if(alongside_, [](const Running& r) { return r.elapsed >= r.duration; });
}

void ChessAnimationQueue::tick(double deltaTime) {
    tickAlongside(deltaTime);
    double remaining = deltaTime;
    while (true) {
        if (!current_) {
            if (steps_.empty())
                return;
            current_ = std::move(steps_.front());
            steps_.pop_front();
            elapsed_ = 0.0;
            currentDuration_ = current_->begin ? std::max(current_->begin(), 0.0) : 0.0;
        }
        // With a 0.5 s tick over steps of 0.3 s and 0.4 s, the first takes 0.3 and ends, and the
        // second takes the other 0.2 and stands at progress 0.5.
        const double used = std::min(currentDuration_ - elapsed_, remaining);
        elapsed_ += used;
        remaining -= used;
        const float progress =
            currentDuration_ <= 0.0 ? 1.0f : static_cast<float>(elapsed_ / currentDuration_);
        current_->update(std::min(progress, 1.0f));
        // A holding step stays current and gets update(1) again on later ticks; time left over in
        // this tick is dropped, not saved for the next step.
        if (progress < 1.0f || (current_->holds && current_->holds()))
            return;
        current_.reset();
        // While steps are queued the loop goes on even with no time left, so the next one begins
        // within this tick.
        if (remaining <= 0.0 && steps_.empty())
            return;
    }
}

namespace motion {

double slideSeconds(float distance, bool humanMove) {
    // The cap takes over beyond 0.35 m at 0.2 m/s and beyond 0.21 m at 0.12 m/s.
    return std::min(static_cast<double>(distance) / (humanMove ? 0.2 : 0.12), 1.75);
}

double jumpSeconds(float distance) {
    return static_cast<double>(distance) / 0.2;
}

double captureHopSeconds(float distance) {
    return captureHopWait + static_cast<double>(distance) / 0.35;
}

float arcLift(float e) {
    // The cubic curve's control points lie evenly on the line, so along it the curve moves as
    // `e`; above it, by the weights of the two lifted inner points.
    return 3.0f * arcControlHeight * e * (1.0f - e);
}

float easeInOutCubic(float t) {
    return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
}

float easeInOutSine(float t) {
    return -(std::cos(3.14159265f * t) - 1.0f) / 2.0f;
}

} // namespace motion

} // namespace chess
