#include "games/yacht/game/YachtTurnHintBox.hpp"
#include "games/yacht/game/tests/YachtPictureFixture.hpp"

#include "localizations/QFStringKeys.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "platform/entities/ScalerComponent.hpp"
#include "platform/pictures/CatalogueModels.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"
#include "platform/widgets3d/QFHintBox.hpp"
#include "platform/widgets3d/tests/WidgetTestSupport.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace yacht::testing {
namespace {

// The interface kit's hint box plates, as the game loads them.
std::shared_ptr<platform::BasicUiAssets> hintBoxAssets() {
    namespace U = assets3d::UI3DAssetsSmall;
    auto assets = std::make_shared<platform::BasicUiAssets>(*platform::testing::standInUiAssets());
    const platform::CatalogueModelRequest request;
    request.modelWithHierarchy(assets->hintBoxModel, U::uiHintBoxHintBoxModel());
    request.modelFlattened(assets->hintBoxHeaderModel, U::uiHintBoxHeaderHintBoxHeaderModel());
    return assets;
}

// The turn's hint box as the game makes it ("YOUR TURN" over the message, grown to read), carried
// by the pad between it and the dice and shown with the first hint of a turn. In the game's
// window as its camera frames the table, under the table's light, in English and German, in
// 1280 x 800, 640 x 800 and 320 x 560 windows: the box, grown as the window asks, lies off the
// pad's page (it once covered the total's row at 320 x 560), and its message stands at least 11
// pixels high with a typical stroke at 4.5 to 1 on its plate. (The kit's dark letters on its
// cream plate read at 3 to 3.4 : 1 in English.)
TEST(YachtTablePicture, TheTurnsHintLiesOffThePadAndReads) {
    const auto widgets = platform::InGameWidgets::from(hintBoxAssets(), nullptr, nullptr, nullptr);
    namespace Hint = loc::QFString::Yacht::Hint;
    std::vector<std::pair<const char*, platform::QFString>> hints;
    for (const char* locale : {"en_US", "de_DE"}) {
        for (const auto& hint :
             {Hint::PickUpDice(), Hint::RollsLeft(2), Hint::SelectScore(), Hint::OpenScoresheet()})
            hints.emplace_back(locale, hint);
    }
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{640, 800}, std::pair{320, 560}}) {
        for (const auto& [locale, shownHint] : hints) {
            WindowedMatch windowed(locale, width, height);
            SCOPED_TRACE(windowed.shown() + " " + shownHint.key);
            auto& match = windowed.match;
            match.start(YachtMatchFixture::newGame());
            match.play(1.0);
            auto box = makeTurnHintBox(widgets);
            auto& pad = *match.game().scorePad();
            pad.carry(box->entity());
            box->setMessage(shownHint);
            box->show();
            for (int frame = 0; frame < 60; ++frame) {
                windowed.window.view.frame(0.05);
                box->updateLayout(0.05);
                match.play(0.05);
            }
            // Fully grown, as the runner's scaler leaves it.
            const auto& root = box->entity();
            ASSERT_TRUE(root->isEnabled()) << "the box shows";
            ASSERT_TRUE(root->has<platform::ScalerComponent>());
            root->setScale(host::Vec3(static_cast<float>(root->get<platform::ScalerComponent>()->bigScale)));
            windowed.window.view.frame(0.05);
            box->updateLayout(0.05);
            match.play(0.05);
            const auto image = windowed.take("yacht-turn-hint");
            if (!image)
                PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
            const auto bounds = box->entity()->visualBounds(true, pad.entity().get(), true);
            ASSERT_FALSE(bounds.isEmpty());
            EXPECT_GE(bounds.min.z, YachtScorePad::pageDepth / 2) << "the box reaches over the page";
            const auto& hint = dynamic_cast<const platform::QFHintBox&>(*box);
            std::optional<runner::legibility::DrawnText> message;
            for (const auto& plane : hint.messageLabel()->entity()->children()) {
                if (!plane->isEnabled())
                    continue;
                const auto drawn =
                    runner::legibility::measureDrawnText(*image, *windowed.window.view.camera(), *plane);
                if (drawn && (!message || drawn->heightPixels > message->heightPixels))
                    message = drawn;
            }
            ASSERT_TRUE(message) << "the message shows";
            EXPECT_GE(message->heightPixels, runner::legibility::minimumTextPixels);
            EXPECT_GE(message->typicalContrast, runner::legibility::minimumTypicalContrast)
                << "strongest " << message->strongestContrast;
        }
    }
}

// The throw button lies inside what the game's camera frames at the table, whole, in a wide,
// a narrow and the narrowest window (it once lay half beyond the right edge at 320 x 560).
TEST(YachtTablePicture, TheThrowButtonShowsInEveryWindow) {
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{640, 800}, std::pair{320, 560}}) {
        WindowedMatch windowed("de_DE", width, height);
        SCOPED_TRACE(windowed.shown());
        auto& match = windowed.match;
        match.table->looks.throwButton = platform::loadCatalogueModel(
            assets3d::UI3DAssetsSmall::uiButtonNeutralDefaultUIRoundButtonPlayModel());
        match.start(YachtMatchFixture::newGame());
        match.play(1.0);
        windowed.window.settle();
        const auto& button = match.game().throwButton();
        ASSERT_TRUE(button);
        const host::BoundingBox bounds = button->visualBounds(true, nullptr, true);
        ASSERT_FALSE(bounds.isEmpty());
        const host::Vec2 viewport(static_cast<float>(width), static_cast<float>(height));
        for (int corner = 0; corner < 8; ++corner) {
            const host::Vec3 at{corner & 1 ? bounds.max.x : bounds.min.x,
                                corner & 2 ? bounds.max.y : bounds.min.y,
                                corner & 4 ? bounds.max.z : bounds.min.z};
            const auto seen = host::PerspectiveCamera::project(*windowed.window.view.camera(), at, viewport);
            ASSERT_TRUE(seen);
            EXPECT_GE(seen->x, 0.0f);
            EXPECT_LE(seen->x, viewport.x);
            EXPECT_GE(seen->y, 0.0f);
            EXPECT_LE(seen->y, viewport.y);
        }
    }
}

} // namespace
} // namespace yacht::testing
