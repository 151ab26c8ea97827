#pragma once

#include "platform/assets/QFAudioGroupAsset.hpp"

namespace chess {

// Chess's sound groups. Each is made once, at first use, and keeps its identity for the rest
// of the process, so the loader loads it once however often it is named.
namespace ChessAudioGroups {
// A piece set down on its square (the catalogue's place sounds, quietly, slightly varied).
const platform::QFAudioGroupAsset& placingPiece();
// A captured piece knocked off the board.
const platform::QFAudioGroupAsset& takePieceKnock();
// The platform's hover and pick-up sounds.
const platform::QFAudioGroupAsset& hoverPiece();
const platform::QFAudioGroupAsset& grabPiece();
} // namespace ChessAudioGroups

} // namespace chess
