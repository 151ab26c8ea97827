#include "games/yacht/visuals/YachtScoreSheetData.hpp"

#include "host/graphics/Canvas.hpp"

#include <gtest/gtest.h>

namespace yacht {
namespace {

using L = YachtScoreSheetLayout;

host::Rgba pixel(const host::RgbaBitmap& bitmap, double x, double y) {
    const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) + static_cast<std::size_t>(x)) * 4;
    return {bitmap.pixels[at] / 255.0f, bitmap.pixels[at + 1] / 255.0f, bitmap.pixels[at + 2] / 255.0f,
            bitmap.pixels[at + 3] / 255.0f};
}

// The centre of a seat's header on the page as handed to the pad.
host::Point header(std::size_t columns, std::size_t seat) {
    return {L::columnLeft(columns, seat) + L::columnWidth(columns) / 2,
            (L::titleBottom + L::headerBottom) / 2 + 4};
}

std::shared_ptr<const host::ImageSurface> solid(host::Rgba color) {
    auto surface = std::make_shared<host::ImageSurface>(8, 8);
    host::Canvas(*surface).fillRect({0, 0, 8, 8}, color);
    return surface;
}

bool near(host::Rgba a, host::Rgba b, float tolerance = 0.08f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

YachtScoreSheetData threeSeats(bool rightToLeft) {
    YachtScoreSheetData data;
    data.columns = {{"Yo", host::Rgba::hex(0xD64545), solid(host::Rgba::hex(0x20C040))},
                    {"AI", host::Rgba::hex(0x3D7BD9), nullptr},
                    {"P3", host::Rgba::hex(0xE0A526), solid(host::Rgba::hex(0x8020C0))}};
    data.activeSeat = 0;
    data.rightToLeft = rightToLeft;
    return data;
}

// A seat's header shows its picture where it has one, its colour otherwise, in the colour and
// the glow channels; every seat but the one on turn is dimmed. A right-to-left page comes
// mirrored (the pad for those languages maps it mirrored), so each seat's header lies where it
// lies on a left-to-right page and shows seat 0 rightmost on the pad.
TEST(YachtScoreSheetDrawing, headersShowThePicturesDimmedButForTheSeatOnTurn) {
    for (const bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft);
        const auto data = threeSeats(rightToLeft);
        const auto page = drawScoreSheet(data);
        const auto channels = drawScoreSheetChannels(data);
        ASSERT_TRUE(page.isValid());
        ASSERT_TRUE(channels.emissive.isValid());
        const struct {
            std::size_t seat;
            host::Rgba shown;
            bool dimmed;
        } seats[] = {
            {0, host::Rgba::hex(0x20C040), false},
            {1, host::Rgba::hex(0x3D7BD9), true},
            {2, host::Rgba::hex(0x8020C0), true},
        };
        for (const auto& seat : seats) {
            const host::Point at = header(3, seat.seat);
            // Beside the short name, inside the disc.
            const host::Point probe{at.x - 12, at.y - 12};
            const host::Rgba expected = seat.dimmed ? seat.shown.mixed(host::Rgba::black(), 0.475f) : seat.shown;
            EXPECT_TRUE(near(pixel(page, probe.x, probe.y), expected)) << "colour, seat " << seat.seat;
            EXPECT_TRUE(near(pixel(channels.emissive, probe.x, probe.y), expected)) << "glow, seat " << seat.seat;
        }
        // Nothing of the pictures in the metal channel: the paper's, but for the golden rings.
        EXPECT_TRUE(near(pixel(channels.metallic, header(3, 0).x, header(3, 0).y), host::Rgba::black()));
    }
}

// What the dice would score is shown over the pad's cells, not printed on the page: a page with
// possible scores is the page without them, while a marked score is printed.
TEST(YachtScoreSheetDrawing, possibleScoresAreNotPrintedOnThePage) {
    auto data = threeSeats(false);
    const auto plain = drawScoreSheet(data);
    ASSERT_TRUE(plain.isValid());
    data.possibleScores = {{YachtCategory::fives, 25}, {YachtCategory::choice, 27}, {YachtCategory::yacht, 50}};
    data.pressable = true;
    EXPECT_EQ(drawScoreSheet(data), plain);
    data.scores[0][YachtCategory::yacht] = 50;
    EXPECT_NE(drawScoreSheet(data), plain);
}

} // namespace
} // namespace yacht
