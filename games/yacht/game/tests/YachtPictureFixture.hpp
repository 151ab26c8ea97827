#pragma once

// The yacht table as pictures show it: the dressed assets, a match framed from the player's side,
// the game's window round it, and planes that measure the ink drawn on the pad's page.
#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"
#include "games/yacht/game/tests/YachtMatchFixture.hpp"

#include "games/yacht/visuals/YachtScorePadLooks.hpp"
#include "games/yacht/visuals/YachtScoreSheetData.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "localizations/Localizations.hpp"
#include "platform/assets/loader/CatalogueTexture.hpp"
#include "platform/pictures/PixelWalk.hpp"
#include "platform/pictures/TablePicture.hpp"
#include "games/yacht/game/YachtSessionFactory.hpp"
#include "runner/tests/CatalogueLoadedManifest.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"
#include "platform/pictures/CatalogueModelRequest.hpp"
#include "platform/widgets3d/QFButton.hpp"
#include "platform/contract/SceneRoots.hpp"
#include "runner/SceneViewHost.hpp"
#include "runner/legibility/DrawnText.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"
#include "uicomponents/Contrast.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace yacht::testing {

// A catalogue texture's picture; a file that cannot be read fails the test with its URL.
inline host::RgbaBitmap picture(const platform::QFTextureAsset& asset) {
    return platform::loadCatalogueTexture(asset, host::TextureSemantic::color)->bitmap();
}

// The table dressed as the game loads it: the classic dice's materials as a session loads them
// over the catalogue's models, the pad's page drawn on the catalogue's empty page and header frame.
inline std::shared_ptr<const YachtAssetManifest> dressedAssets() {
    static const auto assets = [] {
        auto manifest = std::make_shared<YachtAssetManifest>(*catalogueAssets());
        {
            const runner::testing::CatalogueLoadedManifest<Yacht, YachtAssetManifest, YachtGameConfiguration>
                loaded;
            manifest->unlockedMaterial = loaded.manifest.unlockedMaterial;
            manifest->lockedMaterial = loaded.manifest.lockedMaterial;
        }
        namespace UI = assets3d::UI3DAssetsSmall;
        const host::RgbaBitmap page[] = {picture(Yacht3DAssetsSmall::yachtScorePadBaseColorTexture()),
                                         picture(Yacht3DAssetsSmall::yachtScorePadMetallicTexture()),
                                         picture(Yacht3DAssetsSmall::yachtScorePadNormalTexture()),
                                         picture(Yacht3DAssetsSmall::yachtScorePadRoughnessTexture()),
                                         picture(Yacht3DAssetsSmall::yachtScorePadEmissiveTexture())};
        const host::RgbaBitmap frame[] = {
            picture(UI::frameBaseColorTexture()), picture(UI::frameMetallicTexture()),
            picture(UI::frameNormalTexture()), picture(UI::frameRoughnessTexture()),
            picture(UI::frameEmissiveTexture())};
        manifest->scoresheetTemplates =
            YachtScoreSheetTemplates::make({&page[0], &page[1], &page[2], &page[3], &page[4]},
                                           {&frame[0], &frame[1], &frame[2], &frame[3], &frame[4]});
        return std::shared_ptr<const YachtAssetManifest>(manifest);
    }();
    return assets;
}

// The match on a wooden table, seen as the game frames it from the player's side.
struct PictureMatch : YachtMatchFixture {
    std::shared_ptr<host::Entity> camera = host::PerspectiveCamera::makeEntity();
    host::SceneBackground background = platform::TablePicture::backdrop();

    explicit PictureMatch(std::vector<platform::PlayerSlotState<Yacht>> seats = {localSeat(), botSeat()})
        : YachtMatchFixture(std::move(seats)) {
        static const auto tables = loc::installLocalizations();
        table->assets = dressedAssets();
        table->looks.padDrawer = drawScoreSheet;
        table->looks.padChannels = drawScoreSheetChannels;
        table->root->addChild(platform::TablePicture::makeTableTop({1.0f, 1.0f}));
        frameTable();
        table->root->addChild(camera);
    }

