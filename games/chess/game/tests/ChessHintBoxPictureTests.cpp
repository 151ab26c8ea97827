// The turn hint box as the table's light shows it: made of the interface kit's own plates,
// rendered off-screen, its text measured against its plate pixel by pixel.
#include "games/chess/game/ChessTableWidgetSet.hpp"
#include "games/chess/visuals/ChessBoardGeometry.hpp"

#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"
#include "platform/entities/ScalerComponent.hpp"
#include "platform/pictures/CatalogueModelRequest.hpp"
#include "platform/pictures/PixelWalk.hpp"
#include "platform/pictures/TablePicture.hpp"
#include "platform/widgets3d/QFHintBox.hpp"
#include "uicomponents/Contrast.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace chess {
namespace {

namespace U = assets3d::UI3DAssetsSmall;

host::Rgba rgba(platform::PixelColor p) {
    return {static_cast<float>(p.r) / 255.0f, static_cast<float>(p.g) / 255.0f,
            static_cast<float>(p.b) / 255.0f, 1.0f};
}

// A note in the box: an alert ("White gave up", "Checkmate!") or a plain one, the box grown to
// its shown size, seen from where the board's camera stands.
struct NotePicture {
    host::TestMainLoop loop;
    platform::TablePicture picture;
    std::unique_ptr<ChessTableWidgetSet> set;

    explicit NotePicture(const char* note, bool alert) {
        // Towards the box from the camera's side, as the board's framing looks at the board.
        picture.aim({0.0f, 0.0f, geometry::hintBoxDistance}, {0.0f, 2.0f, 1.0f}, 0.35f);
        auto assets = std::make_shared<platform::BasicUiAssets>();
        const platform::CatalogueModelRequest request;
        request.modelWithHierarchy(assets->hintBoxModel, U::uiHintBoxHintBoxModel());
        request.modelFlattened(assets->hintBoxHeaderModel, U::uiHintBoxHeaderHintBoxHeaderModel());
        set = std::make_unique<ChessTableWidgetSet>(
            platform::InGameWidgets::from(assets, nullptr, nullptr, nullptr), picture.gameRoot);
        set->setHintNote(platform::QFString::verbatim(note), alert);
        set->showHint();
        for (int frame = 0; frame < 60; ++frame) {
            loop.runUntilSettled(10.0);
            platform::ScalerSystem::step(*set->hintBox()->entity(), 1.0 / 30);
            set->tick(1.0 / 30);
        }
    }

    // The rectangle of the picture (1280 x 720) that the message's text covers.
    platform::PixelRegion messageRegion() const {
        const auto& label = *std::dynamic_pointer_cast<platform::QFHintBox>(set->hintBox())->messageLabel();
        const host::BoundingBox bounds = label.entity()->visualBounds(true, nullptr);
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        for (int corner = 0; corner < 8; ++corner) {
            const host::Vec3 point((corner & 1) ? bounds.max.x : bounds.min.x,
                                   (corner & 2) ? bounds.max.y : bounds.min.y,
                                   (corner & 4) ? bounds.max.z : bounds.min.z);
            const auto at = host::PerspectiveCamera::project(*picture.camera, point, {1280, 720});
            EXPECT_TRUE(at);
            if (!at)
                continue;
            left = std::min(left, at->x), right = std::max(right, at->x);
            top = std::min(top, at->y), bottom = std::max(bottom, at->y);
        }
        return {static_cast<int>(top), static_cast<int>(bottom), static_cast<int>(left),
                static_cast<int>(right)};
    }
};

// The text's ink against its plate as drawn: the plate is the region's lightest pixels, the ink
// the darkest (the cores of the strokes, not their soft edges).
double drawnContrast(const host::RgbaBitmap& image, const platform::PixelRegion& region) {
    std::vector<std::pair<double, platform::PixelColor>> pixels;
    platform::forEachPixel(
        image, [&](platform::PixelColor p) { pixels.emplace_back(ui::relativeLuminance(rgba(p)), p); },
        region);
    if (pixels.size() < 100)
        return 0;
    std::sort(pixels.begin(), pixels.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto ink = pixels[pixels.size() / 200].second;
    const auto plate = pixels[pixels.size() / 2].second;
    return ui::contrastRatio(rgba(ink), rgba(plate));
}

// An alert reads on the lit plate at 4.5 to 1 or better, as a plain note does, measured on the
// drawn pixels: the light that falls on the box lightens the text's colour as it does the
// plate's.
TEST(ChessHintBoxPicture, AnAlertReadsOnTheLitPlateAsWellAsANote) {
    for (const bool alert : {false, true}) {
        SCOPED_TRACE(alert ? "alert" : "note");
        NotePicture f("White gave up", alert);
        const auto image = f.picture.take(alert ? "chess-hint-alert" : "chess-hint-note");
        if (!image)
            PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
        EXPECT_GE(drawnContrast(*image, f.messageRegion()), ui::minimumTextContrast);
    }
}

// White's badge, beside the hint on white's right, stands clear of the hint's message plate as it
// shows at its full size, measured on the widget's own plate. (It once reached over the plate's
// end, where the longest hints run.)
TEST(ChessHintBoxPicture, TheBadgeBesideTheHintStandsClearOfItsPlate) {
    NotePicture f("Pick one of your pieces that can move", false);
    const auto& box = dynamic_cast<const platform::QFHintBox&>(*f.set->hintBox());
    const host::BoundingBox plate = box.messageBox()->visualBounds(true, nullptr);
    ASSERT_FALSE(plate.isEmpty());
    const auto badge = f.set->badgeEntity(0);
    ASSERT_TRUE(badge);
    const float inner = badge->position(nullptr).x - geometry::badgeHalfSize;
    EXPECT_GT(inner, plate.max.x) << "badge from " << inner << ", plate to " << plate.max.x;
}

} // namespace
} // namespace chess
