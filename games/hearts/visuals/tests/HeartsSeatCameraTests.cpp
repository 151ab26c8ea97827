#include "games/cards/FrenchCardSize.hpp"
#include "games/hearts/visuals/HeartsPlaceholders.hpp"
#include "games/hearts/visuals/HeartsTablePresentation.hpp"
#include "games/hearts/visuals/tests/CatalogueManifest.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/render/OffscreenPicture.hpp"
#include "host/render/Png.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "platform/contract/SceneRoots.hpp"
#include "platform/entities/ScalerComponent.hpp"
#include "platform/widgets3d/tests/WidgetTestSupport.hpp"
#include "runner/SceneViewHost.hpp"
#include "runner/TableAnchor.hpp"
#include "runner/TableAnchorController.hpp"
#include "runner/camera/CameraFrame.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"
#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"
#include "platform/pictures/CatalogueModelRequest.hpp"
#include "localizations/Localizations.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/widgets3d/QFHintBox.hpp"
#include "platform/animation/QFMaterialFactory.hpp"
#include "runner/legibility/DrawnText.hpp"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>
#include <optional>
#include <string>

namespace hearts {
namespace {

// The 3D view of a session and nothing else.
struct BareView final : runner::SceneViewHost {
    void onFrame(double) override {}
};

// Every seat holds thirteen cards, seat s those of suit s.
std::vector<HeartsCodableCard> dealtHands() {
    std::vector<HeartsCodableCard> table;
    for (const cards::Suit suit : cards::allSuits) {
        for (const cards::Rank rank : cards::allRanks) {
            table.push_back({suit, rank, HeartsPile::hand(static_cast<int>(suit)), cards::Face::up,
                             static_cast<std::int64_t>(rank)});
        }
    }
    return table;
}

// A device's table put together as a session does: the scene with its camera, the table turned
// by the table anchor to the device's seat, the game root on it, and the camera framing what
// the hearts table asks for, in a window of 1280 x 800 points unless told otherwise.
struct SeatedDevice {
    static constexpr float width = 1280.0f, height = 800.0f;
    glm::vec2 window{width, height};
    BareView view;
    std::shared_ptr<host::Entity> tableRoot = host::Entity::make("Table root");
    std::shared_ptr<platform::UiRoot> uiRoot = platform::UiRoot::make();
    std::shared_ptr<runner::TableAnchor> anchor =
        std::make_shared<runner::TableAnchor>(tableRoot, uiRoot, nullptr, 1.0f, 1.0f);
    std::shared_ptr<host::Entity> gameRoot = host::Entity::make("game root");
    std::shared_ptr<runner::PointOfInterestController> pointsOfInterest =
        std::make_shared<runner::PointOfInterestController>(uiRoot);
    std::shared_ptr<HeartsTablePresentation> table;

    // `widgets`: the session's 3D widgets (hint boxes, the round score card) over stand-in models.
    // `uiAssets`: the widgets' models (none: stand-ins).
    // `window`: the window's size in points.
    explicit SeatedDevice(std::int64_t seat, bool widgets = false,
                          std::shared_ptr<platform::BasicUiAssets> uiAssets = nullptr,
                          glm::vec2 windowSize = {width, height})
        : window(windowSize) {
        view.rootAnchor()->addChild(tableRoot);
        tableRoot->addChild(gameRoot);
        view.setViewSize(window.x, window.y, 1.0f);
        pointsOfInterest->setDelegate(view.cameraController());
        anchor->setLocalRotation(runner::seatAngle(static_cast<std::size_t>(seat), numberOfSeats), false);
        std::vector<bool> localSeats(numberOfSeats, false);
        localSeats[static_cast<std::size_t>(seat)] = true;
        HeartsTableServices services;
        services.pointOfInterest = std::make_shared<runner::GamePointOfInterestController>(
            pointsOfInterest, platform::SessionType::hearts);
        if (widgets) {
            services.widgets = std::make_shared<const platform::InGameWidgets>(platform::InGameWidgets::from(
                uiAssets ? uiAssets : platform::testing::standInUiAssets(), nullptr, nullptr, nullptr));
        }
        table = HeartsTablePresentation::make(
            testing::catalogueManifest(cards::CardAssetDatabase::Theme::thickBold), gameRoot,
            std::move(localSeats), services);
        table->showCards(dealtHands());
        view.frame(1.0 / 60.0);
    }

