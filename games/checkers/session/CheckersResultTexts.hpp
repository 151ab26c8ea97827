#pragma once

#include "games/checkers/rules/CheckersEndingReason.hpp"
#include "games/checkers/session/CheckersTable.hpp"

#include "platform/contract/QFString.hpp"

namespace checkers {

// How the match ended, as the end screen says it ("White has no pieces left").
platform::QFString checkersEndingText(CheckersEndingReason reason);

} // namespace checkers
