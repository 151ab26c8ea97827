#include "games/yacht/visuals/YachtScoreSheetData.hpp"

#include "host/graphics/Canvas.hpp"

#include <gtest/gtest.h>

namespace yacht {
namespace {

using L = YachtScoreSheetLayout;

host::Rgba pixel(const host::RgbaBitmap& bitmap, double x, double y) {
    const auto at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) + static_cast<std::size_t>(x)) *
        4;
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
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
           std::abs(a.b - b.b) < tolerance;
}

YachtScoreSheetData threeSeats(bool rightToLeft) {
    YachtScoreSheetData data;
    data.columns = {{"You", "Yo", host::Rgba::hex(0xD64545), solid(host::Rgba::hex(0x20C040))},
                    {"Bot", "Bo", host::Rgba::hex(0x3D7BD9), nullptr},
                    {"Yellow", "Ye", host::Rgba::hex(0xE0A526), solid(host::Rgba::hex(0x8020C0))}};
    data.activeSeat = 0;
    data.rightToLeft = rightToLeft;
    return data;
}

// A seat's header shows its picture where it has one, its colour otherwise, in the colour and
// the glow channels; every seat but the one on turn is dimmed. A right-to-left page comes
// mirrored (the pad for those languages maps it mirrored), so each seat's header lies where it
// lies on a left-to-right page and shows seat 0 rightmost on the pad.
TEST(YachtScoreSheetDrawing, HeadersShowThePicturesDimmedButForTheSeatOnTurn) {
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
            const host::Rgba expected =
                seat.dimmed ? seat.shown.mixed(host::Rgba::black(), 0.475f) : seat.shown;
            EXPECT_TRUE(near(pixel(page, probe.x, probe.y), expected)) << "colour, seat " << seat.seat;
            EXPECT_TRUE(near(pixel(channels.emissive, probe.x, probe.y), expected))
                << "glow, seat " << seat.seat;
        }
        // Nothing of the pictures in the metal channel: the paper's, but for the golden rings.
        EXPECT_TRUE(near(pixel(channels.metallic, header(3, 0).x, header(3, 0).y), host::Rgba::black()));
    }
}

// What the dice would score is shown over the pad's cells, not printed on the page: a page with
// possible scores is the page without them, while a marked score is printed.
TEST(YachtScoreSheetDrawing, PossibleScoresAreNotPrintedOnThePage) {
    auto data = threeSeats(false);
    const auto plain = drawScoreSheet(data);
    ASSERT_TRUE(plain.isValid());
    data.possibleScores = {
        {YachtCategory::fives, 25}, {YachtCategory::choice, 27}, {YachtCategory::yacht, 50}};
    data.pressable = true;
    EXPECT_EQ(drawScoreSheet(data), plain);
    data.scores[0][YachtCategory::yacht] = 50;
    EXPECT_NE(drawScoreSheet(data), plain);
}

host::RgbaBitmap filled(int width, int height, host::Rgba color) {
    host::ImageSurface surface(width, height);
    host::Canvas(surface).fillRect({0, 0, static_cast<double>(width), static_cast<double>(height)}, color);
    return surface.toRgbaBitmap();
}

// The page is drawn on the empty page it is given, channel by channel, with the header frame's
// pictures around each seat's picture; a seat without a colour of its own shows its seat's
// default colour.
TEST(YachtScoreSheetDrawing, ThePageIsDrawnOnItsEmptyPageWithTheHeaderFrames) {
    const host::Rgba pageColours[] = {host::Rgba::hex(0xE8D8B0), host::Rgba::hex(0x404040),
                                      host::Rgba::hex(0x8080FF), host::Rgba::hex(0xB0B0B0),
                                      host::Rgba::hex(0x102030)};
    std::vector<host::RgbaBitmap> page, frame;
    for (const auto& colour : pageColours)
        page.push_back(filled(2 * L::width, 2 * L::height, colour));
    // A frame picture that is opaque in its middle only, red in every channel.
    host::RgbaBitmap ring = filled(16, 16, host::Rgba::hex(0xFF0000));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (x < 4 || x >= 12 || y < 4 || y >= 12)
                ring.pixels[static_cast<std::size_t>((y * 16 + x) * 4 + 3)] = 0;
        }
    }
    for (int channel = 0; channel < 5; ++channel)
        frame.push_back(ring);
    auto templates = YachtScoreSheetTemplates::make({&page[0], &page[1], &page[2], &page[3], &page[4]},
                                                    {&frame[0], &frame[1], &frame[2], &frame[3], &frame[4]});
    ASSERT_TRUE(templates);
    EXPECT_EQ(templates->baseColor.width(), L::width);
    EXPECT_EQ(templates->baseColor.height(), L::height);

    YachtScoreSheetData data;
    data.columns = {{"You", "Yo", std::nullopt, nullptr}, {"Bot", "Bo", std::nullopt, nullptr}};
    data.activeSeat = 0;
    data.templates = templates;
    const auto colour = drawScoreSheet(data);
    const auto channels = drawScoreSheetChannels(data);
    const host::RgbaBitmap* drawn[] = {&colour, &channels.metallic, &channels.normal, &channels.roughness,
                                       &channels.emissive};
    const host::Point corner{6, 6};
    for (int channel = 0; channel < 5; ++channel) {
        SCOPED_TRACE(channel);
        ASSERT_TRUE(drawn[channel]->isValid());
        EXPECT_TRUE(near(pixel(*drawn[channel], corner.x, corner.y), pageColours[channel]))
            << "the empty page";
    }
    // The frame's opaque middle covers the disc's middle, in the metal channel too.
    const host::Point middle = header(2, 0);
    EXPECT_TRUE(near(pixel(channels.metallic, middle.x, middle.y), host::Rgba::hex(0xFF0000)));
    // Seat 1's disc, dimmed, in its default colour, beside the frame's middle.
    const host::Point disc = header(2, 1);
    const host::Rgba seatOne{0.46f, 0.33f, 0.78f, 1.0f};
    EXPECT_TRUE(near(pixel(colour, disc.x - 22, disc.y), seatOne.mixed(host::Rgba::black(), 0.475f)));
}

} // namespace
} // namespace yacht