    // Where a point of an entity shows in the window (points, y down).
    glm::vec2 onScreen(const host::Entity& entity, glm::vec3 local = glm::vec3(0.0f)) const {
        const auto point = host::PerspectiveCamera::project(*view.camera(),
                                                            entity.convertPositionTo(local, nullptr), window);
        EXPECT_TRUE(point) << entity.name() << " lies behind the camera";
        return point.value_or(glm::vec2(-1.0f));
    }
    // Which way an entity's axis runs across the window, normalised.
    glm::vec2 screenDirection(const host::Entity& entity, glm::vec3 axis) const {
        return glm::normalize(onScreen(entity, axis * 0.01f) - onScreen(entity));
    }
};

// Whichever seat a device plays, its camera looks from that seat: the player's own hand lies
// face up across the bottom middle of the window, its cards upright, and the instruction text
// runs left to right. (A second person's hand once lay at the right edge, the text on end.)
TEST(HeartsSeatCamera, EverySeatSeesItsOwnHandFaceUpAtTheBottomAndItsTextUpright) {
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        SCOPED_TRACE("local seat " + std::to_string(seat));
        SeatedDevice device(seat);
        const auto suit = static_cast<cards::Suit>(seat);

        glm::vec2 sum(0.0f);
        for (const cards::Rank rank : cards::allRanks) {
            const cards::CardEntity& card = device.table->cardEntity({rank, suit});
            const glm::vec2 at = device.onScreen(*card.entity());
            sum += at;
            EXPECT_GT(at.y, SeatedDevice::height * 0.6f) << "the hand lies in the window's lower part";
            EXPECT_LT(at.y, SeatedDevice::height) << "on screen";
            // A card's face is its +y side: it turns towards the camera.
            const glm::vec3 towardsCamera =
                device.view.camera()->position(nullptr) - card.entity()->position(nullptr);
            EXPECT_GT(glm::dot(card.entity()->convertDirectionTo({0.0f, 1.0f, 0.0f}, nullptr), towardsCamera),
                      0.0f)
                << "face up";
            // A card's top edge is its -z side: it points up the window.
            EXPECT_LT(device.screenDirection(*card.entity(), {0.0f, 0.0f, -1.0f}).y, -0.9f)
                << "the card stands upright";
        }
        const glm::vec2 middle = sum / static_cast<float>(cards::allRanks.size());
        EXPECT_NEAR(middle.x, SeatedDevice::width / 2, SeatedDevice::width * 0.1f) << "the hand is centred";

        // The other hands lie further up the window than the player's.
        for (std::int64_t other = 0; other < numberOfSeats; ++other) {
            if (other == seat)
                continue;
            const auto& card =
                device.table->cardEntity({cards::Rank::queen, static_cast<cards::Suit>(other)});
            EXPECT_LT(device.onScreen(*card.entity()).y, middle.y) << "seat " << other << "'s hand";
        }

        const auto hint = device.gameRoot->findEntity("Hearts Hint");
        ASSERT_TRUE(hint);
        const glm::vec2 reading = device.screenDirection(*hint, {1.0f, 0.0f, 0.0f});
        EXPECT_GT(reading.x, 0.95f) << "the instruction reads left to right";
        EXPECT_LT(device.screenDirection(*hint, {0.0f, 0.0f, -1.0f}).y, -0.9f) << "its top is up";
    }
}

// The rows of a text texture that hold ink, as a share of its height.
float inkShare(const host::RgbaBitmap& bitmap) {
    int top = bitmap.height, bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.pixels[static_cast<std::size_t>((y * bitmap.width + x) * 4 + 3)] > 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return bottom < top ? 0.0f : static_cast<float>(bottom - top + 1) / static_cast<float>(bitmap.height);
}

// How tall the ink of a label's text plane stands in the device's window, in points; 0 for an
// entity that is no drawn text plane.
float inkPoints(const SeatedDevice& device, const host::Entity& entity) {
    if (entity.name() != "TextPlane" || !entity.isModelEntity())
        return 0;
    const auto& model = static_cast<const host::ModelEntity&>(entity);
    const auto* pbr = std::get_if<host::PhysicallyBasedMaterial>(&model.model()->materials.front());
    const auto* unlit = std::get_if<host::UnlitMaterial>(&model.model()->materials.front());
    const auto* texture = pbr ? &pbr->baseColor.texture : unlit ? &unlit->color.texture : nullptr;
    if (!texture || !*texture || !(*texture)->resource)
        return 0;
    const float half = model.model()->mesh->bounds().extents().y / 2;
    const float tall = glm::distance(device.onScreen(entity, {0.0f, half, 0.0f}),
                                     device.onScreen(entity, {0.0f, -half, 0.0f}));
    return tall * inkShare((*texture)->resource->bitmap());
}

// Gives the player's seat the hint and lets its box grow in; the box, at its full size (the bare
// view runs no scaler).
const host::Entity& showFullyGrown(SeatedDevice& device, host::TestMainLoop& loop,
                                   const platform::QFString& hint) {
    device.table->setHints({hint});
    for (int i = 0; i < 40; ++i) {
        device.table->tick(0.05, 0.05 * i);
        device.view.frame(0.05);
        loop.runUntilIdle();
    }
    const auto& box = device.table->messageBox(0)->entity();
    box->setScale(host::Vec3(static_cast<float>(box->get<platform::ScalerComponent>()->bigScale)));
    return *box;
}

// The "your turn" header over the player's hint box, at the box's full size, stands at least 11
// points tall in the window: its capitals, not only its row.
TEST(HeartsSeatCamera, TheHintHeadersCapitalsStandElevenPointsTall) {
    host::TestMainLoop loop; // the labels draw on the loop
    SeatedDevice device(0, true);
    const host::Entity& box =
        showFullyGrown(device, loop, platform::QFString::localized("Hearts.Hint.TradeLeft"));
    std::shared_ptr<host::Entity> header;
    for (const auto& child : box.children()) {
        if (child->name().rfind("QFLabel", 0) == 0) {
            header = child; // the header's label comes before the message's
            break;
        }
    }
    ASSERT_TRUE(header);
    float points = 0;
    for (const auto& child : header->children())
        points = std::max(points, inkPoints(device, *child));
    EXPECT_GE(points, 11.0f);
}

// The device's window as drawn, on a felt: nothing where no off-screen renderer is at hand. Under
// `lighting` (none: the renderer's neutral sky).
std::optional<host::RgbaBitmap> drawnWindow(SeatedDevice& device, const std::string& name,
                                            std::shared_ptr<host::EnvironmentResource> lighting = nullptr) {
    std::string error;
    static auto pictures = host::OffscreenPicture::create(&error);
    if (!pictures)
        return std::nullopt;
    if (!device.tableRoot->findEntity("felt")) {
        host::PhysicallyBasedMaterial felt;
        felt.baseColor.tint = {0.12f, 0.36f, 0.2f, 1.0f};
        auto cloth =
            host::ModelEntity::make("felt", {host::MeshResource::generateBox({1.4f, 0.04f, 1.4f}), {felt}});
        cloth->setPosition({0.0f, -0.021f, 0.0f});
        device.tableRoot->addChild(cloth);
    }
    host::SceneBackground background;
    background.kind = host::SceneBackground::SolidColor{{0.16f, 0.18f, 0.22f, 1.0f}};
    background.lighting = std::move(lighting);
    auto image = pictures->render(*device.view.scene(), *device.view.camera(), background,
                                  static_cast<int>(device.window.x), static_cast<int>(device.window.y));
    if (const char* folder = std::getenv("PLAYDEN_PICTURES")) {
        std::filesystem::create_directories(folder);
        host::writePng(image, std::string(folder) + "/" + name + ".png");
    }
    return image;
}

// A label's shown plane: the one whose ink stands tallest in the device's window.
std::shared_ptr<host::Entity> shownPlane(const SeatedDevice& device, const platform::QFLabel& label) {
    std::shared_ptr<host::Entity> plane;
    float tallest = 0;
    for (const auto& child : label.entity()->children()) {
        const float inked = child->isEnabled() ? inkPoints(device, *child) : 0.0f;
        if (inked > tallest)
            tallest = inked, plane = child;
    }
    return plane;
}

// The interface kit's own plates, as the game loads them.
std::shared_ptr<platform::BasicUiAssets> catalogueUiAssets() {
    namespace U = assets3d::UI3DAssetsSmall;
    auto assets = std::make_shared<platform::BasicUiAssets>(*platform::testing::standInUiAssets());
    const platform::CatalogueModelRequest request;
    request.modelWithHierarchy(assets->hintBoxModel, U::uiHintBoxHintBoxModel());
    request.modelFlattened(assets->hintBoxHeaderModel, U::uiHintBoxHeaderHintBoxHeaderModel());
    // The score wedge in the effect the game draws it with: lit, its seat's colour glowing in.
    request.modelFlattened(assets->scoreWedgeFourPlayers, U::uiScoreWedgeCustomRoundFourPlayersModel());
    const auto& wedgeLook = U::uiScoreWedgeCustomMaterial().materialDefinition;
    host::CustomMaterial wedge =
        platform::QFMaterialFactoryMetal().makeShaderMaterial(platform::QFShaderAsset::nameTagBorder);
    wedge.baseColor.texture =
        platform::catalogueTexture(wedgeLook, platform::QFMaterialTextureChannel::baseColor);
    if (auto roughness = platform::catalogueTexture(wedgeLook, platform::QFMaterialTextureChannel::roughness))
        wedge.roughness = {1.0f, roughness};
    // The game's loader flattens the wedge into one model entity: its mesh is the file's one model.
    std::function<std::shared_ptr<host::Entity>(const std::shared_ptr<host::Entity>&)> firstModel =
        [&](const std::shared_ptr<host::Entity>& entity) -> std::shared_ptr<host::Entity> {
        if (entity->isModelEntity())
            return entity;
        for (const auto& child : entity->children())
            if (auto found = firstModel(child))
                return found;
        return nullptr;
    };
    auto model = firstModel(assets->scoreWedgeFourPlayers.entity);
    if (!model)
        throw std::runtime_error("the score wedge's file holds no model");
    auto flat = std::static_pointer_cast<host::ModelEntity>(model->clone(false));
    flat->setTransformMatrix(model->transformMatrix(assets->scoreWedgeFourPlayers.entity.get()), nullptr);
    for (auto& material : flat->model()->materials)
        material = wedge;
    assets->scoreWedgeFourPlayers.entity = flat;
    return assets;
}

// The player's language for as long as it lives: the string tables read again in it.
struct Language {
    explicit Language(const char* code) {
        ::setenv("PLAYDEN_LOCALE", code, 1);
        loc::installLocalizations();
    }
    ~Language() {
        ::unsetenv("PLAYDEN_LOCALE");
        platform::installQFStringLocalizer(nullptr);
    }
};

// Every hint the player's box gives reads from the seat, in English and in German, in a 1280 x
// 800 and a 640 x 800 window, under the running game's table light: the message's letters at least 11 pixels
// tall and a typical stroke 4.5 to 1 against the plate as drawn, and the call to click the drop
// spot about as large as the call to play. (It once stood 10 pixels tall beside a 16
// pixel "Play a card"; then, lit by the table, the hints' typical strokes read 3.3 to 4.6 : 1,
// and 8 to 11 pixels tall at 640 x 800.)
TEST(HeartsSeatCamera, EveryHintsMessageReadsFromTheSeat) {
    for (const glm::vec2 window : {glm::vec2(1280.0f, 800.0f), glm::vec2(640.0f, 800.0f)}) {
        for (const char* language : {"en", "de"}) {
            Language shown(language);
            float playCard = 0;
            for (const char* key :
                 {"Hearts.Hint.PlayCard", "Hearts.Hint.PassChosen", "Hearts.Hint.TradeLeft",
                  "Hearts.Hint.TradeRight", "Hearts.Hint.TradeOver", "Hearts.Hint.WaitingForOthers"}) {
                const std::string name =
                    std::string(key) + "-" + language + "-" + std::to_string(static_cast<int>(window.x));
                SCOPED_TRACE(name);
                host::TestMainLoop loop; // the labels draw on the loop
                SeatedDevice device(0, true, catalogueUiAssets(), window);
                showFullyGrown(device, loop, platform::QFString::localized(key));
                const auto& hint =
                    dynamic_cast<const platform::QFHintBox&>(*device.table->messageBox(0)->hintBox());
                const auto plane = shownPlane(device, *hint.messageLabel());
                ASSERT_TRUE(plane) << "the message is drawn";
                const auto image =
                    drawnWindow(device, "hearts-hint-" + name, runner::legibility::tableLighting());
                if (!image)
                    PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
                const auto drawn =
                    runner::legibility::measureDrawnText(*image, *device.view.camera(), *plane);
                ASSERT_TRUE(drawn) << "the message shows";
                EXPECT_GE(drawn->heightPixels, runner::legibility::minimumTextPixels);
                EXPECT_GE(drawn->typicalContrast, runner::legibility::minimumTypicalContrast)
                    << "strongest " << drawn->strongestContrast;
                if (playCard == 0)
                    playCard = drawn->heightPixels;
                if (std::string(key) == "Hearts.Hint.PassChosen") {
                    EXPECT_GE(drawn->heightPixels, 0.82f * playCard)
                        << "beside the call to play, " << playCard << " pixels";
                }
            }
        }
    }
}

// How tall, in window points, a card's corner rank stands where it lies: the deck draws the rank
// from 3.5 % of the card's length below its top edge, 14.9 % of its length tall (the bold deck's
// corner index is 24 % of the length, its rank 62 % of that).
float rankPoints(const SeatedDevice& device, const cards::CardEntity& card) {
    const float length = cards::FrenchCardSize::dimensions.z;
    const float top = -length / 2 + 0.035f * length;
    return glm::distance(device.onScreen(*card.entity(), {0.0f, 0.0f, top}),
                         device.onScreen(*card.entity(), {0.0f, 0.0f, top + 0.149f * length}));
}

// The ranks in the player's hand read at 11 points in every window down to 375 points wide, the
// hand whole in the window. A narrower window frames the table by its width, the other seats'
// passes at its edges, and the ranks shrink with it: at 320 x 560 they stand 9.4 points tall (the
// hand across 235 of the 320 points); 11 would need the hand across 273, the other passes cut.
// (Framed from lower down, to the side hands' inner halves, they stood 6.5 points tall there.)
TEST(HeartsSeatCamera, TheHandsRanksReadInEveryWindow) {
    const struct {
        glm::vec2 window;
        float leastPoints;
    } windows[] = {{{1280.0f, 800.0f}, 11.0f},
                   {{640.0f, 800.0f}, 11.0f},
                   {{375.0f, 667.0f}, 11.0f},
                   {{320.0f, 560.0f}, 9.4f}};
    for (const auto& w : windows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(w.window.x)) + "x" +
                     std::to_string(static_cast<int>(w.window.y)));
        host::TestMainLoop loop; // the labels draw on the loop
        SeatedDevice device(0, true, nullptr, w.window);
        for (int i = 0; i < 60; ++i) {
            device.view.frame(0.05);
            loop.runUntilIdle();
        }
        float least = 1e9f, left = 1e9f, right = -1e9f;
        for (const cards::Rank rank : cards::allRanks) {
            const cards::CardEntity& card = device.table->cardEntity({rank, cards::Suit::hearts});
            least = std::min(least, rankPoints(device, card));
            const float half = cards::FrenchCardSize::dimensions.x / 2;
            left = std::min(left, device.onScreen(*card.entity(), {-half, 0.0f, 0.0f}).x);
            right = std::max(right, device.onScreen(*card.entity(), {half, 0.0f, 0.0f}).x);
        }
        EXPECT_GE(least, w.leastPoints);
        EXPECT_GE(left, 0.0f) << "the hand is whole in the window";
        EXPECT_LE(right, w.window.x);
    }
}

