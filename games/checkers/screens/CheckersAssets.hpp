#pragma once

#include "games/checkers/rules/CheckersGameConfiguration.hpp"

#include "uicomponents/UIAssets.hpp"

#include <string_view>
#include <vector>

namespace checkers {

// The name of checkers' resource bundle inside the resources folder.
inline constexpr std::string_view checkersBundleName = "Checkers_Checkers.bundle";

// Checkers' 2D pictures, one constant per image of its bundle.
namespace CheckersAssets {
// The icon (statistics page, draw header, options menu, main menu), the game box and the main
// menu's covers.
inline constexpr ui::GameMenuPictures menu{checkersBundleName};
inline constexpr ui::ImageAsset icon = menu.icon();
inline constexpr ui::ImageAsset gameBox = menu.gameBox();
// The theme picker's picture of each theme.
inline constexpr ui::ImageAsset classic{"Classic", checkersBundleName};
inline constexpr ui::ImageAsset wood{"Wood", checkersBundleName};
inline constexpr ui::ImageAsset traditional{"Traditional", checkersBundleName};

inline ui::ImageAsset themePicture(CheckersTheme theme) {
    switch (theme) {
    case CheckersTheme::classic:
        return classic;
    case CheckersTheme::traditional:
        return traditional;
    case CheckersTheme::wood:
        break;
    }
    return wood;
}

// Every picture above, for the tool that draws them and the test that finds them.
inline std::vector<ui::ImageAsset> all() {
    std::vector<ui::ImageAsset> pictures = menu.all();
    pictures.insert(pictures.end(), {classic, wood, traditional});
    return pictures;
}
} // namespace CheckersAssets

} // namespace checkers
