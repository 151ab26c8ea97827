#pragma once

#include "games/chess/rules/ChessVocabulary.hpp"

#include "platform/assets/QFAudioGroupAsset.hpp"
#include "platform/assets/types/QFFileAssets.hpp"
#include "platform/assets/types/QFModelAsset.hpp"
#include "platform/foundation/QFString.hpp"
#include "uicomponents/UIAssets.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace chess {

// The name of chess's resource bundle inside the resources folder.
inline constexpr std::string_view chessBundleName = "Chess_Chess.bundle";

// The chess sets a player chooses from: each its own board and twelve piece models.
namespace ChessCosmetics {

inline constexpr std::int64_t defaultCosmeticID = 3;

// The parts of a piece model that the capture fight switches between: the piece at rest, the
// piece attacking, the piece breaking, and effects (every entity whose name contains the marker).
inline const std::string staticModelEntityName = "StaticModel";
inline const std::string attackReferenceEntityName = "AttackReference";
inline const std::string shatterReferenceEntityName = "ShatterReference";
inline const std::string vfxEntityNameMarker = "Vfx_";

// One set: its names and pictures, its board, its twelve pieces (by type bishop, king, knight,
// pawn, queen, rook, black before white) and, for each type, the sounds of setting a piece down,
// of its attack and of its capture.
struct ChessSkin {
    std::int64_t id = defaultCosmeticID;
    // The set's name as the player reads it.
    platform::QFString description;
    // The theme's pictures: two textures of the catalogue (plain and chosen) and the 2D picture
    // the configuration screen's theme picker shows.
    platform::QFTextureAsset previewTextureId;
    platform::QFTextureAsset previewSelectedTextureId;
    ui::ImageAsset previewImage;
    platform::QFModelAsset board;
    platform::QFModelAsset bishopBlack, bishopWhite;
    platform::QFModelAsset kingBlack, kingWhite;
    platform::QFModelAsset knightBlack, knightWhite;
    platform::QFModelAsset pawnBlack, pawnWhite;
    platform::QFModelAsset queenBlack, queenWhite;
    platform::QFModelAsset rookBlack, rookWhite;
    platform::QFAudioGroupAsset audioPlaceBishop, audioPlaceKing, audioPlaceKnight, audioPlacePawn,
        audioPlaceQueen, audioPlaceRook;
    platform::QFAudioGroupAsset audioAttackBishop, audioAttackKing, audioAttackKnight, audioAttackPawn,
        audioAttackQueen, audioAttackRook;
    platform::QFAudioGroupAsset audioCaptureBishop, audioCaptureKing, audioCaptureKnight, audioCapturePawn,
        audioCaptureQueen, audioCaptureRook;

    const platform::QFModelAsset& piece(ChessPieceColor color, ChessPieceType type) const;
    const platform::QFAudioGroupAsset& placeSound(ChessPieceType type) const;
    const platform::QFAudioGroupAsset& attackSound(ChessPieceType type) const;
    const platform::QFAudioGroupAsset& captureSound(ChessPieceType type) const;
};

// The set of an id: 0 classic, 1 jade and brass (black is jade, white brass), 2 minimal, 3 the
// flat tokens seen from above on the classic board. Any other id gives the default, 3.
const ChessSkin& skin(std::int64_t id);
// Every set by id, 0 to 3; built once.
const std::map<std::int64_t, ChessSkin>& skins();

} // namespace ChessCosmetics

} // namespace chess
