/*
 * Checks that event kinds and their raw strings convert both ways and that event objects report
 * their kind.
 */
#include "games/chess/rules/ChessGameEvents.hpp"

#include <gtest/gtest.h>

namespace chess {
namespace {

TEST(ChessGameEvents, RawValuesAreTheCaseNames) {
    EXPECT_EQ(rawValue(ChessGameEventEnum::unsnapPiece), "unsnapPiece");
    EXPECT_EQ(rawValue(ChessGameEventEnum::selectPromotedTypeForPawn), "selectPromotedTypeForPawn");
    EXPECT_EQ(SnapPiece(3, nullptr).type(), ChessGameEventEnum::unsnapPiece);
    EXPECT_EQ(PromotedTypeForPawnSelect(ChessPieceType::queen).type(),
              ChessGameEventEnum::selectPromotedTypeForPawn);
    // Relies on the kinds being numbered without gaps from 0 and on unsnapPiece being the last; a
    // kind added after it would not be visited.
    for (int i = 0; i <= static_cast<int>(ChessGameEventEnum::unsnapPiece); ++i) {
        const auto kind = static_cast<ChessGameEventEnum>(i);
        EXPECT_EQ(chessGameEventFromRawValue(rawValue(kind)), kind);
    }
    EXPECT_EQ(chessGameEventFromRawValue("gameDidAddPiece"), ChessGameEventEnum::gameDidAddPiece);
    // The lookup is case-sensitive and answers an unknown name with an empty result.
    EXPECT_FALSE(chessGameEventFromRawValue("GameDidAddPiece"));
    EXPECT_FALSE(chessGameEventFromRawValue(""));
}

} // namespace
} // namespace chess
