#pragma once

#include "games/checkers/rules/CheckersEndingReason.hpp"
#include "games/checkers/session/CheckersTable.hpp"

#include "platform/contract/QFString.hpp"

namespace checkers {

// How the match ended, as the end screen says it ("White has no pieces left").
platform::QFString checkersEndingText(CheckersEndingReason reason);

// The end of a finished match for this device: with one seat of its own, "You win!", "Better
// luck next time!" or "It's a draw!" over how it ended; otherwise how it ended, alone.
CheckersHint checkersResultHint(CheckersEndingReason reason, bool whiteIsLocal, bool blackIsLocal);

} // namespace checkers