// The score card stands 0.1511 m beside the player's pass pile, on the player's right, and on
// the left where the language reads right to left, from every seat.
TEST(HeartsSeatCamera, TheScoreCardStandsOnTheReadingSideOfThePassPile) {
    host::TestMainLoop loop;
    const char* kept = std::getenv("LC_ALL");
    const std::string before = kept ? kept : "";
    for (const auto& [locale, sign] : {std::pair{"en_GB.UTF-8", 1.0f}, std::pair{"ar_EG.UTF-8", -1.0f}}) {
        ::setenv("LC_ALL", locale, 1);
        for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
            SCOPED_TRACE(std::string(locale) + " seat " + std::to_string(seat));
            SeatedDevice device(seat, true);
            const auto plate = device.gameRoot->findEntity("HeartsScorePlate");
            ASSERT_TRUE(plate);
            // In the seat's own frame: x to its right, z towards it.
            const glm::vec3 local = glm::inverse(placeholders::seatRotation(seat)) * plate->position();
            EXPECT_NEAR(local.x, sign * 0.1511f, 1e-5f);
            EXPECT_NEAR(local.z, placeholders::tradeDistance, 1e-5f);
        }
    }
    if (kept)
        ::setenv("LC_ALL", before.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
}

// The digits of every seat's score on the round score card beside the player's pass pile stand
// at least 11 points tall in the window.
TEST(HeartsSeatCamera, TheScoreCardsDigitsStandElevenPointsTall) {
    host::TestMainLoop loop; // the labels draw on the loop
    SeatedDevice device(0, true);
    device.table->setOccupants({platform::PlayerSlotOccupant::localPlayer({}),
                                platform::PlayerSlotOccupant::ai(platform::AIColor::red),
                                platform::PlayerSlotOccupant::ai(platform::AIColor::yellow),
                                platform::PlayerSlotOccupant::ai(platform::AIColor::blue)});
    device.table->setScores({{10, 3, 26, 104}, {0, 0, 0, 0}, {0, 0, 0, 0}});
    loop.runUntilIdle();
    const auto plate = device.gameRoot->findEntity("HeartsScorePlate");
    ASSERT_TRUE(plate);
    int digits = 0;
    std::function<void(const host::Entity&)> visit = [&](const host::Entity& entity) {
        if (entity.name() == "TextPlane" && entity.isModelEntity()) {
            const auto& model = static_cast<const host::ModelEntity&>(entity);
            const auto* pbr = std::get_if<host::PhysicallyBasedMaterial>(&model.model()->materials.front());
            if (pbr && pbr->baseColor.texture && pbr->baseColor.texture->resource) {
                const auto& bitmap = pbr->baseColor.texture->resource->bitmap();
                const float half = model.model()->mesh->bounds().extents().y / 2;
                const float tall = glm::distance(device.onScreen(entity, {0.0f, half, 0.0f}),
                                                 device.onScreen(entity, {0.0f, -half, 0.0f}));
                EXPECT_GE(tall * inkShare(bitmap), 11.0f) << entity.parent()->name();
                ++digits;
            }
        }
        for (const auto& child : entity.children()) {
            visit(*child);
        }
    };
    visit(*plate);
    EXPECT_EQ(digits, 4) << "every seat's score is drawn";
    // With PLAYDEN_PICTURES set, the window's view on a felt.
    std::string error;
    const char* folder = std::getenv("PLAYDEN_PICTURES");
    auto pictures = folder ? host::OffscreenPicture::create(&error) : nullptr;
    if (pictures) {
        host::PhysicallyBasedMaterial felt;
        felt.baseColor.tint = {0.12f, 0.36f, 0.2f, 1.0f};
        auto cloth =
            host::ModelEntity::make("felt", {host::MeshResource::generateBox({1.4f, 0.04f, 1.4f}), {felt}});
        cloth->setPosition({0.0f, -0.021f, 0.0f});
        device.tableRoot->addChild(cloth);
        host::SceneBackground background;
        background.kind = host::SceneBackground::SolidColor{{0.16f, 0.18f, 0.22f, 1.0f}};
        std::filesystem::create_directories(folder);
        host::writePng(pictures->render(*device.view.scene(), *device.view.camera(), background, 1280, 800),
                       std::string(folder) + "/hearts-score-card.png");
    }
}

