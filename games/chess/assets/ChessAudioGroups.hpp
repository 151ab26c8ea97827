#pragma once

#include "games/chess/rules/ChessVocabulary.hpp"

#include "platform/assets/QFAudioGroupAsset.hpp"

#include <cstdint>

namespace chess {

// Chess's sound groups. Each is made once, at first use, and keeps its identity for the rest
// of the process, so the loader loads it once however often it is named. Four tunings: a piece
// set down (quiet, hardly varied), a piece knocked over (louder), an impact (pitch varied from
// 0.9 to 1.2) and the clock (fixed pitch).
namespace ChessAudioGroups {
// A piece of each kind set down on its square (the move tuning).
const platform::QFAudioGroupAsset& moveBishop();
const platform::QFAudioGroupAsset& moveKing();
const platform::QFAudioGroupAsset& moveKnight();
const platform::QFAudioGroupAsset& movePawn();
const platform::QFAudioGroupAsset& moveQueen();
const platform::QFAudioGroupAsset& moveRook();
// A piece of each kind knocked off the board (the knock tuning).
const platform::QFAudioGroupAsset& takeBishopKnock();
const platform::QFAudioGroupAsset& takeKingKnock();
const platform::QFAudioGroupAsset& takeKnightKnock();
const platform::QFAudioGroupAsset& takePawnKnock();
const platform::QFAudioGroupAsset& takeQueenKnock();
const platform::QFAudioGroupAsset& takeRookKnock();
// Impacts: a piece falling over, a piece sliding across the board, a metal piece of each kind
// striking, and a stone piece shattering.
const platform::QFAudioGroupAsset& pieceFallingDown();
const platform::QFAudioGroupAsset& slide();
const platform::QFAudioGroupAsset& kingStrike();
const platform::QFAudioGroupAsset& queenStrike();
const platform::QFAudioGroupAsset& knightStrike();
const platform::QFAudioGroupAsset& bishopStrike();
const platform::QFAudioGroupAsset& rookStrike();
const platform::QFAudioGroupAsset& pawnStrike();
const platform::QFAudioGroupAsset& pieceShatter();
// The chess clock's click (the clock tuning).
const platform::QFAudioGroupAsset& clockClick();
// The platform's hover, pick-up and soft set-down sounds (all twelve files), the very same
// groups, so the loader loads each once whichever game names it.
const platform::QFAudioGroupAsset& hoverPiece();
const platform::QFAudioGroupAsset& grabPiece();
const platform::QFAudioGroupAsset& placingPiece();

// The sounds of a piece kind in a skin: set down, striking (a capture it makes) and being taken.
// The jade and brass skin (1) shatters every taken piece but a bishop; the others knock them over.
struct PieceSounds {
    const platform::QFAudioGroupAsset* place;
    const platform::QFAudioGroupAsset* attack;
    const platform::QFAudioGroupAsset* capture;
};
PieceSounds pieceSounds(std::int64_t skin, ChessPieceType type);
} // namespace ChessAudioGroups

} // namespace chess
