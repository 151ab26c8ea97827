#pragma once

#include "games/chess/rules/ChessMessages.hpp"
#include "games/chesswright/Dictionary.hpp"

namespace chess {

// Fixed positions for development: each builder returns creation data that starts a match in
// its position, with a fresh seed and empty statistics. Nothing in the game calls them.
namespace debugPresets {

ChessCreateSessionMessageData debugCastling();
ChessCreateSessionMessageData debugStartPositionAI();
ChessCreateSessionMessageData debugStartPositionHuman();
ChessCreateSessionMessageData debugEnPassant();
ChessCreateSessionMessageData debugMiddlegameAI();
ChessCreateSessionMessageData debugMiddlegameHuman();
ChessCreateSessionMessageData debugWhitePromotion();
ChessCreateSessionMessageData debugWhitePawnOnLastRank();
ChessCreateSessionMessageData debugWhitePromotionAI();
ChessCreateSessionMessageData debugBlackPromotionAI();
ChessCreateSessionMessageData debugStalemateByWhite();
ChessCreateSessionMessageData debugStalemateByBlack();
ChessCreateSessionMessageData debugKingsAndPawn();

// Creation data for a position in the engine's dictionary form. Throws the coder's error
// for a dictionary that is not a position.
ChessCreateSessionMessageData debugCreationData(const chesswright::Dictionary& position);

} // namespace debugPresets
} // namespace chess