// The score wheel reads under the running game's table light, as the game draws its wedges:
// every seat's digits at least 11 pixels tall and a typical stroke 4.5 to 1 against its wedge,
// beside the pass pile in a wide window and in the corner in narrower ones. (Lit by the table,
// the light digits on the blue and red wedges stood at 3.3 and 3.7 : 1, the three digits on
// yellow at 4.2 : 1; at 640 x 800 beside the pass pile the digits stood 10 to 11 pixels tall,
// the three on yellow at 3.2 : 1, and at 1000 x 800 at 4.0 : 1.)
TEST(HeartsSeatCamera, TheScoreWheelsDigitsReadUnderTheTablesLight) {
    for (const glm::vec2 window :
         {glm::vec2(1280.0f, 800.0f), glm::vec2(1000.0f, 800.0f), glm::vec2(640.0f, 800.0f)}) {
        const std::string size =
            std::to_string(static_cast<int>(window.x)) + "x" + std::to_string(static_cast<int>(window.y));
        SCOPED_TRACE(size);
        host::TestMainLoop loop; // the labels draw on the loop
        SeatedDevice device(0, true, catalogueUiAssets(), window);
        device.table->setOccupants({platform::PlayerSlotOccupant::localPlayer({}),
                                    platform::PlayerSlotOccupant::ai(platform::AIColor::red),
                                    platform::PlayerSlotOccupant::ai(platform::AIColor::blue),
                                    platform::PlayerSlotOccupant::ai(platform::AIColor::yellow)});
        device.table->setScores({{10, 3, 26, 104}, {0, 0, 0, 0}, {0, 0, 0, 0}});
        loop.runUntilIdle();
        device.view.frame(1.0 / 60.0);
        const auto plate = device.gameRoot->findEntity("HeartsScorePlate");
        ASSERT_TRUE(plate);
        const auto image = drawnWindow(device, "hearts-score-wheel-table-light-" + size,
                                       runner::legibility::tableLighting());
        if (!image)
            PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
        int digits = 0;
        std::function<void(const host::Entity&)> visit = [&](const host::Entity& entity) {
            if (entity.name() == "TextPlane") {
                const auto drawn =
                    runner::legibility::measureDrawnText(*image, *device.view.camera(), entity);
                ASSERT_TRUE(drawn) << "the digits are drawn";
                SCOPED_TRACE("the digits of wedge " + std::to_string(digits));
                EXPECT_GE(drawn->heightPixels, runner::legibility::minimumTextPixels);
                EXPECT_GE(drawn->typicalContrast, runner::legibility::minimumTypicalContrast)
                    << "strongest " << drawn->strongestContrast;
                ++digits;
            }
            for (const auto& child : entity.children())
                visit(*child);
        };
        visit(*plate);
        EXPECT_EQ(digits, 4) << "every seat's score is drawn";
    }
}