    void frameTable() { aim({0.0f, 0.0f, 0.06f}, glm::normalize(glm::vec3(0.0f, 2.0f, 1.1f)), 0.95f); }
    void framePad() { aim({0.0f, 0.0f, 0.02f}, glm::normalize(glm::vec3(0.0f, 3.0f, 1.0f)), 0.52f); }
    void aim(glm::vec3 focus, glm::vec3 direction, float distance) {
        camera->look(focus, focus + direction * distance, {0.0f, 1.0f, 0.0f}, nullptr);
    }

    // A new game, the player's first throw come to rest and the possible scores' pulse over.
    ::testing::AssertionResult startAndThrow() {
        start(YachtMatchFixture::newGame());
        play(1.0);
        if (!game().throwDice())
            return ::testing::AssertionFailure() << "the dice cannot be thrown";
        if (!playUntil([&] { return !game().diceThrowHandler()->isBusy(); }, 5.0))
            return ::testing::AssertionFailure() << "the dice do not come to rest";
        play(5.0);
        return ::testing::AssertionSuccess();
    }

    // From the first throw: the player scores its choice, the bot answers, and the player's next
    // throw comes to rest.
    ::testing::AssertionResult scoreAndThrowAgainAfterTheBot() {
        auto& pad = *game().scorePad();
        pad.pressedUpPressable({pad.scoreButton(0, YachtCategory::choice)});
        pad.confirmSelection();
        const bool botScored = playUntil(
            [&] {
                const auto& data = pad.data();
                return data.scores.count(1) && !data.scores.at(1).empty() && data.activeSeat == 0 &&
                       game().throwDice();
            },
            90.0);
        if (!botScored)
            return ::testing::AssertionFailure() << "the bot does not score and hand the dice back";
        if (!playUntil([&] { return !game().diceThrowHandler()->isBusy(); }, 5.0))
            return ::testing::AssertionFailure() << "the dice do not come to rest";
        return ::testing::AssertionSuccess();
    }

    std::optional<host::RgbaBitmap> take(const std::string& name) {
        return platform::takePicture(*table->scene, *camera, background, name);
    }
};

// The ink of a category's name on the pad's page, as a text plane over the page: its texture is
// the name's box of the page as drawn, each texel as much ink as it is darker than the paper (the
// box's median) towards the darkest ink. The plane is for measuring only: it joins the pad after
// the picture is taken.
// A right-to-left page is drawn mirrored (its pad maps it so): the name's box is read back to front.
// `rowTop`: the top edge of the row on the page (the total's row or a category's).
// `box`: where on the left-to-right page the text lies (left, top, width, height in page pixels).
inline std::shared_ptr<host::ModelEntity> inkPlane(const YachtScorePad& pad, int boxLeft, int top, int width,
                                                   int height, bool rightToLeft = false) {
    using L = YachtScoreSheetLayout;
    const host::RgbaBitmap page = drawScoreSheet(pad.data());
    const int left = static_cast<int>(L::mirroredX(boxLeft, width, rightToLeft));
    std::vector<double> light;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int column = rightToLeft ? L::width - 1 - (left + x) : left + x;
            const auto* p = &page.pixels[(static_cast<std::size_t>(top + y) * L::width +
                                          static_cast<std::size_t>(column)) *
                                         4];
            light.push_back(ui::relativeLuminance({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f}));
        }
    }
    auto sorted = light;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2),
                     sorted.end());
    const double paper = sorted[sorted.size() / 2], darkest = *std::min_element(light.begin(), light.end());
    host::RgbaBitmap ink;
    ink.width = width;
    ink.height = height;
    ink.pixels.assign(light.size() * 4, 0);
    for (std::size_t i = 0; i < light.size(); ++i) {
        const double coverage = std::clamp((paper - light[i]) / std::max(paper - darkest, 1e-6), 0.0, 1.0);
        ink.pixels[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0));
    }
    host::PhysicallyBasedMaterial material;
    material.baseColor.texture = host::MaterialTexture{host::TextureResource::make(std::move(ink))};
    const float planeWidth = YachtScorePadLooks::pageX(left + width) - YachtScorePadLooks::pageX(left);
    const float planeDepth = YachtScorePadLooks::pageZ(top + height) - YachtScorePadLooks::pageZ(top);
    auto plane = host::ModelEntity::make(
        "Measured Name", {host::MeshResource::generateVerticalPlane(planeWidth, planeDepth), {material}});
    // Laid on the page, the texture's top away from the seat as the page's is.
    plane->setOrientation(glm::angleAxis(-std::numbers::pi_v<float> / 2, host::Vec3(1.0f, 0.0f, 0.0f)));
    plane->setPosition({YachtScorePadLooks::pageX(left + width / 2.0), YachtScorePad::pageHeight,
                        YachtScorePadLooks::pageZ(top + height / 2.0)});
    return plane;
}
inline std::shared_ptr<host::ModelEntity> namePlane(const YachtScorePad& pad, double rowTop,
                                                    bool rightToLeft = false) {
    using L = YachtScoreSheetLayout;
    // Inside the row's rules, from the name's left edge to the seats' column.
    return inkPlane(pad, 22, static_cast<int>(rowTop) + 6, static_cast<int>(L::nameColumnWidth) - 34,
                    static_cast<int>(L::rowHeight) - 12, rightToLeft);
}
// A seat's cell in a row (a category's or the total's), inside its rules.
inline std::shared_ptr<host::ModelEntity> cellPlane(const YachtScorePad& pad, std::size_t seat,
                                                    double rowTop) {
    using L = YachtScoreSheetLayout;
    const auto columns = pad.data().columns.size();
    return inkPlane(pad, static_cast<int>(L::columnLeft(columns, seat)) + 4, static_cast<int>(rowTop) + 4,
                    static_cast<int>(L::columnWidth(columns)) - 8, static_cast<int>(L::rowHeight) - 8);
}
inline std::shared_ptr<host::ModelEntity> namePlane(const YachtScorePad& pad, YachtCategory category,
                                                    bool rightToLeft = false) {
    return namePlane(pad, YachtScoreSheetLayout::rowTop(category), rightToLeft);
}

