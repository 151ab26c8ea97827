#pragma once

#include "games/chess/rules/ChessGameConfiguration.hpp"
#include "games/chess/rules/ChessVocabulary.hpp"

#include "platform/assets/QFModel.hpp"
#include "platform/entities/QFAudioGroup.hpp"

#include <array>
#include <memory>

namespace chess {

struct Chess;

// The board and the twelve piece models of one skin (ChessCosmetics), and the square markers,
// loaded once per session before the game instance is made. Skin 3 (the default, seen from
// straight above) shows flat tokens with the piece's symbol; the others turned sets, whose
// jade and brass pieces carry the parts of the capture fight.
struct ChessAssetManifest {
    using Game = Chess;

    platform::QFModel board;
    // By colour (white, black), then by ChessPieceType (pawn, bishop, knight, rook, queen, king).
    std::array<std::array<platform::QFModel, 6>, 2> pieces;
    // The board's soft shadow on the table, shared with the other boards of its size.
    platform::QFModel boardShadow;
    // The last move: a line from the square it came from (marked by a ring) to the square it
    // went to (another ring); the shared catalogue's models.
    platform::QFModel lastMoveLine;
    platform::QFModel lastMoveCircle;
    // The mark over a square where a move sent and not yet answered has been recorded.
    platform::QFModel checkMark;
    // The table's sounds; each may be missing (a silent loader), and is then not played.
    std::shared_ptr<platform::QFAudioGroup> hoverSound;
    std::shared_ptr<platform::QFAudioGroup> grabSound;
    // A promoted pawn set down, a piece sliding across the board (a bot's or a remote player's
    // move), and the click of the check warning.
    std::shared_ptr<platform::QFAudioGroup> placePieceSound;
    std::shared_ptr<platform::QFAudioGroup> slideSound;
    std::shared_ptr<platform::QFAudioGroup> checkClickSound;
    // A taken piece falling into its graveyard.
    std::shared_ptr<platform::QFAudioGroup> knockSound;
    // By ChessPieceType: a piece of that kind set down (a person's move, a returned piece),
    // striking in a capture fight, and taken off the board.
    std::array<std::shared_ptr<platform::QFAudioGroup>, 6> placeSounds;
    std::array<std::shared_ptr<platform::QFAudioGroup>, 6> attackSounds;
    std::array<std::shared_ptr<platform::QFAudioGroup>, 6> captureSounds;
    ChessGameConfiguration configuration;

    const std::shared_ptr<platform::QFAudioGroup>& placeSound(ChessPieceType type) const {
        return placeSounds[static_cast<std::size_t>(type)];
    }
    const std::shared_ptr<platform::QFAudioGroup>& attackSound(ChessPieceType type) const {
        return attackSounds[static_cast<std::size_t>(type)];
    }
    const std::shared_ptr<platform::QFAudioGroup>& captureSound(ChessPieceType type) const {
        return captureSounds[static_cast<std::size_t>(type)];
    }

    const platform::QFModel& piece(ChessPieceColor color, ChessPieceType type) const {
        return pieces[static_cast<std::size_t>(color)][static_cast<std::size_t>(type)];
    }
    // Whether the skin looks at the board from straight above.
    bool isTopDown() const { return configuration.cosmeticID == 3; }
};

} // namespace chess
