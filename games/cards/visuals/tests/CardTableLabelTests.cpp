#include "games/cards/visuals/CardTableLabel.hpp"
#include "platform/pictures/PixelWalk.hpp"

#include <gtest/gtest.h>

#include <variant>

namespace {

const host::RgbaBitmap& textureOf(const cards::CardTableLabel& label) {
    const auto& material = std::get<host::UnlitMaterial>(label.entity()->model()->materials.front());
    return material.color.texture->resource->bitmap();
}

// Pixels of the lines' light or golden ink (the ground is dark) in the columns [from, to).
int inkIn(const host::RgbaBitmap& bitmap, int from, int to) {
    int count = 0;
    platform::PixelRegion columns;
    columns.left = from;
    columns.right = to;
    platform::forEachPixel(
        bitmap, [&](platform::PixelColor p) { count += p.r > 160 && p.g > 120; }, columns);
    return count;
}

struct LabelCase {
    const char* title;
    const char* detail;
};

class CardTableLabelFit : public ::testing::TestWithParam<LabelCase> {};

// However long a line is, it stays clear of the card's rounded ends: nothing of it is cut.
TEST_P(CardTableLabelFit, KeepsEveryLineInsideTheCard) {
    cards::CardTableLabel label("label", 0.14f, 0.044f);
    label.setText(GetParam().title, GetParam().detail);
    const host::RgbaBitmap& bitmap = textureOf(label);
    ASSERT_TRUE(bitmap.isValid());
    const int edge = bitmap.height * 18 / 100;
    EXPECT_EQ(inkIn(bitmap, 0, edge), 0);
    EXPECT_EQ(inkIn(bitmap, bitmap.width - edge, bitmap.width), 0);
    EXPECT_GT(inkIn(bitmap, edge, bitmap.width / 2), 0);
    EXPECT_GT(inkIn(bitmap, bitmap.width / 2, bitmap.width - edge), 0);
}

INSTANTIATE_TEST_SUITE_P(Lines, CardTableLabelFit,
                         ::testing::Values(LabelCase{"Moves: 0", "Time: 0:02   Score: 0"},
                                           LabelCase{"Moves: 1234", "Zeit: 12:34:56   Punkte: -12345"},
                                           LabelCase{"A title far too long for this little card", ""}));

} // namespace