// What a flat thing lying on the table covers of the window: a convex outline, in points.
using ScreenOutline = std::vector<glm::vec2>;

std::string describe(const ScreenOutline& outline) {
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const glm::vec2 point : outline)
        low = glm::min(low, point), high = glm::max(high, point);
    return "(" + std::to_string(low.x) + ", " + std::to_string(low.y) + ") .. (" + std::to_string(high.x) +
           ", " + std::to_string(high.y) + ")";
}

// Whether two convex outlines share more than an edge: no line along one's sides parts them.
bool overlap(const ScreenOutline& a, const ScreenOutline& b) {
    for (const ScreenOutline* outline : {&a, &b}) {
        for (std::size_t i = 0; i < outline->size(); ++i) {
            const glm::vec2 side = (*outline)[(i + 1) % outline->size()] - (*outline)[i];
            const glm::vec2 across{-side.y, side.x};
            float lowA = std::numeric_limits<float>::max(), highA = std::numeric_limits<float>::lowest();
            float lowB = lowA, highB = highA;
            for (const glm::vec2 point : a)
                lowA = std::min(lowA, glm::dot(point, across)),
                highA = std::max(highA, glm::dot(point, across));
            for (const glm::vec2 point : b)
                lowB = std::min(lowB, glm::dot(point, across)),
                highB = std::max(highB, glm::dot(point, across));
            if (highA <= lowB || highB <= lowA)
                return false;
        }
    }
    return true;
}

