#include "host/render/tests/RenderTestSupport.hpp"

#include "host/render/GpuCache.hpp"
#include "host/render/Png.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <epoxy/gl.h>

#include <filesystem>
#include <unistd.h>

namespace host::testing {
namespace {

constexpr int size = 64;

PhysicallyBasedMaterial textured(const std::shared_ptr<TextureResource>& texture) {
    PhysicallyBasedMaterial m = matte(Color::white());
    m.baseColor.texture = MaterialTexture{texture};
    return m;
}

// A textured plane filling the view, unlit so the texture's colour shows as it is.
struct TexturedPlane {
    Scene scene;
    std::shared_ptr<Entity> camera = makeCamera({0, 1, 0.001f}, {0, 0, 0});
    std::shared_ptr<TextureResource> texture = TextureResource::make(solidBitmap(8, 8, 255, 0, 0));

    TexturedPlane() {
        UnlitMaterial m;
        m.color.texture = MaterialTexture{texture};
        auto root = Entity::make("root");
        root->addChild(makeFloor(4.0f, m));
        scene.addAnchor(root);
    }
    Rgb centre() {
        RgbaBitmap picture = pictures().render(scene, *camera, SceneBackground{}, size, size);
        return meanColor(picture, size / 2 - 4, size / 2 - 4, 8, 8);
    }
};

TEST(GpuCache, ReplacedTextureIsUploadedAgainAndTheNewContentShows) {
    TexturedPlane plane;
    EXPECT_GT(plane.centre().r, 200);
    ASSERT_TRUE(plane.texture->replace(solidBitmap(8, 8, 0, 0, 255)));
    Rgb after = plane.centre();
    EXPECT_LT(after.r, 20);
    EXPECT_GT(after.b, 200);
}

// A texture replaced while it is shown (a page being typed on, a caret blinking) uploads only
// the rectangle that differs from what it showed, and the picture shows the whole new content.
TEST(GpuCache, AReplacedTextureUploadsOnlyWhatChangedAndShowsTheNewContent) {
    TexturedPlane plane;
    auto& renderer = pictures().renderer();
    ASSERT_TRUE(plane.texture->replace(solidBitmap(64, 64, 255, 0, 0)));
    EXPECT_GT(plane.centre().r, 200);
    EXPECT_EQ(renderer.statistics().textureBytesUploaded, 64u * 64u * 4u) << "a new size uploads whole";

    RgbaBitmap caret = solidBitmap(64, 64, 255, 0, 0);
    for (int y = 28; y < 36; ++y) {
        for (int x = 26; x < 38; ++x) {
            std::uint8_t* p =
                caret.pixels.data() + (static_cast<std::size_t>(y) * 64 + static_cast<std::size_t>(x)) * 4;
            p[0] = 0;
            p[2] = 255;
        }
    }
    ASSERT_TRUE(plane.texture->replace(caret));
    const RgbaBitmap picture = pictures().render(plane.scene, *plane.camera, SceneBackground{}, size, size);
    EXPECT_EQ(renderer.statistics().textureBytesUploaded, 12u * 8u * 4u);
    EXPECT_GT(meanColor(picture, size / 2 - 4, size / 2 - 4, 8, 8).b, 200) << "the changed texels show";
    EXPECT_GT(meanColor(picture, 2, 2, 6, 6).r, 200) << "the rest is as it was";

    ASSERT_TRUE(plane.texture->replace(solidBitmap(64, 64, 255, 0, 0))); // blinked off again
    EXPECT_GT(plane.centre().r, 200);
    EXPECT_EQ(renderer.statistics().textureBytesUploaded, 12u * 8u * 4u);
}

// A large live texture (a score sheet) keeps no copy of its pixels beside the driver's: a
// replacement is compared with the level the driver holds, read back; a small one (a page with
// a caret) is compared with its own copy. Either way only the changed texels go up: colour
// values must come back as they went up (no sRGB decoding on the way), or the whole texture
// would count as changed.
TEST(GpuCache, AReplacedLiveTextureUploadsOnlyTheChangedTexelsWhateverItsSizeAndValues) {
    pictures().context().makeCurrent();
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{33, 17}, Size{1031, 1025}}) {
        for (const TextureSemantic semantic :
             {TextureSemantic::color, TextureSemantic::normal, TextureSemantic::raw}) {
            const auto w = static_cast<std::size_t>(size.width);
            GpuCache cache;
            RgbaBitmap page = solidBitmap(size.width, size.height, 0, 0, 0);
            for (std::size_t i = 0; i < page.pixels.size(); ++i)
                page.pixels[i] = static_cast<std::uint8_t>(i * 7 % 251);
            auto texture = TextureResource::make(solidBitmap(size.width, size.height, 0, 0, 0), semantic);
            ASSERT_TRUE(texture->replace(page));
            const std::uint32_t id = cache.texture(texture);
            EXPECT_EQ(cache.takeUploadedBytes(), page.pixels.size()) << "the first upload is whole";

            RgbaBitmap typed = page;
            for (std::size_t y = 9; y < 11; ++y) {
                for (std::size_t x = w - 3; x < w; ++x)
                    typed.pixels[(y * w + x) * 4] ^= 0x55;
            }
            ASSERT_TRUE(texture->replace(typed));
            EXPECT_EQ(cache.texture(texture), id);
            EXPECT_EQ(cache.takeUploadedBytes(), 3u * 2u * 4u)
                << size.width << " wide, semantic " << static_cast<int>(semantic)
                << ": only the changed texels";

            ASSERT_TRUE(texture->replace(typed)); // the same content again
            cache.texture(texture);
            EXPECT_EQ(cache.takeUploadedBytes(), 0u);

            RgbaBitmap held{size.width, size.height, std::vector<std::uint8_t>(page.pixels.size())};
            glBindTexture(GL_TEXTURE_2D, id);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, held.pixels.data());
            EXPECT_TRUE(held == typed) << "the driver holds the new content";
        }
    }
}

