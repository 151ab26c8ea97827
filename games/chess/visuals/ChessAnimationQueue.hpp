#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace chess {

// The table's animations: steps played one after the other, and animations that run alongside
// them (a captured piece leaving the board while the capturing piece arrives). Time is the sum
// of the ticks' delta times, so a test drives it frame by frame.
class ChessAnimationQueue {
public:
    struct Step {
        // Runs when the step starts; answers its duration in seconds (0: done at once).
        std::function<double()> begin;
        // The progress 0..1, at least once (with 1) before the step ends.
        std::function<void(float)> update;
        // After its duration the step keeps the queue waiting while this answers true.
        std::function<bool()> holds;
    };

    void push(Step step) { steps_.push_back(std::move(step)); }
    // A step that only runs `action`.
    void pushAction(std::function<void()> action);
    // An animation of `duration` seconds beside the steps, starting now; `update` gets 0..1.
    void runAlongside(double duration, std::function<void(float)> update);
    bool alongsideRunning() const { return !alongside_.empty(); }

    bool isIdle() const { return steps_.empty() && !current_ && alongside_.empty(); }
    // Drops every step and every animation alongside without finishing them.
    void clear();
    void tick(double deltaTime);

private:
    struct Running {
        double duration = 0.0, elapsed = 0.0;
        std::function<void(float)> update;
    };
    void tickAlongside(double deltaTime);

    std::deque<Step> steps_;
    std::optional<Step> current_;
    double currentDuration_ = 0.0;
    double elapsed_ = 0.0;
    std::vector<Running> alongside_;
};

// How long the pieces take, in seconds, from the distances they cover in metres.
namespace motion {
// A slide: 0.2 m/s for a person's move (the piece is already near), 0.12 m/s for a bot's or a
// remote player's; never longer than 1.75 s.
double slideSeconds(float distance, bool humanMove);
// A jump over the pieces (the rook of a castling, the knight): 0.2 m/s, however far.
double jumpSeconds(float distance);
// A captured piece's hop to its graveyard: it waits `captureHopWait`, then hops at 0.35 m/s.
double captureHopSeconds(float distance);
inline constexpr double captureHopWait = 0.2;
// A refused or returned piece gliding back to its square.
inline constexpr double returnSeconds = 0.25;
// The captured piece leaves once the capturing piece comes this close to the square's centre.
inline constexpr float captureStartDistance = 0.1f;
// A jump and a capture's hop follow a cubic curve whose two inner control points lie this far
// above the straight line at one and two thirds of the way (the arc peaks at three quarters of
// it); a knight's hop is a low half sine.
inline constexpr float arcControlHeight = 0.13f;
inline constexpr float knightHopHeight = 0.04f;
// The lift of such an arc at the eased fraction `e` of the way.
float arcLift(float e);
float easeInOutSine(float t);
float easeInOutCubic(float t);
} // namespace motion

} // namespace chess
