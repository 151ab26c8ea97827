// A hint box that wraps its message keeps a long line readable in a narrow window: the line
// wraps into a taller plate, narrowed to stay inside the window, rather than shrinking.
#include "runner/legibility/DrawnText.hpp"
#include "runner/legibility/TableWindow.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"
#include "platform/entities/ScalerComponent.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"
#include "platform/widgets3d/QFHintBox.hpp"

#include <gtest/gtest.h>

#include <string>

namespace runner::legibility {
namespace {

// The long German placement line of the sea battle's table.
const char* const longGermanLine = "Platziere deine Schiffe auf dem Raster";

struct Case {
    int width, height;
    host::Vec3 eye; // a whole board framed: farther away in a narrower window
    const char* message;
    float leastHeader; // what the game asks of the box's header, in points
    int lines;         // the message's expected lines
    bool narrowed;     // whether the plate is expected narrower than its own width
};

// Where a point of the box, in its own space, shows in the window.
std::optional<host::Vec2> shownAt(const host::Entity& camera, const host::Entity& entity, host::Vec3 point,
                                  host::Vec2 window) {
    return host::PerspectiveCamera::project(camera, entity.convertPositionTo(point, nullptr), window);
}

TEST(HintBoxWrap, ALongLineWrapsIntoATallerPlateThatStaysInsideANarrowWindow) {
    const Case cases[] = {
        {320, 560, {0.0f, 0.95f, 0.8f}, longGermanLine, 14, 2, false},
        {640, 800, {0.0f, 1.2f, 1.05f}, longGermanLine, 14, 2, false},
        // So large a header would carry the plate past the window's sides: it narrows.
        {320, 560, {0.0f, 0.95f, 0.8f}, longGermanLine, 24, 2, true},
        {1280, 800, {0.0f, 0.85f, 0.75f}, "Dein Zug", 14, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.message + " header " +
                     std::to_string(c.leastHeader));
        host::TestMainLoop loop;
        TableWindow window(static_cast<float>(c.width), static_cast<float>(c.height));
        const host::Vec2 size{static_cast<float>(c.width), static_cast<float>(c.height)};
        auto widgets = platform::InGameWidgets::from(tableWidgetAssets(false), nullptr, nullptr, nullptr);
        auto box = std::static_pointer_cast<platform::QFHintBox>(
            widgets.makeHintBox(platform::QFString::verbatim("Dein Zug"), platform::QFString()));
        box->hideHeader();
        box->setWrapsLongMessages(true);
        box->entity()->set(platform::HintBoxLeastHeaderPoints{c.leastHeader});
        box->setMessage(platform::QFString::verbatim(c.message));
        box->entity()->setPosition({0.0f, 0.001f, 0.25f});
        window.gameRoot->addChild(box->entity());
        box->show();
        for (int i = 0; i < 40; ++i) {
            window.view.camera()->look({0, 0, 0}, c.eye, {0, 1, 0}, nullptr);
            loop.runUntilSettled(10.0);
            window.view.frame(0.05);
            platform::ScalerSystem::step(*box->entity(), 0.05);
            box->updateLayout(0.05);
        }
        window.view.camera()->look({0, 0, 0}, c.eye, {0, 1, 0}, nullptr);
        const auto& label = *box->messageLabel();
        const float row = label.styledStrings().front().style.rowHeightInMm / 1000.0f;
        EXPECT_NEAR(label.size().y / row, float(c.lines), 0.01f);
        constexpr float ownWidth = platform::QFHintBox::messageWidth + platform::QFHintBox::plateMargin;
        EXPECT_EQ(box->plateWidth() < ownWidth - 1e-4f, c.narrowed) << box->plateWidth();
        // The plate's sides, where the box lies, are inside the window.
        const auto& root = *box->entity();
        for (const float side : {-0.5f, 0.5f}) {
            const auto at = shownAt(*window.view.camera(), root, {side * box->plateWidth(), 0, 0}, size);
            ASSERT_TRUE(at);
            EXPECT_GE(at->x, 0.0f);
            EXPECT_LE(at->x, size.x);
        }
        const auto image = window.picture("hint-wrap-" + std::to_string(c.width) + "x" +
                                          std::to_string(c.height) + "-" + std::to_string(c.lines));
        if (!image)
            PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
        const host::Entity* plane = shownPlane(label);
        ASSERT_TRUE(plane) << "the message is drawn";
        const auto drawn = measureDrawnText(*image, *window.view.camera(), *plane);
        ASSERT_TRUE(drawn) << "the message shows";
        EXPECT_GE(drawn->heightPixels, minimumTextPixels);
    }
}

} // namespace
} // namespace runner::legibility
