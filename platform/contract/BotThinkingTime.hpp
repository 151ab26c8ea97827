#pragma once

#include <algorithm>

namespace platform {

// How long a bot seat seems to think before its move is sent, so that players can follow
// the move. A pass sends nothing and is never held back.
struct BotThinkingTime {
    // The pause in seconds.
    double seconds = 0;
    // Whether the decision's own time counts toward the pause (a search that ran long answers
    // at once); otherwise the whole pause follows the decision.
    bool includesDecision = false;

    static constexpr BotThinkingTime none() { return {}; }
    // The whole pause after the decision.
    static constexpr BotThinkingTime pause(double seconds) { return {seconds, false}; }
    // No move sooner than `seconds` after the request.
    static constexpr BotThinkingTime atLeast(double seconds) { return {seconds, true}; }

    // The pause still due once the decision took `decisionSeconds`.
    constexpr double remainingAfter(double decisionSeconds) const {
        return includesDecision ? std::max(0.0, seconds - decisionSeconds) : seconds;
    }

    friend constexpr bool operator==(const BotThinkingTime&, const BotThinkingTime&) = default;
};

} // namespace platform
