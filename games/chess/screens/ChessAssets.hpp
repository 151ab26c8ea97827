#pragma once

#include "games/chess/rules/ChessVocabulary.hpp"

#include "localizations/QFStringKeys.hpp"
#include "uicomponents/UIAssets.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace chess {

// The name of chess's resource bundle inside the resources folder.
inline constexpr std::string_view chessBundleName = "Chess_Chess.bundle";

// Chess's 2D pictures, one constant per image of its bundle. Every view that shows one names it
// here. A picture missing from the bundle is drawn as nothing and logged once; `bitmap()` answers
// nothing for it.
namespace ChessAssets {
// The icon, the game box and the main menu's covers.
inline constexpr ui::GameMenuPictures menu{chessBundleName};
// The previews of the four skins in the theme picker.
inline constexpr ui::ImageAsset classical{"Classical", chessBundleName};
inline constexpr ui::ImageAsset jadeBrass{"JadeBrass", chessBundleName};
inline constexpr ui::ImageAsset minimal{"Minimal", chessBundleName};
inline constexpr ui::ImageAsset topDown{"2D", chessBundleName};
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
    pictures.insert(pictures.end(), {classical, jadeBrass, minimal, topDown, promoteBishop, promoteKnight,
                                     promoteQueen, promoteRook});
    return pictures;
}
} // namespace ChessAssets

// The skins a player may choose, in ascending id: the key of the name and the preview picture.
struct ChessThemeChoice {
    std::int64_t id;
    platform::QFString name;
    ui::ImageAsset preview;
};
inline std::vector<ChessThemeChoice> chessThemeChoices() {
    return {{0, loc::QFString::Chess::Skin::Classic(), ChessAssets::classical},
            {1, loc::QFString::Chess::Skin::JadeBrass(), ChessAssets::jadeBrass},
            {2, loc::QFString::Chess::Skin::Minimalistic(), ChessAssets::minimal},
            {3, loc::QFString::UI::ARToggle::NonARTitle(), ChessAssets::topDown}};
}

} // namespace chess
