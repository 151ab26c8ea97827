#pragma once

#include "uicomponents/UIAssets.hpp"

#include <string_view>
#include <vector>

namespace reversi {

// The name of reversi's resource bundle inside the resources folder.
inline constexpr std::string_view reversiBundleName = "Reversi_Reversi.bundle";

// Reversi's 2D pictures, one constant per image of its bundle. A picture missing from the bundle
// is drawn as nothing and logged once.
namespace ReversiAssets {
// The icon (game tile, menu title, options menu, pass screen, a draw's header), the game box and
// the main menu's covers.
inline constexpr ui::GameMenuPictures menu{reversiBundleName};

// Every picture above, for the tool that draws them and the test that finds them.
inline std::vector<ui::ImageAsset> all() {
    return menu.all();
}
} // namespace ReversiAssets

} // namespace reversi
