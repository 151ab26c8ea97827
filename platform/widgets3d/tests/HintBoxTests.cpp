/*
 * Follows a hint box through its life: hidden at first, shown once its message is drawn, laid out
 * around an optional arrow, and shrunk away again. Two clocks matter here. Running the main loop
 * finishes pending message drawing, while `frame` advances the scaler and the layout, so a test
 * must run the one its expectation depends on. Text contrast is checked against pixels of the real
 * plate textures.
 */
#include "platform/widgets3d/QFHintBox.hpp"

#include "WidgetTestSupport.hpp"

#include "platform/entities/ScalerComponent.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/graphics/ImageSurface.hpp"

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Members are initialised in declaration order, so the main loop exists before the box is made and
// is destroyed after it.
struct HintBoxFixture : ::testing::Test {
    host::TestMainLoop loop;
    std::shared_ptr<QFHintBox> box = QFHintBox::make(testing::standInUiAssets(), QFString::verbatim("Hint"),
                                                     QFString::verbatim("Your turn"));

    // One frame: the scaler moves, then the owner lays the box out.
    void frame(double dt = 0.05) {
        ScalerSystem::step(*box->entity(), dt);
        box->updateLayout(dt);
    }
    double scale() const { return box->entity()->scale().x; }
};

TEST_F(HintBoxFixture, AppearsOnceItsMessageIsDrawnAndShrinksAway) {
    loop.runUntilIdle();
    frame();
    EXPECT_FALSE(box->isVisible()); // a new box starts hidden
    EXPECT_TRUE(box->hasUpdatedInitialLayout());

    box->setMessage(QFString::verbatim("Roll the dice"));
    box->show();
    // `show` right after a new message only records the wish; the box turns visible when the loop
    // has delivered the text.
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(box->isWaitingForMessageBeforeShowing());
    loop.runUntilIdle();
    EXPECT_TRUE(box->isVisible());
    // Five frames of 0.05 s give the scaler 0.25 s, which must be enough to reach full scale.
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_NEAR(scale(), QFHintBox::fullScale, 1e-6);

    box->hide();
    // Hiding starts the shrinking, so the box stays visible until the frames below have finished
    // it.
    EXPECT_TRUE(box->isVisible());
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_FALSE(box->isVisible());
}

// The relative luminance of a colour, for the contrast ratio of text on its plate.
double luminance(const host::Rgba& c) {
    // Undoes the sRGB curve, so the weights below apply to linear light; channels are expected
    // from 0 to 1.
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
// The order of the colours does not matter. The result runs from 1 for equal luminance to 21 for
// black on white: (1 + 0.05) / (0 + 0.05).
double contrast(const host::Rgba& a, const host::Rgba& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
host::Rgba plateColour(const char* texture) {
    const char* resources = std::getenv("PLAYDEN_RESOURCES");
    auto image = host::ImageSurface::loadPng(std::string(resources ? resources : "resources") +
                                             "/UI3DAssets_UI3DAssetsSmall.bundle/UI/HintBox/" + texture);
    // A texture that can't be loaded comes back with zero alpha, which the test's `ASSERT_GT`
    // checks turn into a failure before any contrast is compared.
    if (!image)
        return host::Rgba{0, 0, 0, 0};
    return image->pixel(image->width() / 2, image->height() / 2);
}

TEST_F(HintBoxFixture, TheMessageAndTheHeaderStandOutFromTheirPlates) {
    const host::Rgba plate = plateColour("HintBox_BaseColor.png");
    const host::Rgba headerPlate = plateColour("Header/HintBoxHeader_BaseColor.png");
    ASSERT_GT(plate.a, 0.0f);
    ASSERT_GT(headerPlate.a, 0.0f);
    // At least the contrast of body text on the menus' plates.
    EXPECT_GE(contrast(box->messageLabel()->styledStrings().front().style.colors.front(), plate), 7.0);
    EXPECT_GE(contrast(box->headerLabel()->styledStrings().front().style.colors.front(), headerPlate), 7.0);
}

TEST_F(HintBoxFixture, AHiddenBoxStaysHiddenWhenItsMessageArrives) {
    loop.runUntilIdle();
    frame();
    box->setMessage(QFString::verbatim("Wait"));
    box->show();
    box->hide(); // the game changed its mind before the text was drawn
    // The text arrives now, and it must not carry out the `show` that `hide` has cancelled.
    loop.runUntilIdle();
    frame();
    EXPECT_FALSE(box->isVisible());
}

TEST_F(HintBoxFixture, ArrowsSwitchTheLayoutAndMoveTheCorners) {
    loop.runUntilIdle();
    frame();
    auto plate = std::static_pointer_cast<host::ModelEntity>(box->messageBox());
    auto cornerY = [&] {
        auto index = *plate->jointIndex("Joint_Hintbox/joint_up_left");
        // The joint's transform is relative to the plate, so it is multiplied by the plate's
        // transform to the box's root. Matrices are indexed by column first: column 3 is the
        // translation and its element 1 is y.
        host::Mat4 inRoot = box->messageBox()->transformMatrix(box->entity().get()) *
                            plate->jointTransforms()[index].matrix();
        return inRoot[3][1];
    };
    EXPECT_NEAR(cornerY(), 0.075f, 1e-5);
    EXPECT_NEAR(box->headerBox()->position().z, -0.02375f, 1e-6);
    box->setMessageWithIcon(QFString::verbatim("Up there"), HintBoxIcon::arrowUp);
    EXPECT_TRUE(box->hasIcon());
    // No frame runs in between, so the call itself must redo the layout. The arrow raises the
    // corner by 0.0675, from 0.075 to 0.1425, and moves the header 0.0135 further along -z.
    EXPECT_NEAR(cornerY(), 0.1425f, 1e-5);
    EXPECT_NEAR(box->headerBox()->position().z, -0.03725f, 1e-6);
    box->setMessageWithIcon(QFString::verbatim("Gone"), HintBoxIcon::none);
    EXPECT_FALSE(box->hasIcon());
    EXPECT_NEAR(cornerY(), 0.075f, 1e-5);
}

TEST_F(HintBoxFixture, APlateWithoutJointsIsRetriedEveryFrame) {
    auto assets = testing::standInUiAssets();
    assets->hintBoxModel = testing::boxModel("NoJoints", {0.1f, 0.01f, 0.05f});
    auto plain = QFHintBox::make(assets, QFString::verbatim("H"), QFString::verbatim("M"));
    plain->updateLayout(0.05);
    plain->updateLayout(0.05);
    // Without joints the layout can't be completed, so the flag stays false and later frames try
    // again.
    EXPECT_FALSE(plain->hasUpdatedInitialLayout());
}

} // namespace
} // namespace platform