TEST(GpuCache, TheChangedRectangleHoldsEveryDifferingPixelAndNoMore) {
    const RgbaBitmap base = solidBitmap(10, 6, 10, 20, 30);
    auto with = [&](std::initializer_list<std::pair<int, int>> changed) {
        RgbaBitmap b = base;
        for (const auto& [x, y] : changed)
            b.pixels[(static_cast<std::size_t>(y) * 10 + static_cast<std::size_t>(x)) * 4 + 3] = 7;
        return b;
    };
    const struct {
        const char* name;
        RgbaBitmap after;
        std::optional<PixelRect> expected;
    } cases[] = {
        {"equal", base, std::nullopt},
        {"one pixel", with({{3, 2}}), PixelRect{3, 2, 1, 1}},
        {"two apart", with({{8, 1}, {2, 4}}), PixelRect{2, 1, 7, 4}},
        {"corners", with({{0, 0}, {9, 5}}), PixelRect{0, 0, 10, 6}},
        {"another size", solidBitmap(4, 4, 10, 20, 30), PixelRect{0, 0, 4, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(changedRect(base, c.after), c.expected) << c.name;
}

// Once uploaded, a texture read from a file keeps no second copy of its pixels; a later upload
// (another renderer, a lost context) reads the file again and shows the same picture.
TEST(GpuCache, AnUploadedFileTextureDropsItsPixelsAndShowsTheSameAfterwards) {
    const host::testing::TemporaryFolder folder{"playden-gpucache"};
    const auto path = folder / "picture.png";
    ASSERT_TRUE(writePng(solidBitmap(8, 8, 0, 220, 0), path.string()));
    auto texture = TextureResource::load(path.string(), TextureSemantic::color);
    ASSERT_NE(texture, nullptr);
    Scene scene;
    auto camera = makeCamera({0, 1, 0.001f}, {0, 0, 0});
    UnlitMaterial m;
    m.color.texture = MaterialTexture{texture};
    auto root = Entity::make("root");
    root->addChild(makeFloor(4.0f, m));
    scene.addAnchor(root);
    RgbaBitmap picture = pictures().render(scene, *camera, SceneBackground{}, size, size);
    EXPECT_GT(meanColor(picture, size / 2 - 4, size / 2 - 4, 8, 8).g, 200);
    EXPECT_FALSE(texture->holdsPixels()) << "the renderer holds the pixels now";
    EXPECT_EQ(texture->bitmap(), solidBitmap(8, 8, 0, 220, 0));
}

TEST(GpuCache, GpuObjectsAreFreedWhenTheSceneIsReleased) {
    Renderer& renderer = pictures().renderer();
    renderer.collectGarbage();
    const auto before = renderer.gpuUsage();
    {
        Scene scene;
        auto camera = makeCamera({0, 2, 2}, {0, 0, 0});
        auto root = Entity::make("root");
        for (int i = 0; i < 5; ++i) {
            auto box =
                makeBox("box", Vec3(0.2f), textured(TextureResource::make(solidBitmap(16, 16, 10, 200, 10))));
            box->setPosition({static_cast<float>(i) * 0.3f - 0.6f, 0, 0});
            root->addChild(box);
        }
        scene.addAnchor(root);
        pictures().render(scene, *camera, SceneBackground{}, size, size);
        const auto during = renderer.gpuUsage();
        EXPECT_EQ(during.meshes, before.meshes + 5);
        EXPECT_EQ(during.textures, before.textures + 5);
        EXPECT_GT(during.bytes, before.bytes);
    }
    // The next frame (or an explicit collection) frees what the released scene held.
    renderer.beginFrame(size, size);
    const auto after = renderer.gpuUsage();
    EXPECT_EQ(after.meshes, before.meshes);
    EXPECT_EQ(after.textures, before.textures);
    EXPECT_EQ(after.bytes, before.bytes);
}

// A table with shaders of its own: once it is released, one collection leaves the renderer
// holding exactly what it held before (textures, meshes and the table's material programs),
// while a program that still draws a living mesh stays.
TEST(GpuCache, ATableLeftTakesItsTexturesMeshesAndProgramsWithIt) {
    Renderer& renderer = pictures().renderer();
    const auto surfaces = ShaderLibrary::withBuiltIns().surfaceNames();
    ASSERT_GE(surfaces.size(), 2u);
    auto customBox = [&](const std::string& surface, float x) {
        CustomMaterial m;
        m.surfaceShader = surface;
        m.baseColor.texture = MaterialTexture{TextureResource::make(solidBitmap(16, 16, 200, 10, 10))};
        auto box = makeBox(surface, Vec3(0.2f), m);
        box->setPosition({x, 0, 0});
        return box;
    };
    auto camera = makeCamera({0, 2, 2}, {0, 0, 0});
    Scene staying;
    auto stayingRoot = Entity::make("staying");
    stayingRoot->addChild(customBox(surfaces[0], -0.5f));
    staying.addAnchor(stayingRoot);
    pictures().render(staying, *camera, SceneBackground{}, size, size);
    renderer.collectGarbage();
    renderer.releaseUnusedPrograms();
    const auto before = renderer.gpuUsage();
    {
        Scene left;
        auto root = Entity::make("left");
        root->addChild(customBox(surfaces[0], 0.0f));
        root->addChild(customBox(surfaces[1], 0.3f));
        for (int i = 0; i < 3; ++i) {
            auto box =
                makeBox("box", Vec3(0.1f), textured(TextureResource::make(solidBitmap(8, 8, 10, 200, 10))));
            box->setPosition({static_cast<float>(i) * 0.2f - 0.2f, 0.3f, 0});
            root->addChild(box);
        }
        left.addAnchor(root);
        pictures().render(left, *camera, SceneBackground{}, size, size);
        const auto during = renderer.gpuUsage();
        EXPECT_EQ(during.textures, before.textures + 5);
        EXPECT_EQ(during.meshes, before.meshes + 5);
        EXPECT_EQ(during.programs, before.programs + 1) << "the second surface function is the table's own";
    }
    EXPECT_GT(renderer.collectGarbage(), 0u);
    EXPECT_EQ(renderer.gpuUsage().programs, before.programs + 1) << "a frame's collection keeps programs";
    EXPECT_EQ(renderer.releaseUnusedPrograms(), 1u);
    const auto after = renderer.gpuUsage();
    EXPECT_EQ(after.textures, before.textures);
    EXPECT_EQ(after.meshes, before.meshes);
    EXPECT_EQ(after.bytes, before.bytes);
    EXPECT_EQ(after.programs, before.programs) << "the program the staying box draws with stays";
    EXPECT_EQ(renderer.collectGarbage(), 0u);
    EXPECT_EQ(renderer.releaseUnusedPrograms(), 0u);

    // The staying box still draws in its own colour with the program it kept.
    const RgbaBitmap picture = pictures().render(staying, *camera, SceneBackground{}, size, size);
    EXPECT_EQ(renderer.gpuUsage().programs, before.programs);
    EXPECT_FALSE(picture.pixels.empty());
}

TEST(GpuCache, SharedTextureAndMeshAreUploadedOnce) {
    Renderer& renderer = pictures().renderer();
    renderer.collectGarbage();
    const auto before = renderer.gpuUsage();
    Scene scene;
    auto camera = makeCamera({0, 2, 2}, {0, 0, 0});
    auto texture = TextureResource::make(solidBitmap(16, 16, 10, 200, 10));
    auto first = makeBox("a", Vec3(0.2f), textured(texture));
    auto root = Entity::make("root");
    root->addChild(first);
    for (int i = 0; i < 3; ++i) {
        auto copy = first->clone(true);
        copy->setPosition({0.3f * static_cast<float>(i + 1), 0, 0});
        root->addChild(copy);
    }
    scene.addAnchor(root);
    pictures().render(scene, *camera, SceneBackground{}, size, size);
    EXPECT_EQ(renderer.gpuUsage().meshes, before.meshes + 1);
    EXPECT_EQ(renderer.gpuUsage().textures, before.textures + 1);
}

} // namespace
} // namespace host::testing
