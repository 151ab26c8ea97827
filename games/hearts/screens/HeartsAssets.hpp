#pragma once

#include "uicomponents/UIAssets.hpp"

#include <string_view>
#include <vector>

namespace hearts {

// The name of hearts' resource bundle inside the resources folder.
inline constexpr std::string_view heartsBundleName = "Hearts_Hearts.bundle";

// Hearts' 2D pictures, one constant per image of its bundle. A picture missing from the bundle
// is drawn as nothing and logged once; `bitmap()` answers nothing for it.
namespace HeartsAssets {
inline constexpr ui::ImageAsset icon{"Icon", heartsBundleName};
inline constexpr ui::ImageAsset gameBox{"GameBox", heartsBundleName};
namespace CoverImages {
// The main menu's cover, its play-against-bots page and its play-together page.
inline constexpr ui::ImageAsset coverImage1{"CoverImages/CoverImage1", heartsBundleName};
inline constexpr ui::ImageAsset coverImage2{"CoverImages/CoverImage2", heartsBundleName};
inline constexpr ui::ImageAsset coverImage3{"CoverImages/CoverImage3", heartsBundleName};
} // namespace CoverImages

inline const std::vector<ui::ImageAsset>& all() {
    static const std::vector<ui::ImageAsset> assets = {icon, gameBox, CoverImages::coverImage1, CoverImages::coverImage2,
                                                       CoverImages::coverImage3};
    return assets;
}
} // namespace HeartsAssets

} // namespace hearts
