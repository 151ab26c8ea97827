#pragma once

#include "games/yacht/rules/YachtGameState.hpp"
#include "games/yacht/rules/YachtMessages.hpp"

#include <cstddef>
#include <deque>

namespace yacht {

// The rules state as the network receiver leaves it after applying an executed update that fits.
YachtGameState stateAfter(YachtGameState state, const YachtStateUpdateMessageData& update);

// What the arbitrator has carried out and not yet seen come back. Its executes return to it,
// as to every device, in the order it sent them, so a request is judged against the real state
// with these applied: two requests that each fit now but not one after the other (a seat's
// mark sent twice in one turn, two throws of one turn) are then not both carried out, and no
// device has to refuse an execute.
class YachtPendingExecutes {
public:
    void carriedOut(YachtStateUpdateMessageData update) { pending_.push_back(std::move(update)); }
    // An execute came back: it and everything carried out before it have been applied.
    void landed(const YachtStateUpdateMessageData& update);
    // A restart replaces the match: nothing pending applies to the new one.
    void clear() { pending_.clear(); }
    std::size_t size() const { return pending_.size(); }
    // The real state once everything pending has been applied, in order.
    YachtGameState expected(const YachtGameState& real) const;

private:
    std::deque<YachtStateUpdateMessageData> pending_;
};

} // namespace yacht
