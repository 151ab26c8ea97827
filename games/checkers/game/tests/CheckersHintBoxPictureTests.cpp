// The seats' hint boxes made of the interface kit's own plates, beside the board's own model, as
// the table's camera shows them.
#include "games/checkers/game/CheckersTableHintBoxes.hpp"
#include "games/checkers/visuals/tests/CheckersCatalogueModels.hpp"

#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"
#include "localizations/Localizations.hpp"
#include "platform/entities/ScalerComponent.hpp"
#include "platform/pictures/CatalogueModelRequest.hpp"
#include "platform/pictures/TablePicture.hpp"
#include "platform/widgets3d/QFHintBox.hpp"

#include <gtest/gtest.h>

namespace checkers {
namespace {

namespace U = assets3d::UI3DAssetsSmall;

// The turn header stands between the message plate and the board. Where it reaches over the
// board's frame, the frame, which stands higher than the box, covers it from the camera: "YOUR
// TURN" shows half. A check that the boxes fall within the view cannot see that; the header's
// extent against the board's, with the real models, does.
TEST(CheckersHintBoxPicture, TheTurnHeaderStandsClearOfTheBoardsFrame) {
    host::TestMainLoop loop;
    loc::installLocalizations();
    platform::TablePicture picture;
    picture.aim({0.0f, 0.08f, 0.0f}, {0.0f, 5.0f, 1.0f}, 1.0f); // as the game frames the board
    auto board = testing::catalogueBoardModels().board.entity->clone(true);
    picture.gameRoot->addChild(board);

    auto assets = std::make_shared<platform::BasicUiAssets>();
    const platform::CatalogueModelRequest request;
    request.modelWithHierarchy(assets->hintBoxModel, U::uiHintBoxHintBoxModel());
    request.modelFlattened(assets->hintBoxHeaderModel, U::uiHintBoxHeaderHintBoxHeaderModel());
    CheckersTableHintBoxes boxes(platform::InGameWidgets::from(assets, nullptr, nullptr, nullptr),
                                 picture.gameRoot);
    const CheckersHint turn{platform::QFString::localized("Checkers.Hintbox.YourTurn"),
                            platform::QFString::localized("Checkers.Hintbox.SelectAPieceToMove"),
                            std::nullopt};
    boxes.setHint(0, turn);
    boxes.setHint(1, turn);
    for (int frame = 0; frame < 30; ++frame) {
        loop.runUntilSettled(10.0);
        for (int seat = 0; seat < 2; ++seat)
            platform::ScalerSystem::step(*boxes.box(seat)->entity(), 1.0 / 30);
        boxes.tick(1.0 / 30);
    }

    const host::BoundingBox frame = board->visualBounds(true, nullptr);
    ASSERT_FALSE(frame.isEmpty());
    for (int seat = 0; seat < 2; ++seat) {
        SCOPED_TRACE(seat);
        const auto& box = dynamic_cast<const platform::QFHintBox&>(*boxes.box(seat));
        ASSERT_TRUE(box.isVisible());
        const host::BoundingBox header = box.headerBox()->visualBounds(true, nullptr);
        ASSERT_FALSE(header.isEmpty());
        // White's box before the board's near edge, black's beyond its far edge.
        if (seat == 0)
            EXPECT_GT(header.min.z, frame.max.z + 0.005f) << "the header reaches under the near edge";
        else
            EXPECT_LT(header.max.z, frame.min.z - 0.005f) << "the header reaches under the far edge";
    }
    picture.aim({0.0f, 0.0f, 0.2f}, {0.0f, 5.0f, 1.0f}, 0.45f);
    if (!picture.take("checkers-hint-box"))
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
}

// A seat's badge stands beside its box as the box shows, grown to its full size: clear of the
// message plate, whose longest hints run to its ends. (The badge once stood over the plate's end
// and hid the last letters of "Pick a square to move to".)
TEST(CheckersHintBoxPicture, EachBadgeStandsClearOfItsSeatsShownBox) {
    host::TestMainLoop loop;
    loc::installLocalizations();
    platform::TablePicture picture;
    auto assets = std::make_shared<platform::BasicUiAssets>();
    const platform::CatalogueModelRequest request;
    request.modelWithHierarchy(assets->hintBoxModel, U::uiHintBoxHintBoxModel());
    request.modelFlattened(assets->hintBoxHeaderModel, U::uiHintBoxHeaderHintBoxHeaderModel());
    for (const std::size_t viewingSeat : {0u, 1u}) {
        SCOPED_TRACE("seen from seat " + std::to_string(viewingSeat));
        CheckersTableHintBoxes boxes(platform::InGameWidgets::from(assets, nullptr, nullptr, nullptr),
                                     picture.gameRoot,
                                     {platform::PlayerSlotOccupant::ai(platform::AIColor::red),
                                      platform::PlayerSlotOccupant::ai(platform::AIColor::blue)},
                                     viewingSeat);
        const CheckersHint hint{
            platform::QFString::localized("Checkers.Hintbox.YourTurn"),
            platform::QFString::localized("Checkers.Hintbox.ForcedCaptureSelectEmptyTileToJumpToToCapture"),
            std::nullopt};
        boxes.setHint(0, hint);
        boxes.setHint(1, hint);
        for (int frame = 0; frame < 30; ++frame) {
            loop.runUntilSettled(10.0);
            for (int seat = 0; seat < 2; ++seat)
                platform::ScalerSystem::step(*boxes.box(seat)->entity(), 1.0 / 30);
            boxes.tick(1.0 / 30);
        }
        for (int seat = 0; seat < 2; ++seat) {
            SCOPED_TRACE("seat " + std::to_string(seat));
            const auto& box = dynamic_cast<const platform::QFHintBox&>(*boxes.box(seat));
            ASSERT_TRUE(box.isVisible());
            const host::BoundingBox plate = box.messageBox()->visualBounds(true, nullptr);
            ASSERT_FALSE(plate.isEmpty());
            const auto& badge = boxes.badgePlace(seat);
            host::BoundingBox drawn = badge->visualBounds(true, nullptr);
            if (drawn.isEmpty()) {
                // A stand-in badge without a model: its plate's size, 3 cm drawn larger.
                const host::Vec3 centre = badge->position(nullptr);
                const float half = 0.015f * badge->scale().x;
                drawn = {centre - host::Vec3(half), centre + host::Vec3(half)};
            }
            EXPECT_TRUE(drawn.min.x > plate.max.x + 0.002f || drawn.max.x < plate.min.x - 0.002f)
                << "badge " << drawn.min.x << ".." << drawn.max.x << ", plate " << plate.min.x << ".."
                << plate.max.x;
        }
    }
    platform::installQFStringLocalizer(nullptr);
}

} // namespace
} // namespace checkers