bool liesInside(const ScreenOutline& outline, const runner::ViewRect& rect) {
    return std::all_of(outline.begin(), outline.end(), [&](glm::vec2 point) {
        return point.x >= rect.x && point.y >= rect.y && point.x <= rect.x + rect.width &&
               point.y <= rect.y + rect.height;
    });
}

// The part of the device's window the game's buttons leave to the table, a few points in from
// the window's edges: the bar of buttons runs along the right of a wide landscape window, else
// along the bottom.
runner::ViewRect clearOfButtons(const SeatedDevice& device) {
    const auto& frame = *device.view.cameraFrame();
    const bool barOnRight = frame.deviceOrientation() == runner::DeviceOrientation::landscape &&
                            frame.horizontalSizeClass() == runner::HorizontalSizeClass::regular;
    const float edge = runner::minimumFramingMargin;
    const float bar = runner::gameButtonBarThickness;
    return {edge, edge, device.window.x - edge - (barOnRight ? bar : edge),
            device.window.y - edge - (barOnRight ? edge : bar)};
}

// The outline of the top of an entity's box, lying flat, as the window shows it.
ScreenOutline flatOutline(const SeatedDevice& device, const host::Entity& entity) {
    const host::BoundingBox bounds = entity.visualBounds(true, &entity, true);
    ScreenOutline outline;
    for (const glm::vec2 corner :
         {glm::vec2(bounds.min.x, bounds.min.z), glm::vec2(bounds.max.x, bounds.min.z),
          glm::vec2(bounds.max.x, bounds.max.z), glm::vec2(bounds.min.x, bounds.max.z)})
        outline.push_back(device.onScreen(entity, {corner.x, bounds.max.y, corner.y}));
    return outline;
}

