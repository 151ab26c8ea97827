#include "games/hearts/session/tests/HeartsMatchFixture.hpp"
#include "games/hearts/visuals/HeartsTablePresentation.hpp"
#include "games/hearts/visuals/tests/CatalogueManifest.hpp"

#include "host/render/OffscreenPicture.hpp"
#include "host/render/Png.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "host/scene/Scene.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace hearts {
namespace {

using testing::HeartsMatchFixture;

// The table seen as the game frames it: from above the local player's edge, towards the centre.
struct TablePicture {
    std::shared_ptr<host::Scene> scene = std::make_shared<host::Scene>();
    std::shared_ptr<host::Entity> anchor = host::Entity::make("anchor");
    std::shared_ptr<host::Entity> gameRoot = host::Entity::make("game root");
    std::shared_ptr<host::Entity> camera = host::PerspectiveCamera::makeEntity();
    host::SceneBackground background;

    TablePicture() {
        scene->addAnchor(anchor);
        anchor->addChild(gameRoot);
        host::PhysicallyBasedMaterial felt;
        felt.baseColor.tint = {0.10f, 0.36f, 0.22f, 1.0f};
        felt.roughness = {0.9f, std::nullopt};
        auto table = host::ModelEntity::make("table", {host::MeshResource::generateBox({1.6f, 0.04f, 1.2f}), {felt}});
        table->setPosition({0.0f, -0.02f, 0.0f});
        anchor->addChild(table);
        background.kind = host::SceneBackground::SolidColor{{0.16f, 0.18f, 0.22f, 1.0f}};
        const glm::vec3 focus{0.0f, 0.0f, 0.06f};
        const glm::vec3 direction = glm::normalize(glm::vec3(0.0f, 2.0f, 1.1f));
        camera->look(focus, focus + direction * 0.7f, {0.0f, 1.0f, 0.0f}, nullptr);
        anchor->addChild(camera);
    }

    // Renders, writes the picture where PLAYDEN_PICTURES names (if set) and returns it.
    std::optional<host::RgbaBitmap> take(const std::string& name) {
        std::string error;
        auto pictures = host::OffscreenPicture::create(&error);
        if (!pictures) {
            return std::nullopt;
        }
        host::RgbaBitmap image = pictures->render(*scene, *camera, background, 1280, 720);
        if (const char* folder = std::getenv("PLAYDEN_PICTURES")) {
            std::filesystem::create_directories(folder);
            host::writePng(image, std::string(folder) + "/" + name + ".png");
        }
        return image;
    }
};

struct Tally {
    int white = 0, red = 0, blue = 0;
};

// Card faces are white with red and black ink; backs are blue.
Tally tally(const host::RgbaBitmap& image) {
    Tally t;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        const int r = image.pixels[i], g = image.pixels[i + 1], b = image.pixels[i + 2];
        t.white += r > 200 && g > 200 && b > 200;
        t.red += r > 150 && g < 80 && b < 90;
        t.blue += b > 110 && r < 80 && b > g + 30;
    }
    return t;
}

struct PictureFixture : HeartsMatchFixture {
    TablePicture picture;
    std::shared_ptr<HeartsTablePresentation> view;

    PictureFixture() {
        view = HeartsTablePresentation::make(testing::catalogueManifest(cards::CardAssetDatabase::Theme::thickBold),
                                             picture.gameRoot, {true, false, false, false});
        presentation = view;
    }
};

TEST(HeartsTablePicture, theDealShowsThePlayersHandFaceUpAndTheOthersBacks) {
    PictureFixture f;
    f.start(HeartsMatchFixture::newGame(42));
    const auto image = f.picture.take("hearts-start");
    if (!image) {
        GTEST_SKIP() << "no off-screen rendering here";
    }
    const Tally t = tally(*image);
    EXPECT_GT(t.white, 20000) << "the faces of the player's hand";
    EXPECT_GT(t.blue, 3000) << "the backs of the other hands";
    EXPECT_GT(t.red, 300) << "red indices";
}

TEST(HeartsTablePicture, midMatchAndTheEnd) {
    PictureFixture f;
    f.start(HeartsMatchFixture::newGame(42));
    // The player passes and plays the first card it may each turn; the bots answer.
    for (int n = 0; n < 12 && f.game().isPlaying(); ++n) {
        for (const auto& card : f.game().referee().movableCards(0)) {
            if (f.game().acceptsCard(card)) {
                f.instance->game->cardPressed(card);
                break;
            }
        }
        f.play(2.5);
    }
    const auto middle = f.picture.take("hearts-middle");
    if (!middle) {
        GTEST_SKIP() << "no off-screen rendering here";
    }
    EXPECT_GT(f.game().referee().ledger().currentRound().tricks.size(), 3u);

    PictureFixture end;
    end.start(HeartsMatchFixture::running(testing::playedOut(3).state()));
    end.play(0.2);
    const auto finished = end.picture.take("hearts-end");
    ASSERT_TRUE(finished.has_value());
    EXPECT_EQ(end.pages->wins, 1);
    EXPECT_GT(tally(*finished).blue, 600) << "the taken tricks lie face down by their takers";
}

} // namespace
} // namespace hearts
