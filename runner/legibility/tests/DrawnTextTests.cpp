// The measure of a text plane as drawn, against the letters counted in the picture itself.
#include "runner/legibility/DrawnText.hpp"

#include "host/scene/Material.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "host/scene/Scene.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"
#include "platform/pictures/TablePicture.hpp"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace runner::legibility {
namespace {

constexpr int textureWidth = 512, textureHeight = 128;

// A text texture of black "letters" on a clear ground: blocks 16 texels wide every 64, filling
// rows 32 to 95 of one line, or rows 8 to 55 and 72 to 119 of two.
host::RgbaBitmap blockLetters(int lines) {
    host::RgbaBitmap text{textureWidth, textureHeight,
                          std::vector<std::uint8_t>(std::size_t{textureWidth} * textureHeight * 4, 0)};
    auto inked = [lines](int x, int y) {
        if (x % 64 < 24 || x % 64 >= 40)
            return false;
        return lines == 1 ? y >= 32 && y < 96 : (y >= 8 && y < 56) || (y >= 72 && y < 120);
    };
    for (int y = 0; y < textureHeight; ++y)
        for (int x = 0; x < textureWidth; ++x)
            if (inked(x, y))
                text.pixels[(std::size_t(y) * textureWidth + std::size_t(x)) * 4 + 3] = 255;
    return text;
}

// The height of the letters as a person counts it in the picture: each letter (a run of columns
// showing ink, pixels far darker than the light ground) as tall as its tallest column of ink; the
// middle one of the letters ordered by height.
float countedHeight(const host::RgbaBitmap& image) {
    std::vector<int> letters;
    bool inLetter = false;
    for (int x = 0; x < image.width; ++x) {
        int run = 0, tallest = 0;
        for (int y = 0; y < image.height; ++y) {
            const std::uint8_t red =
                image.pixels[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4];
            run = red < 110 ? run + 1 : 0;
            tallest = std::max(tallest, run);
        }
        if (tallest > 0 && !inLetter)
            letters.push_back(0);
        if (tallest > 0)
            letters.back() = std::max(letters.back(), tallest);
        inLetter = tallest > 0;
    }
    if (letters.empty())
        return 0;
    std::nth_element(letters.begin(), letters.begin() + static_cast<std::ptrdiff_t>(letters.size() / 2),
                     letters.end());
    return static_cast<float>(letters[letters.size() / 2]);
}

struct Pose {
    const char* what;
    glm::vec3 position;
    float turnDegrees; // about the plane's up
    float leanDegrees; // back, about its width
    int lines;
};

// A text plane facing the camera, turned away, leaning back and both, above the eye and to the
// side, as labels stand round a table: the measured height is the letters' height as counted in
// the picture, never the slanted line's extent across it (which a turned line above the eye
// makes several times taller than its letters), and of two lines, one line's.
TEST(DrawnText, MeasuresTheLettersAsDrawnOnASlantedPlane) {
    const Pose poses[] = {
        {"facing", {0.0f, 0.0f, -0.6f}, 0.0f, 0.0f, 1},
        {"turned", {0.08f, 0.14f, -0.55f}, -55.0f, 0.0f, 1},
        {"leaning", {0.0f, -0.12f, -0.55f}, 0.0f, 45.0f, 1},
        {"turned and leaning", {-0.1f, 0.12f, -0.5f}, 45.0f, 25.0f, 1},
        {"two lines, turned", {0.08f, 0.14f, -0.55f}, -55.0f, 0.0f, 2},
    };
    for (const Pose& pose : poses) {
        SCOPED_TRACE(pose.what);
        host::Scene scene;
        auto anchor = host::Entity::make("anchor");
        scene.addAnchor(anchor);
        auto camera = host::PerspectiveCamera::makeEntity();
        anchor->addChild(camera);
        camera->look({0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, nullptr);
        host::UnlitMaterial material;
        material.color = host::BaseColorParameter{
            host::Color::white(), host::MaterialTexture{host::TextureResource::make(
                                      blockLetters(pose.lines), host::TextureSemantic::color)}};
        material.blending = host::Blending::transparent(1.0f);
        auto plane = host::ModelEntity::make(
            "TextPlane", {host::MeshResource::generateVerticalPlane(0.48f, 0.12f), {material}});
        plane->setPosition(pose.position);
        plane->setOrientation(glm::angleAxis(glm::radians(pose.turnDegrees), glm::vec3(0, 1, 0)) *
                              glm::angleAxis(glm::radians(-pose.leanDegrees), glm::vec3(1, 0, 0)));
        anchor->addChild(plane);
        host::SceneBackground background;
        background.kind = host::SceneBackground::SolidColor{{0.9f, 0.9f, 0.9f, 1.0f}};
        const auto image = platform::takePicture(scene, *camera, background,
                                                 std::string("drawn-text-") + pose.what, 800, 500);
        if (!image)
            PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
        const float counted = countedHeight(*image);
        ASSERT_GT(counted, 10.0f) << "the letters show";
        const auto drawn = measureDrawnText(*image, *camera, *plane);
        ASSERT_TRUE(drawn);
        EXPECT_NEAR(drawn->heightPixels, counted, 1.5f + counted * 0.08f);
        EXPECT_GT(drawn->typicalContrast, 10.0) << "black on light grey";
    }
}

} // namespace
} // namespace runner::legibility