// The outline of a round thing lying flat: the circle its box's top holds.
ScreenOutline roundOutline(const SeatedDevice& device, const host::Entity& entity) {
    const host::BoundingBox bounds = entity.visualBounds(true, &entity, true);
    const glm::vec3 centre = bounds.center();
    const float radius = std::max(bounds.extents().x, bounds.extents().z) / 2;
    ScreenOutline outline;
    for (int step = 0; step < 48; ++step) {
        const float angle = static_cast<float>(step) * static_cast<float>(2 * M_PI / 48);
        outline.push_back(device.onScreen(entity, {centre.x + radius * std::cos(angle), bounds.max.y,
                                                   centre.z + radius * std::sin(angle)}));
    }
    return outline;
}

// Every seat with a hand of ten, a card on its trick and two taken.
std::vector<HeartsCodableCard> midRound() {
    std::vector<HeartsCodableCard> table = dealtHands();
    for (HeartsCodableCard& card : table) {
        const std::int64_t seat = card.pile.seat();
        const auto rank = static_cast<std::int64_t>(card.rank);
        if (rank == 0)
            card.pile = HeartsPile::trick(seat), card.sortOrder = 0;
        else if (rank <= 2)
            card.pile = HeartsPile::score(seat), card.sortOrder = rank, card.face = cards::Face::down;
    }
    return table;
}

// Wherever the score wheel stands it covers no hand and no card on a trick or taken, in a wide
// window, in the widest window that takes the free place between the far seat's pass and the right-hand
// seat's, in an upright one and in the narrowest (320 x 560); it stays clear of the game's buttons and
// inside the window. In that place it covers none of the player's hints either, in English or German.
// (Beside the pass pile the hint to play a card, grown to read, reaches under its edge; right of the
// player's hand, where it stood before the table was framed to the other seats' passes, the window
// cut it off.)
TEST(HeartsSeatCamera, TheScoreWheelCoversNoCardsHintsOrButtons) {
    for (const auto& [window, inCorner] :
         {std::pair{glm::vec2(1280.0f, 800.0f), false}, std::pair{glm::vec2(1090.0f, 800.0f), true},
          std::pair{glm::vec2(640.0f, 800.0f), true}, std::pair{glm::vec2(320.0f, 560.0f), true}}) {
        for (const char* language : {"en", "de"}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(static_cast<int>(window.x)) + "x" +
                         std::to_string(static_cast<int>(window.y)));
            Language shown(language);
            host::TestMainLoop loop; // the labels draw on the loop
            SeatedDevice device(0, true, catalogueUiAssets(), window);
            // A full hand after the deal, and a round under way.
            for (const std::vector<HeartsCodableCard>& table : {dealtHands(), midRound()}) {
                device.table->showCards(table);
                device.view.frame(1.0 / 60.0);
                const auto plate = device.gameRoot->findEntity("HeartsScorePlate");
                ASSERT_TRUE(plate);
                const ScreenOutline wheel = roundOutline(device, *plate);
                EXPECT_TRUE(liesInside(wheel, clearOfButtons(device))) << "the wheel at " << describe(wheel);
                for (const HeartsCodableCard& card : table) {
                    const auto& entity = *device.table->cardEntity({card.rank, card.suit}).entity();
                    const ScreenOutline outline = flatOutline(device, entity);
                    EXPECT_FALSE(overlap(wheel, outline))
                        << "the wheel at " << describe(wheel) << " covers a card of "
                        << description(card.pile) << " at " << describe(outline);
                }
            }
            const auto plate = device.gameRoot->findEntity("HeartsScorePlate");
            const ScreenOutline wheel = roundOutline(device, *plate);

            if (!inCorner)
                continue;
            using platform::QFString;
            for (const QFString& hint :
                 {QFString::localized("Hearts.Hint.PlayCard"), QFString::localized("Hearts.Hint.TradeLeft"),
                  QFString::localized("Hearts.Hint.PassChosen"),
                  QFString::localized("Hearts.Hint.WaitingForOthers"),
                  QFString::localized("Hearts.ShootMoonText", {std::string("Yellow Bot")})}) {
                const ScreenOutline outline = flatOutline(device, showFullyGrown(device, loop, hint));
                EXPECT_FALSE(overlap(wheel, outline)) << "the wheel at " << describe(wheel) << " covers "
                                                      << hint.key << " at " << describe(outline);
            }
        }
    }
}

