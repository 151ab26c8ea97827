#pragma once

#include "games/chess/rules/ChessVocabulary.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/QFString.hpp"

#include <functional>

namespace chess {

// What a press on the promotion panel says, in the order the choices are declared.
enum class ChessPawnPromotionEvent { didPressQueen, didPressRook, didPressBishop, didPressKnight };

// The piece a promotion choice makes of the pawn.
ChessPieceType promotedPieceType(ChessPawnPromotionEvent event);

// Chess's picture where the game's icon belongs: a knight on a light round tile.
host::ui::View ChessIcon(double size = 50);

// The picture of a piece on a promotion button: its symbol on a cream tile.
host::ui::View ChessPiecePicture(ChessPieceType type);

// The panel that asks which piece a pawn on the last rank becomes: a bottom panel with the
// title and four picture buttons (bishop, knight, rook, queen), each handing its event to
// `send` once per press. It has no way out but a choice, and closes only when its owner takes
// it away.
host::ui::View ChessPawnPromotionUI(std::function<void(ChessPawnPromotionEvent)> send);

} // namespace chess
