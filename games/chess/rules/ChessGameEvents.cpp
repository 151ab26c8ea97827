/*
 * Converts event kinds to their text names and back through one shared table, so both directions
 * agree.
 */
#include "games/chess/rules/ChessGameEvents.hpp"

#include "platform/foundation/CaseTable.hpp"

#include <array>

namespace chess {

namespace {
// Kept in the declaration order of ChessGameEventEnum, because the lookup is by position: setState
// has the value 11 and rawValues[11] is "setState". A case inserted in the enum needs its name at
// the same place here.
constexpr std::array<std::string_view, 13> rawValues{"gameWillBeginUpdates",
                                                     "gameDidAddPiece",
                                                     "gameDidEndUpdates",
                                                     "promotedTypeForPawn",
                                                     "selectPromotedTypeForPawn",
                                                     "gameDidMovePiece",
                                                     "gameInvalidMovePiece",
                                                     "gameDidTransformPiece",
                                                     "gameWonByPlayer",
                                                     "gameEndedInStaleMate",
                                                     "gameDidChangeCurrentPlayer",
                                                     "setState",
                                                     "unsnapPiece"};
} // namespace

// Expects a declared case, 0 to 12, as the index is not checked. The view refers to a string
// literal, so it stays valid.
std::string_view rawValue(ChessGameEventEnum type) {
    return rawValues[static_cast<std::size_t>(type)];
}

std::optional<ChessGameEventEnum> chessGameEventFromRawValue(std::string_view text) {
    return platform::caseNamed<ChessGameEventEnum>(rawValues, text);
}

} // namespace chess
