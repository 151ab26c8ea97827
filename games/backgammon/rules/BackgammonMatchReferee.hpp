#pragma once

#include "games/backgammon/rules/BackgammonGameState.hpp"
#include "games/backgammon/rules/BackgammonStateUpdateMessageData.hpp"

#include <optional>
#include <string>

namespace backgammon {

// Every check of a state update from outside (a peer's request, an arbitrator's execute, a
// bot's answer) against the match as it stands. The messages name a colour only for some
// actions; the colour acting is derived from the state where they do not.
//
// - A move, a roll, an undo and a drop act for the colour on turn; a pass and a confirm for the
//   turn they name, which must be the colour on turn; an offer for its requester; an answer to
//   an offer for the requester's opponent.
// - Nothing is legal once the match is over, and while an offer is open only its answer is.
// - A move list is legal only when every move of it applies in order: a list is never applied
//   half-way.
// - Whether a pass is legal follows from the action log alone: never before the turn's roll.
class BackgammonMatchReferee {
public:
    // The colour the update acts for; none for an empty action.
    static std::optional<BackgammonColor> actingColor(const BackgammonGameState& state,
                                                      const BackgammonStateUpdateMessageData& update);
    // Why the update may not be applied now, or nothing.
    static std::optional<std::string> refusalOf(const BackgammonGameState& state,
                                                const BackgammonStateUpdateMessageData& update);
    // The state after the moves of a list, one by one; none when one of them does not apply.
    static std::optional<BackgammonGameState> applyingMoves(const BackgammonGameState& state,
                                                            const std::vector<BackgammonMoveAction>& moves);
    // Whether the last entry of the log is an open offer to double.
    static bool isDoublePending(const BackgammonGameState& state);
};

} // namespace backgammon
