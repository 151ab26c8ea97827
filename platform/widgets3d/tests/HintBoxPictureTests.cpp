// The hint box's message as a player sees it: a small label lying on the table, drawn off-screen
// at about the size the table's camera shows it.
#include "platform/widgets3d/QFHintBox.hpp"

#include "WidgetTestSupport.hpp"

#include "platform/pictures/PixelWalk.hpp"
#include "platform/pictures/TablePicture.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

double luminance(PixelColor p) {
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(p.r) + 0.7152 * channel(p.g) + 0.0722 * channel(p.b);
}

TEST(HintBoxPicture, ItsSmallMessageReadsDarkOnItsCreamPlate) {
    host::TestMainLoop loop;
    platform::TablePicture::Look look;
    look.tableColor = host::Color{0.87f, 0.80f, 0.66f, 1.0f}; // the message plate's cream
    platform::TablePicture picture(look);
    auto box = QFHintBox::make(testing::standInUiAssets(), QFString::verbatim("Your turn"),
                               QFString::verbatim("Pick one of your pieces that can move"));
    loop.runUntilIdle();
    // The message alone, on a plate of the cream of the real one.
    const auto label = box->messageLabel();
    label->entity()->removeFromParent();
    label->entity()->setOrientation(host::quatXYZW(-0.7071068f, 0.0f, 0.0f, 0.7071068f));
    label->entity()->setPosition({0.0f, 0.001f, 0.0f});
    picture.gameRoot->addChild(label->entity());
    // From above, the label about 220 of 320 pixels wide, as on a 1280-pixel-wide window.
    picture.aim({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.00001f}, 0.13f, {0.0f, 0.0f, -1.0f});
    const auto image =
        platform::takePicture(*picture.scene, *picture.camera, picture.background, "hint-message", 320, 200);
    if (!image)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    double plate = 0, darkest = 1;
    forEachPixel(*image, [&](PixelColor p) {
        plate = std::max(plate, luminance(p));
        darkest = std::min(darkest, luminance(p));
    });
    // The strokes read as dark text, as in the menus, not as a grey smudge.
    EXPECT_GE((plate + 0.05) / (darkest + 0.05), 7.0) << "plate " << plate << " darkest stroke " << darkest;
}

} // namespace
} // namespace platform
