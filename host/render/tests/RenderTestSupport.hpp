#pragma once

#include "host/render/OffscreenPicture.hpp"
#include "host/scene/Material.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "host/scene/Scene.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace host::testing {

// One off-screen renderer for the whole test program (contexts are slow to make), its context
// made current. Fails the test when EGL cannot give one: pictures must work without a display.
OffscreenPicture& pictures();
// One off-screen renderer per shading path (RendererOptions::cheapShading off or on) for the
// whole test program, its context made current.
OffscreenPicture& picturesShaded(bool cheap);

struct Rgb {
    float r = 0, g = 0, b = 0; // 0...255
};

// The mean colour of a rectangle of the picture.
Rgb meanColor(const RgbaBitmap& picture, int x, int y, int width, int height);
Rgb pixel(const RgbaBitmap& picture, int x, int y);
// The largest difference of any channel of any pixel (255 for pictures of different sizes).
int largestDifference(const RgbaBitmap& a, const RgbaBitmap& b);
// Red clearly dominates green and blue.
bool isRed(const Rgb& c);

// Writes the picture under $PLAYDEN_TEST_PICTURES (when set) for a person to look at.
void keepPicture(const RgbaBitmap& picture, const std::string& name);

std::shared_ptr<ModelEntity> makeBox(const std::string& name, Vec3 size, Material material);
std::shared_ptr<ModelEntity> makeFloor(float size, Material material);
// A camera at `from` looking at `at`.
std::shared_ptr<Entity> makeCamera(Vec3 from, Vec3 at);
PhysicallyBasedMaterial matte(Color color);
// 16x16 squares of four bright colours (red, green, blue, white), each row shifted by two:
// detail that a blur has to soften and that shows any pixel blurred from the wrong place.
RgbaBitmap brightSquares();
RgbaBitmap solidBitmap(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                       std::uint8_t a = 255);

// A frame with only what a first screen without a table draws: a glass panel and a 2D layer of
// red dots over the whole frame (one on the top left pixel).
void drawFrameWithoutViews(Renderer& renderer, int width, int height);

// A matte red cube of side `side` at the origin on a dark blue background, seen from `from`.
struct RedBoxOnBlue {
    Scene scene;
    std::shared_ptr<Entity> camera;
    SceneBackground background;

    RedBoxOnBlue(float side, Vec3 from);
};

} // namespace host::testing