// The page's language for as long as it lives; the default language again after.
struct PageLanguage {
    explicit PageLanguage(const char* locale) { ::setenv("PLAYDEN_LOCALE", locale, 1); }
    ~PageLanguage() { ::unsetenv("PLAYDEN_LOCALE"); }
    PageLanguage(const PageLanguage&) = delete;
    PageLanguage& operator=(const PageLanguage&) = delete;
};

// The window a player sees the table in: the runner's view, its camera framing what the game
// asks the points of interest to frame, in a window of the given size.
struct GameWindow {
    struct View final : runner::SceneViewHost {
        void onFrame(double) override {}
    };
    View view;
    std::shared_ptr<runner::PointOfInterestController> pointsOfInterest =
        std::make_shared<runner::PointOfInterestController>(platform::UiRoot::make());

    GameWindow(float width, float height) {
        view.setViewSize(width, height, 1.0f);
        pointsOfInterest->setDelegate(view.cameraController());
    }
    std::shared_ptr<runner::GamePointOfInterestController> forTheGame() const {
        return std::make_shared<runner::GamePointOfInterestController>(pointsOfInterest,
                                                                       platform::SessionType::yacht);
    }
    // Lets the camera settle on what it was last asked to frame.
    void settle() {
        for (int i = 0; i < 120; ++i)
            view.frame(0.05);
    }
};

// A match in the game's window of `width` x `height`, its page in `locale`'s language.
struct WindowedMatch {
    const std::string locale;
    const int width, height;
    const PageLanguage language;
    PictureMatch match;
    GameWindow window;

    WindowedMatch(const char* locale, int width, int height)
        : locale(locale), width(width), height(height), language(locale),
          window(static_cast<float>(width), static_cast<float>(height)) {
        match.table->looks.pointsOfInterest = window.forTheGame();
    }
    // What a failure names.
    std::string shown() const { return locale + " " + std::to_string(width) + "x" + std::to_string(height); }
    // The window's picture once its camera has settled, under the table's light; kept as `name`
    // followed by the language and the size.
    std::optional<host::RgbaBitmap> take(const std::string& name) {
        window.settle();
        host::SceneBackground background = match.background;
        background.lighting = runner::legibility::tableLighting();
        return platform::takePicture(
            *match.table->scene, *window.view.camera(), background,
            name + "-" + locale + "-" + std::to_string(width) + "x" + std::to_string(height), width, height);
    }
};

} // namespace yacht::testing
