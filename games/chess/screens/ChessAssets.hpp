#pragma once

#include "games/chess/assets/ChessCosmetics.hpp"
#include "games/chess/rules/ChessVocabulary.hpp"

#include "localizations/QFStringKeys.hpp"
#include "uicomponents/UIAssets.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace chess {

// Chess's 2D pictures, one constant per image of its bundle. Every view that shows one names it
// here. A picture missing from the bundle is drawn as nothing and logged once; `bitmap()` answers
// nothing for it.
namespace ChessAssets {
// The icon, the game box and the main menu's covers.
inline constexpr ui::GameMenuPictures menu{chessBundleName};
// The pictures of the promotion panel's four buttons.
inline constexpr ui::ImageAsset promoteBishop{"Promote_Bishop", chessBundleName};
inline constexpr ui::ImageAsset promoteKnight{"Promote_Knight", chessBundleName};
inline constexpr ui::ImageAsset promoteQueen{"Promote_Queen", chessBundleName};
inline constexpr ui::ImageAsset promoteRook{"Promote_Rook", chessBundleName};

// The promotion picture of a piece a pawn may become; nothing for a pawn or a king.
inline std::optional<ui::ImageAsset> promotionPicture(ChessPieceType type) {
    switch (type) {
    case ChessPieceType::bishop:
        return promoteBishop;
    case ChessPieceType::knight:
        return promoteKnight;
    case ChessPieceType::queen:
        return promoteQueen;
    case ChessPieceType::rook:
        return promoteRook;
    case ChessPieceType::pawn:
    case ChessPieceType::king:
        break;
    }
    return std::nullopt;
}

// Every picture above, for the tool that draws them and the test that finds them.
inline std::vector<ui::ImageAsset> all() {
    std::vector<ui::ImageAsset> pictures = menu.all();
    // The previews of the four skins in the theme picker.
    for (const auto& [id, skin] : ChessCosmetics::skins())
        pictures.push_back(skin.previewImage);
    pictures.insert(pictures.end(), {promoteBishop, promoteKnight, promoteQueen, promoteRook});
    return pictures;
}
} // namespace ChessAssets

} // namespace chess
