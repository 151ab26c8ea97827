#include "uicomponents/HostedViewImage.hpp"

#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "platform/pictures/PixelWalk.hpp"

#include <gtest/gtest.h>

namespace ui {
namespace {

// The red half and the blue half of a view come back where they were drawn, at three pixels
// per point.
TEST(HostedViewImage, RendersAViewAtThreePixelsPerPoint) {
    using namespace host::ui;
    View halves = HStack(VerticalAlignment::center, 0,
                         {Color(host::Rgba::hex(0xFF0000)), Color(host::Rgba::hex(0x0000FF))});
    const host::RgbaBitmap image = platform::ViewRenderer::render(HostedViewImage(halves), 200, 100);
    ASSERT_EQ(image.width, 600);
    ASSERT_EQ(image.height, 300);
    const auto red = platform::pixelAt(image, 100, 150), blue = platform::pixelAt(image, 500, 150);
    EXPECT_GT(red.r, 240);
    EXPECT_LT(red.b, 15);
    EXPECT_LT(blue.r, 15);
    EXPECT_GT(blue.b, 240);
    EXPECT_EQ(blue.a, 255);
}

TEST(HostedViewImage, RefusesAnEmptySize) {
    HostedViewImage view(host::ui::Color(host::Rgba::white()));
    EXPECT_FALSE(view.draw(0, 10, 3).has_value());
    EXPECT_FALSE(view.draw(10, 10, 0).has_value());
}

} // namespace
} // namespace ui
