// The end-of-day countdown's hint box made of the interface kit's own plates, in front of the
// typewriter's own models, as the game's camera shows them.
#include "games/wordgame/visuals/WordGameTypewriter.hpp"
#include "games/wordgame/visuals/tests/CatalogueManifest.hpp"

#include "games/wordgamecore/tests/PuzzleFixtures.hpp"

#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"
#include "platform/entities/ScalerComponent.hpp"
#include "platform/pictures/CatalogueModelRequest.hpp"
#include "platform/pictures/TablePicture.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"
#include "runner/legibility/DrawnText.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace wordgame {
namespace {

using E = wordgamecore::EnglishLetter;
namespace U = assets3d::UI3DAssetsSmall;

std::shared_ptr<platform::AnyHintBox> catalogueHintBox() {
    auto assets = std::make_shared<platform::BasicUiAssets>();
    const platform::CatalogueModelRequest request;
    request.modelWithHierarchy(assets->hintBoxModel, U::uiHintBoxHintBoxModel());
    request.modelFlattened(assets->hintBoxHeaderModel, U::uiHintBoxHeaderHintBoxHeaderModel());
    return platform::InGameWidgets::from(assets, nullptr, nullptr, nullptr)
        .makeHintBox(platform::QFString::empty(), platform::QFString::empty());
}

// The box lies on the table before the keys, clear of the typewriter, and its text reads from
// the seat as the game's camera frames the typewriter.
TEST(WordGameCountdownPicture, TheCountdownLiesBeforeTheKeysAndReads) {
    host::TestMainLoop loop;
    platform::TablePicture picture;
    picture.background.lighting = runner::legibility::tableLighting();
    // As near as the game's camera: the typewriter as wide as in a 1280 x 800 window.
    picture.aim({0.0f, 0.12f, 0.12f}, {0.0f, 0.6f, 0.3f}, 0.44f);
    auto box = catalogueHintBox();
    auto table = WordGameTypewriter<E>::create(testing::catalogueManifest(), picture.gameRoot,
                                               wordgamecore::testing::englishPuzzle(), nullptr, box);
    table->setCountdown("59s remaining");
    for (int frame = 0; frame < 30; ++frame) {
        loop.runUntilSettled(10.0);
        platform::ScalerSystem::step(*box->entity(), 1.0 / 30);
        table->tick(1.0 / 30);
        picture.scene->update(1.0 / 30);
    }
    const auto& hintBox = dynamic_cast<const platform::QFHintBox&>(*box);
    ASSERT_TRUE(hintBox.isVisible());

    // The front of what stands on the table: the body and its keys (the shadow lies flat).
    float front = -1.0f;
    for (const auto& child : table->sceneRoot()->children()) {
        const host::BoundingBox bounds = child->visualBounds(true, nullptr);
        if (!bounds.isEmpty() && bounds.max.y > 0.01f)
            front = std::max(front, bounds.max.z);
    }
    const host::BoundingBox plate = hintBox.messageBox()->visualBounds(true, nullptr);
    ASSERT_FALSE(plate.isEmpty());
    EXPECT_GT(plate.min.z, front) << "the plate reaches under the typewriter";
    EXPECT_LT(plate.max.y, 0.01f) << "the plate lies on the table";

    const auto image = picture.take("wordgame-countdown");
    if (!image)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    const auto text = runner::legibility::measureDrawnText(
        *image, *picture.camera, *hintBox.messageLabel()->currentTextModelEntity().modelEntity);
    ASSERT_TRUE(text) << "the countdown's letters are out of view";
    EXPECT_GE(text->heightPixels, runner::legibility::minimumTextPixels);
    EXPECT_GE(text->typicalContrast, runner::legibility::minimumTypicalContrast);
}

} // namespace
} // namespace wordgame
