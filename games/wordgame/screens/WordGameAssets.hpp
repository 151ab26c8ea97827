#pragma once

#include "uicomponents/UIAssets.hpp"

#include <string_view>
#include <vector>

namespace wordgame {

// The name of the word game's resource bundle inside the resources folder.
inline constexpr std::string_view wordGameBundleName = "WordGame_WordGame.bundle";

// The word game's 2D pictures, one constant per image of its bundle. A picture missing from the
// bundle is drawn as nothing and logged once.
namespace WordGameAssets {
inline constexpr ui::ImageAsset icon{"Icon", wordGameBundleName};
inline constexpr ui::ImageAsset gameBox{"GameBox", wordGameBundleName};
inline constexpr ui::ImageAsset hintButton{"HintButton", wordGameBundleName};
// The daily page's cover and the answer page's; there is no third.
namespace CoverImages {
inline constexpr ui::ImageAsset coverImage1{"CoverImages/CoverImage1", wordGameBundleName};
inline constexpr ui::ImageAsset coverImage2{"CoverImages/CoverImage2", wordGameBundleName};
} // namespace CoverImages

// The five, for the tool that draws them and the test that finds them.
inline const std::vector<ui::ImageAsset>& all() {
    static const std::vector<ui::ImageAsset> assets{icon, gameBox, hintButton, CoverImages::coverImage1,
                                                    CoverImages::coverImage2};
    return assets;
}
} // namespace WordGameAssets

} // namespace wordgame
