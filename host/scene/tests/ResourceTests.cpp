/*
 * Checks generated meshes, textures and image decoding, material values, and the perspective
 * camera's ray and projection maths. The mesh and texture factories return a null pointer for
 * unusable data, and several checks depend on that. The image tests write real files into a
 * temporary folder and read them back, and the broadest of them takes stb_image as its reference
 * decoder.
 */
#include "host/scene/Material.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "host/scene/TextureResource.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <png.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <filesystem>
#include <gtest/gtest.h>

using namespace host;

// Vertical planes face +z and horizontal ones +y. A box has 6 faces of 2 triangles, hence 6 * 2 *
// 3 = 36 indices in a single part. A sphere's extent is its diameter, so radius 0.5 gives 1.0.
TEST(MeshResource, GeneratedShapesHaveTheirSizeAndFacing) {
    auto vertical = MeshResource::generateVerticalPlane(2.0f, 1.0f);
    EXPECT_EQ(vertical->bounds().extents(), Vec3(2, 1, 0));
    EXPECT_EQ(vertical->data().normals[0], Vec3(0, 0, 1));
    auto horizontal = MeshResource::generateHorizontalPlane(2.0f, 1.0f);
    EXPECT_EQ(horizontal->bounds().extents(), Vec3(2, 0, 1));
    EXPECT_EQ(horizontal->data().normals[0], Vec3(0, 1, 0));
    auto box = MeshResource::generateBox({1, 2, 3});
    EXPECT_EQ(box->bounds().extents(), Vec3(1, 2, 3));
    EXPECT_EQ(box->data().indices.size(), 36u);
    EXPECT_EQ(box->partCount(), 1u);
    EXPECT_NEAR(MeshResource::generateSphere(0.5f)->bounds().extents().y, 1.0f, 1e-5f);
}

TEST(MeshResource, RefusesIndicesOutsideThePositions) {
    MeshResource::Data data;
    data.positions = {Vec3(0), Vec3(1), Vec3(2)};
    // Three positions allow indices 0 to 2, so 3 is one past the end.
    data.indices = {0, 1, 3};
    EXPECT_EQ(MeshResource::make(data), nullptr);
    data.indices = {0, 1, 2};
    // The indices are valid by now, so the refusal comes from the part, which asks for 6 indices
    // where there are 3.
    data.parts = {MeshResource::Part{0, 6, 0}};
    EXPECT_EQ(MeshResource::make(data), nullptr);
}

TEST(TextureResource, FromBitmapPngAndLiveReplacement) {
    // A 2 x 2 RGBA bitmap needs 16 bytes and gets 3.
    EXPECT_EQ(TextureResource::make(RgbaBitmap{2, 2, {1, 2, 3}}), nullptr);
    auto texture = TextureResource::make(RgbaBitmap{1, 1, {255, 255, 255, 255}});
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->replace(RgbaBitmap{0, 0, {}}));
    EXPECT_TRUE(texture->replace(RgbaBitmap{1, 1, {1, 2, 3, 4}}));
    // One, not two: the refused replace above did not advance the counter.
    EXPECT_EQ(texture->generation(), 1u);
    EXPECT_EQ(texture->bitmap().pixels[3], 4);

    const host::testing::TemporaryFolder dir{"playden-scene"};
    const std::string path = (dir / "two.png").string();
    // The second pixel is full blue with alpha 128. It must come back as 0, 0, 255, 128, so
    // loading may not multiply colour by alpha.
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 0, 255, 128};
    ASSERT_NE(stbi_write_png(path.c_str(), 2, 1, 4, pixels, 8), 0);
    auto loaded = TextureResource::load(path, TextureSemantic::color);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), 2);
    EXPECT_EQ(loaded->bitmap().pixels, std::vector<std::uint8_t>(pixels, pixels + 8));
    std::string error;
    EXPECT_EQ(TextureResource::load((dir / "missing.png").string(), TextureSemantic::color, &error), nullptr);
    EXPECT_NE(error.find("missing.png"), std::string::npos);
}

