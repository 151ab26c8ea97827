#pragma once

#include "uicomponents/UIAssets.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace ui::testing {

// Every picture of a game's list ships: its bitmap is found and is wider than nothing, and, when
// `bundle` is given, it is read from that bundle.
inline void expectEveryPictureShips(const std::vector<ImageAsset>& pictures,
                                    std::optional<std::string_view> bundle = std::nullopt) {
    for (const ImageAsset& asset : pictures) {
        const auto image = asset.bitmap();
        ASSERT_TRUE(image) << asset.name;
        EXPECT_GT(image->image.width(), 0) << asset.name;
        if (bundle) {
            EXPECT_EQ(asset.bundle, *bundle) << asset.name;
        }
    }
}

} // namespace ui::testing