// When the player takes another seat (or leaves the table and watches), the runner turns the
// table to that seat and the score wheel goes with the player: it shows where it showed
// before, in a wide window and in a narrow one. A watching device sees it from seat 0's side.
TEST(HeartsSeatCamera, TheScoreWheelFollowsThePlayerToANewSeat) {
    for (const glm::vec2 window : {glm::vec2(1280.0f, 800.0f), glm::vec2(640.0f, 800.0f)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(window.x)) + " wide");
        host::TestMainLoop loop; // the labels draw on the loop
        SeatedDevice device(0, true, nullptr, window);
        const auto plate = device.gameRoot->findEntity("HeartsScorePlate");
        ASSERT_TRUE(plate);
        const glm::vec2 before = device.onScreen(*plate);
        for (const auto& [seats, turnedTo] :
             {std::pair{std::vector<bool>{false, false, true, false}, std::size_t{2}},
              std::pair{std::vector<bool>{false, true, false, true}, std::size_t{1}},
              std::pair{std::vector<bool>{false, false, false, false}, std::size_t{0}}}) {
            SCOPED_TRACE("viewed from seat " + std::to_string(turnedTo));
            device.anchor->setLocalRotation(runner::seatAngle(turnedTo, numberOfSeats), false);
            device.table->setLocalSeats(seats);
            device.view.frame(1.0 / 60.0);
            const glm::vec2 after = device.onScreen(*plate);
            EXPECT_NEAR(after.x, before.x, 2.0f);
            EXPECT_NEAR(after.y, before.y, 2.0f);
        }
    }
}

// "YOUR TURN" over the player's pass hint reads from the seat under the table's light, in
// English and German, at 1280 x 800 and 640 x 800: its capitals at least 11 pixels tall and a
// typical stroke at 4.5 to 1 as drawn.
TEST(HeartsSeatCamera, TheTurnHeaderReadsFromTheSeat) {
    for (const glm::vec2 window : {glm::vec2(1280.0f, 800.0f), glm::vec2(640.0f, 800.0f)}) {
        for (const char* language : {"en", "de"}) {
            const std::string name = std::string(language) + "-" + std::to_string(static_cast<int>(window.x));
            SCOPED_TRACE(name);
            Language shown(language);
            host::TestMainLoop loop; // the labels draw on the loop
            SeatedDevice device(0, true, catalogueUiAssets(), window);
            showFullyGrown(device, loop, loc::QFString::Hearts::Hint::TradeLeft());
            const auto& hint =
                dynamic_cast<const platform::QFHintBox&>(*device.table->messageBox(0)->hintBox());
            const auto plane = shownPlane(device, *hint.headerLabel());
            ASSERT_TRUE(plane) << "the header is drawn";
            const auto image =
                drawnWindow(device, "hearts-header-" + name, runner::legibility::tableLighting());
            if (!image)
                PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
            const auto drawn = runner::legibility::measureDrawnText(*image, *device.view.camera(), *plane);
            ASSERT_TRUE(drawn) << "the header shows";
            EXPECT_GE(drawn->heightPixels, runner::legibility::minimumTextPixels);
            EXPECT_GE(drawn->typicalContrast, runner::legibility::minimumTypicalContrast)
                << "strongest " << drawn->strongestContrast;
        }
    }
}

// In a window of 320 x 560, in German, the player's box with the longest pass hint lies inside
// the window and leaves the player's hand uncovered. (It once grew over the whole table.)
TEST(HeartsSeatCamera, TheHintLeavesTheHandInASmallWindow) {
    Language shown("de");
    for (const platform::QFString& hint :
         {loc::QFString::Hearts::Hint::TradeLeft(), loc::QFString::Hearts::Hint::TradeOver(),
          loc::QFString::Hearts::Hint::PlayCard()}) {
        SCOPED_TRACE(hint.key);
        host::TestMainLoop loop; // the labels draw on the loop
        SeatedDevice device(0, true, catalogueUiAssets(), {320.0f, 560.0f});
        const ScreenOutline box = flatOutline(device, showFullyGrown(device, loop, hint));
        drawnWindow(device, "hearts-small-" + hint.key, runner::legibility::tableLighting());
        EXPECT_TRUE(liesInside(box, {0.0f, 0.0f, device.window.x, device.window.y})) << describe(box);
        for (const cards::Rank rank : cards::allRanks) {
            const auto& card = *device.table->cardEntity({rank, cards::Suit::hearts}).entity();
            EXPECT_FALSE(overlap(box, flatOutline(device, card))) << "the box at " << describe(box);
        }
    }
}

} // namespace
} // namespace hearts