// Every kind of PNG reads as the general decoder reads it, whichever decoder takes it: colour
// with and without alpha, grey, 16-bit values, a file with its own gamma, and a JPEG.
TEST(TextureResource, EveryKindOfPictureDecodesAsTheGeneralDecoderReadsIt) {
    const host::testing::TemporaryFolder dir{"playden-kinds"};
    constexpr int width = 7, height = 5;
    std::vector<std::uint16_t> samples(width * height * 4);
    // Spreads values over the 16-bit range: i = 9 gives 71271 % 65536 = 5735. The 8-bit copy keeps
    // the high byte, here 22, so both widths describe the same picture.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::uint16_t>((i * 7919u) % 65536u);
    std::vector<std::uint8_t> bytes(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(samples[i] >> 8);

    struct Kind {
        const char* name;
        png_uint_32 format;
    };
    const Kind kinds[] = {{"rgba", PNG_FORMAT_RGBA},
                          {"rgb", PNG_FORMAT_RGB},
                          {"grey", PNG_FORMAT_GRAY},
                          {"grey-alpha", PNG_FORMAT_GA},
                          {"rgba16", PNG_FORMAT_LINEAR_RGB_ALPHA}};
    std::vector<std::string> paths;
    for (const Kind& kind : kinds) {
        // Zeroing the struct matters: libpng requires its opaque pointer to be null before the
        // first call.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = width;
        image.height = height;
        image.format = kind.format;
        const std::string path = (dir / (std::string(kind.name) + ".png")).string();
        // Written from the first channels of each pixel's four: the layout each format expects.
        const int channels = static_cast<int>(PNG_IMAGE_SAMPLE_CHANNELS(kind.format));
        // For linear formats libpng reads the buffer as 16-bit samples, so row16 is passed; the
        // others take row8.
        const bool wide = (kind.format & PNG_FORMAT_FLAG_LINEAR) != 0;
        std::vector<std::uint8_t> row8;
        std::vector<std::uint16_t> row16;
        for (int p = 0; p < width * height; ++p) {
            for (int c = 0; c < channels; ++c) {
                row8.push_back(bytes[p * 4 + c]);
                row16.push_back(samples[p * 4 + c]);
            }
        }
        ASSERT_NE(png_image_write_to_file(&image, path.c_str(), 0,
                                          wide ? static_cast<const void*>(row16.data()) : row8.data(), 0,
                                          nullptr),
                  0)
            << kind.name;
        paths.push_back(path);
    }
    const std::string jpeg = (dir / "photo.jpg").string();
    // JPEG is lossy, so the check below compares with stb_image's reading of the same file and not
    // with bytes.
    ASSERT_NE(stbi_write_jpg(jpeg.c_str(), width, height, 4, bytes.data(), 90), 0);
    paths.push_back(jpeg);

    for (const std::string& path : paths) {
        const auto decoded = decodeImageFile(path);
        ASSERT_TRUE(decoded.has_value()) << path;
        int w = 0, h = 0, channels = 0;
        // The final 4 asks for RGBA whatever the file holds, so a grey picture also yields 4 bytes
        // per pixel.
        stbi_uc* reference = stbi_load(path.c_str(), &w, &h, &channels, 4);
        ASSERT_NE(reference, nullptr) << path;
        // EXPECT rather than ASSERT from here on: a failed ASSERT would leave the function before
        // stbi_image_free.
        EXPECT_EQ(decoded->width, w) << path;
        EXPECT_EQ(decoded->height, h) << path;
        EXPECT_EQ(decoded->pixels,
                  std::vector<std::uint8_t>(reference, reference + static_cast<std::size_t>(w) * h * 4))
            << path;
        stbi_image_free(reference);
    }
}

TEST(Material, TypeNamesAndValueSemantics) {
    Material custom = CustomMaterial{};
    EXPECT_STREQ(materialTypeName(custom), "CustomMaterial");
    EXPECT_STREQ(materialTypeName(Material{UnlitMaterial{}}), "UnlitMaterial");
    // Copies the whole variant by value, so the edit below leaves custom as it was.
    Material copy = custom;
    std::get<CustomMaterial>(copy).custom.value = Vec4(1);
    EXPECT_NE(copy, custom);
}

TEST(PerspectiveCamera, RayThroughCentreAndProjectionRoundTrip) {
    auto camera = PerspectiveCamera::makeEntity();
    // The target comes first and the eye second: the camera stands at z = 5 and looks down -z at
    // the origin.
    camera->look({0, 0, 0}, {0, 0, 5}, {0, 1, 0}, nullptr);
    auto ray = PerspectiveCamera::ray(*camera, {400, 300}, {800, 600});
    EXPECT_NEAR(ray.direction.z, -1.0f, 1e-5f);
    auto point = PerspectiveCamera::project(*camera, {1, 1, 0}, {800, 600});
    ASSERT_TRUE(point.has_value());
    auto back = PerspectiveCamera::ray(*camera, *point, {800, 600});
    // Stretches the ray until z has dropped by 5, from the camera to the plane z = 0 where the
    // projected point lies. A direction.z of -0.5 would give a factor of 10.
    Vec3 onPlane = back.origin + back.direction * (5.0f / -back.direction.z);
    EXPECT_NEAR(onPlane.x, 1.0f, 1e-4f);
    EXPECT_NEAR(onPlane.y, 1.0f, 1e-4f);
    EXPECT_FALSE(PerspectiveCamera::project(*camera, {0, 0, 10}, {800, 600}).has_value());
}
