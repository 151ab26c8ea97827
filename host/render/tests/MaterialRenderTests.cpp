#include "host/render/tests/RenderTestSupport.hpp"

#include "host/log/Log.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <array>

namespace host::testing {
namespace {

constexpr int size = 96;

// A camera straight above the origin looking down, over a scene of our making.
struct TopView {
    Scene scene;
    std::shared_ptr<Entity> root = Entity::make("root");
    std::shared_ptr<Entity> camera = makeCamera({0, 2, 0.0001f}, {0, 0, 0});
    SceneBackground background;

    TopView() {
        scene.addAnchor(root);
        background.kind = SceneBackground::SolidColor{{0, 0, 0, 1}};
    }
    std::shared_ptr<ModelEntity> add(std::shared_ptr<const MeshResource> mesh, Material material, Vec3 at) {
        auto e = ModelEntity::make("m", ModelComponent{std::move(mesh), {std::move(material)}});
        e->setPosition(at);
        root->addChild(e);
        return e;
    }
    RgbaBitmap draw(double time = 0.0) {
        return pictures().render(scene, *camera, background, size, size, time);
    }
    Rgb centre(const RgbaBitmap& p) { return meanColor(p, size / 2 - 3, size / 2 - 3, 6, 6); }
};

UnlitMaterial flat(Color c, float opacity = 1.0f) {
    UnlitMaterial m;
    m.color.tint = c;
    if (opacity < 1.0f)
        m.blending = Blending::transparent(opacity);
    return m;
}

TEST(MaterialRender, EveryBuiltInCustomFunctionBuildsAndDraws) {
    ScopedLogCapture log;
    ShaderLibrary library = ShaderLibrary::withBuiltIns();
    for (const std::string& name : library.surfaceNames()) {
        TopView v;
        CustomMaterial m;
        m.surfaceShader = name;
        m.baseColor.tint = {0.2f, 0.9f, 0.2f, 1};
        m.custom.value = Vec4(1.3f, 1, 1, 0);
        v.add(MeshResource::generateHorizontalPlane(1, 1), m, {0, 0, 0});
        v.draw(0.5);
        while (pictures().renderer().buildWaitingProgram()) { // and the program made for the material
        }
        v.draw(0.5);
        EXPECT_FALSE(log.contains("does not build")) << name;
    }
    for (const std::string& name : library.geometryNames()) {
        TopView v;
        CustomMaterial m;
        m.geometryModifier = name;
        v.add(MeshResource::generateHorizontalPlane(1, 1), m, {0, 0, 0});
        v.draw(0.5);
        EXPECT_FALSE(log.contains("does not build")) << name;
    }
    EXPECT_GE(library.surfaceNames().size(), 27u);
}

TEST(MaterialRender, UnknownCustomFunctionIsLoggedOnceAndDrawnPlainly) {
    ScopedLogCapture log;
    TopView v;
    CustomMaterial m;
    m.surfaceShader = "noSuchFunction";
    m.baseColor.tint = {0.9f, 0.05f, 0.05f, 1};
    m.lightingModel = LightingModel::unlit;
    v.add(MeshResource::generateHorizontalPlane(1, 1), m, {0, 0, 0});
    EXPECT_TRUE(isRed(v.centre(v.draw())));
    v.draw();
    int mentions = 0;
    for (const auto& record : log.sink().records())
        mentions += record.message.find("noSuchFunction") != std::string::npos;
    EXPECT_EQ(mentions, 1);
}

TEST(MaterialRender, DissolveAmountInTheCustomValueHidesOrShowsTheSurface) {
    TopView v;
    v.background.kind = SceneBackground::SolidColor{{0, 0, 1, 1}};
    CustomMaterial m;
    m.surfaceShader = "rhombDissolve";
    m.baseColor.tint = {0.9f, 0.05f, 0.05f, 1};
    auto plane = v.add(MeshResource::generateHorizontalPlane(1, 1), m, {0, 0, 0});
    auto setAmount = [&](float x) {
        std::get<CustomMaterial>(plane->model()->materials[0]).custom.value.x = x;
    };
    setAmount(0.0f);
    Rgb gone = v.centre(v.draw());
    setAmount(1.3f);
    Rgb whole = v.centre(v.draw());
    EXPECT_GT(gone.b, 240);
    EXPECT_TRUE(isRed(whole));
}

TEST(MaterialRender, TimeUniformAnimatesPulsingEmission) {
    TopView v;
    CustomMaterial m;
    m.surfaceShader = "PulsatingEmissiveShader";
    m.baseColor.tint = Color::black();
    m.emissiveColor.color = {0, 1, 0, 1};
    v.add(MeshResource::generateHorizontalPlane(1, 1), m, {0, 0, 0});
    // sin(4.5 t) peaks near t = 0.35 and dips near t = 1.05.
    const float bright = v.centre(v.draw(0.35)).g;
    const float dim = v.centre(v.draw(1.05)).g;
    EXPECT_GT(bright, dim + 60);
}

// A material is drawn with the general program until the program made for its features is
// built, which happens only when asked (between frames), and both draw the same picture.
TEST(MaterialRender, AMaterialLooksTheSameBeforeAndAfterItsOwnProgramIsBuilt) {
    std::string error;
    auto own = OffscreenPicture::create(&error); // its programs are this test's alone
    ASSERT_TRUE(own) << error;
    RgbaBitmap stripes{8, 8, {}};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const std::uint8_t v = static_cast<std::uint8_t>((x + y) % 2 == 0 ? 230 : 70);
            stripes.pixels.insert(stripes.pixels.end(), {v, static_cast<std::uint8_t>(255 - v), 120, v});
        }
    }
    const auto texture = MaterialTexture{TextureResource::make(stripes)};
    const auto normals = MaterialTexture{TextureResource::make(stripes, TextureSemantic::normal)};
    own->renderer().shaders().registerSurface("testTints", R"(
void customSurface(inout Surface s, SurfaceInput i) { s.baseColor *= vec3(1.0, 0.6, 0.3) * i.custom.x; })");
    // Surface functions that turn on lighting terms the material itself does not use: by their
    // fields, or by assigning a whole surface.
    own->renderer().shaders().registerSurface("testCoats", R"(
void customSurface(inout Surface s, SurfaceInput i) { s.clearcoat = i.custom.x; s.clearcoatRoughness = 0.05; })");
    own->renderer().shaders().registerSurface("testSheens", R"(
void customSurface(inout Surface s, SurfaceInput i) { s.sheen = vec3(0.9, 0.9, 0.2) * i.custom.x; })");
    own->renderer().shaders().registerSurface("testRebuilds", R"(
void customSurface(inout Surface s, SurfaceInput i) {
    s = Surface(s.baseColor, s.opacity, s.metallic, s.roughness, s.emissive, s.normal, s.occlusion,
                i.custom.x, 0.05, vec3(0.9, 0.9, 0.2) * i.custom.x, s.specular, s.unlit);
})");

    PhysicallyBasedMaterial textured = matte({0.9f, 0.9f, 0.9f, 1});
    textured.baseColor.texture = texture;
    textured.roughness.texture = texture;
    textured.clearcoat.scale = 0.8f;
    textured.clearcoatRoughness.scale = 0.1f;
    PhysicallyBasedMaterial velvet = matte({0.3f, 0.1f, 0.5f, 1});
    velvet.sheen = BaseColorParameter{{0.8f, 0.8f, 0.2f, 1}, std::nullopt};
    PhysicallyBasedMaterial bumpy = matte({0.6f, 0.6f, 0.6f, 1});
    bumpy.normal.texture = normals;
    bumpy.metallic.scale = 0.7f;
    PhysicallyBasedMaterial glass = matte({0.2f, 0.8f, 0.3f, 1});
    glass.blending = Blending::transparent(0.5f);
    glass.blending.opacityTexture = texture;
    PhysicallyBasedMaterial cutOut = matte({0.8f, 0.3f, 0.3f, 1});
    cutOut.baseColor.texture = texture;
    cutOut.opacityThreshold = 0.5f;
    UnlitMaterial sign;
    sign.color = {{1.0f, 0.5f, 0.2f, 0.7f}, texture};
    sign.blending = Blending::transparent(0.8f);
    SimpleMaterial metal;
    metal.color = {0.7f, 0.7f, 0.9f, 1};
    metal.isMetallic = true;
    CustomMaterial tinted;
    tinted.surfaceShader = "testTints";
    tinted.baseColor.texture = texture;
    tinted.custom.value = Vec4(1.2f, 0, 0, 0);
    auto customMatte = [](const char* surface) {
        CustomMaterial m;
        m.surfaceShader = surface;
        m.baseColor.tint = {0.3f, 0.1f, 0.5f, 1};
        m.roughness.scale = 0.9f;
        m.custom.value = Vec4(1.0f, 0, 0, 0);
        return m;
    };
    CustomMaterial tintedCoat = customMatte("testTints");
    tintedCoat.custom.value = Vec4(1.2f, 0, 0, 0);
    tintedCoat.clearcoat.scale = 1.0f;
    tintedCoat.clearcoatRoughness.scale = 0.05f;
    const std::pair<const char*, Material> cases[] = {
        {"textured with a clear coat", textured},
        {"sheen", velvet},
        {"normal map", bumpy},
        {"transparent", glass},
        {"cut out", cutOut},
        {"unlit", sign},
        {"simple metal", metal},
        {"custom surface", tinted},
        {"custom surface over a clear coat", tintedCoat},
        {"custom clear coat", customMatte("testCoats")},
        {"custom sheen", customMatte("testSheens")},
        {"custom whole surface", customMatte("testRebuilds")},
    };
    for (const auto& [name, material] : cases) {
        TopView v;
        v.camera = makeCamera({0, 1.0f, 1.4f}, {0, 0, 0}); // at a slant, where coat and sheen show
        v.background.kind = SceneBackground::SolidColor{{0.1f, 0.1f, 0.3f, 1}};
        v.add(MeshResource::generateSphere(0.45f), material, {0, 0, 0});
        const std::size_t programs = own->renderer().gpuUsage().programs;
        const RgbaBitmap general = own->render(v.scene, *v.camera, v.background, size, size);
        EXPECT_TRUE(own->renderer().hasWaitingPrograms()) << name;
        while (own->renderer().buildWaitingProgram()) {
        }
        EXPECT_GT(own->renderer().gpuUsage().programs, programs)
            << name << ": its own program is built when asked";
        own->renderer().invalidate(); // else the unchanged scene keeps the first frame's pixels
        const RgbaBitmap own_ = own->render(v.scene, *v.camera, v.background, size, size);
        keepPicture(own_, std::string("own-program-") + name);
        int largest = 0;
        for (std::size_t i = 0; i < general.pixels.size(); ++i) {
            largest = std::max(largest, std::abs(int(general.pixels[i]) - int(own_.pixels[i])));
        }
        EXPECT_LE(largest, 2) << name;
        EXPECT_GT(meanColor(general, size / 2 - 10, size / 2 - 10, 20, 20).r +
                      meanColor(general, size / 2 - 10, size / 2 - 10, 20, 20).g,
                  40.0f)
            << name << ": the sphere shows";
    }
}

// A table's programs are made ready while its loading screen covers it: every material the
// scene holds, in view or not, gets its own program before the first frame, which then builds
// none, and turning the camera to what was out of view builds none either.
TEST(MaterialRender, APreparedSceneIsDrawnWithItsOwnProgramsAndBuildsNoneInItsFrames) {
    std::string error;
    auto own = OffscreenPicture::create(&error); // its programs are this test's alone
    ASSERT_TRUE(own) << error;
    own->renderer().shaders().registerSurface("testWarm", R"(
void customSurface(inout Surface s, SurfaceInput i) { s.baseColor *= vec3(0.5 + i.custom.x); })");
    TopView v;
    PhysicallyBasedMaterial textured = matte({0.9f, 0.9f, 0.9f, 1});
    textured.baseColor.texture = MaterialTexture{TextureResource::make(solidBitmap(4, 4, 200, 120, 40))};
    CustomMaterial custom;
    custom.surfaceShader = "testWarm";
    v.add(MeshResource::generateBox({0.6f, 0.1f, 0.6f}), textured, {0, 0, 0});
    v.add(MeshResource::generateSphere(0.2f), flat({0.2f, 0.8f, 0.3f, 1}, 0.5f), {0.3f, 0.3f, 0});
    // Behind the camera: not drawn by the first frame, but by the next once the camera turns.
    v.add(MeshResource::generateSphere(0.2f), custom, {0, 6, 0});
    v.add(MeshResource::generateBox({0.2f, 0.2f, 0.2f}), SimpleMaterial{}, {0, 5, 0.5f});

    int calls = 1;
    while (own->renderer().prepareScene(v.scene, v.background))
        ++calls;
    EXPECT_GE(calls, 4) << "a program per call, so that a loop can go on between them";
    EXPECT_FALSE(own->renderer().hasWaitingPrograms());
    const std::size_t prepared = own->renderer().gpuUsage().programs;
    const RgbaBitmap first = own->render(v.scene, *v.camera, v.background, size, size);
    EXPECT_EQ(own->renderer().gpuUsage().programs, prepared) << "the first frame builds no program";
    EXPECT_FALSE(own->renderer().hasWaitingPrograms())
        << "and waits for none: it draws with the prepared ones";
    const auto up = makeCamera({0, 2, 0.0001f}, {0, 6, 0});
    own->render(v.scene, *up, v.background, size, size);
    EXPECT_EQ(own->renderer().gpuUsage().programs, prepared) << "nor does a view of what was out of sight";
    EXPECT_FALSE(own->renderer().hasWaitingPrograms());

    // The same scene unprepared: drawn with the general programs, its own ones waiting; the
    // picture is the same.
    auto unprepared = OffscreenPicture::create(&error);
    ASSERT_TRUE(unprepared) << error;
    unprepared->renderer().shaders().registerSurface("testWarm", R"(
void customSurface(inout Surface s, SurfaceInput i) { s.baseColor *= vec3(0.5 + i.custom.x); })");
    const RgbaBitmap general = unprepared->render(v.scene, *v.camera, v.background, size, size);
    EXPECT_TRUE(unprepared->renderer().hasWaitingPrograms());
    int largest = 0;
    for (std::size_t i = 0; i < general.pixels.size(); ++i) {
        largest = std::max(largest, std::abs(int(general.pixels[i]) - int(first.pixels[i])));
    }
    EXPECT_LE(largest, 2);
    keepPicture(first, "prepared-scene");
}

// Parts new to the renderer that come into a view already shown (markers made during play) are
// made ready a step a frame: the first frame builds a marker's own program, the next draws it
// once out of sight (where the driver compiles its draws), and the marker shows from that frame,
// drawn with its own program. Meanwhile the others wait, and the renderer asks for the frames
// they need. The view ends as a renderer that takes every step at once draws it.
TEST(MaterialRender, PartsNewToAShownViewAreMadeReadyOneAFrameWithTheirOwnPrograms) {
    const std::pair<const char*, std::array<std::uint8_t, 3>> markers[] = {
        {"testLateRed", {230, 20, 20}}, {"testLateGreen", {20, 230, 20}}, {"testLateBlue", {20, 20, 230}}};
    auto makeRenderer = [&](RendererOptions options) {
        std::string error;
        auto made = OffscreenPicture::create(&error, options); // its programs are this test's alone
        EXPECT_TRUE(made) << error;
        for (const auto& [name, colour] : markers) {
            made->renderer().shaders().registerSurface(
                name, "void customSurface(inout Surface s, SurfaceInput i) { s.unlit = true; }");
        }
        return made;
    };
    auto own = makeRenderer(RendererOptions{.readyingStepsPerFrame = 1});
    ASSERT_TRUE(own);
    Renderer& r = own->renderer();
    TopView v;
    v.add(MeshResource::generateHorizontalPlane(3, 3), matte({0.3f, 0.3f, 0.3f, 1}), {0, 0, 0});
    while (r.prepareScene(v.scene, v.background)) {
    }
    own->render(v.scene, *v.camera, v.background, size, size, 0.0);
    EXPECT_FALSE(r.animationDue());

    float x = -0.6f;
    for (const auto& [name, colour] : markers) {
        CustomMaterial marker;
        marker.surfaceShader = name;
        marker.baseColor.texture =
            MaterialTexture{TextureResource::make(solidBitmap(4, 4, colour[0], colour[1], colour[2]))};
        v.add(MeshResource::generateBox({0.3f, 0.1f, 0.3f}), marker, {x, 0.05f, 0});
        x += 0.6f;
    }
    auto markersShown = [&](const RgbaBitmap& picture) {
        int shown = 0;
        for (const auto& [name, colour] : markers) {
            bool found = false;
            for (int py = 0; py < size && !found; ++py) {
                for (int px = 0; px < size && !found; ++px) {
                    const Rgb c = pixel(picture, px, py);
                    found = std::abs(c.r - colour[0]) < 12 && std::abs(c.g - colour[1]) < 12 &&
                            std::abs(c.b - colour[2]) < 12;
                }
            }
            shown += found ? 1 : 0;
        }
        return shown;
    };
    const std::size_t programs = r.gpuUsage().programs;
    RgbaBitmap last;
    std::vector<int> shown, built;
    for (int frame = 1; frame <= 8; ++frame) {
        const double time = frame / 60.0;
        last = own->render(v.scene, *v.camera, v.background, size, size, time);
        shown.push_back(markersShown(last));
        built.push_back(static_cast<int>(r.gpuUsage().programs - programs));
        EXPECT_FALSE(r.hasWaitingPrograms()) << "each shows with its own program from its first frame";
        if (shown.back() < 3) {
            ASSERT_TRUE(r.animationDue()) << "the markers still waiting ask for a frame";
            EXPECT_LE(*r.animationDue(), time);
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 3}));
    EXPECT_EQ(built, (std::vector<int>{1, 1, 2, 2, 3, 3, 3, 3})) << "a program a frame at most";
    EXPECT_FALSE(r.animationDue());

    auto atOnce = makeRenderer(RendererOptions{.readyingStepsPerFrame = 0});
    ASSERT_TRUE(atOnce);
    const RgbaBitmap whole = atOnce->render(v.scene, *v.camera, v.background, size, size, 0.05);
    EXPECT_EQ(markersShown(whole), 3);
    int largest = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i)
        largest = std::max(largest, std::abs(int(whole.pixels[i]) - int(last.pixels[i])));
    EXPECT_LE(largest, 2);
    keepPicture(last, "late-markers");
}

TEST(MaterialRender, OcclusionMaterialHidesWhatIsBehindAndDrawsNothingItself) {
    TopView v;
    v.background.kind = SceneBackground::SolidColor{{0, 0, 1, 1}};
    v.add(MeshResource::generateHorizontalPlane(4, 4), flat({1, 0, 0, 1}), {0, 0, 0});
    v.add(MeshResource::generateHorizontalPlane(0.3f, 0.3f), OcclusionMaterial{}, {0, 0.1f, 0});
    RgbaBitmap p = v.draw();
    keepPicture(p, "occlusion");
    Rgb hole = v.centre(p);
    EXPECT_GT(hole.b, 240); // the background shows through the occluder's footprint
    EXPECT_LT(hole.r, 10);
    EXPECT_TRUE(isRed(meanColor(p, 2, 2, 6, 6)));
}

TEST(MaterialRender, DecalAFractionOfAMillimetreAboveASurfaceShowsWhole) {
    TopView v;
    v.camera = makeCamera({0, 0.35f, 0.9f}, {0, 0, 0}); // a low, glancing view a metre away
    v.add(MeshResource::generateHorizontalPlane(2, 2), matte({0.5f, 0.5f, 0.5f, 1}), {0, 0, 0});
    v.add(MeshResource::generateHorizontalPlane(0.4f, 0.4f), flat({1, 0, 0, 1}, 0.9f), {0, 0.0003f, 0});
    RgbaBitmap p = v.draw();
    keepPicture(p, "decal");
    const Vec2 c = *PerspectiveCamera::project(*v.camera, {0, 0, 0}, Vec2(size, size));
    int red = 0, total = 0;
    for (int y = int(c.y) - 4; y <= int(c.y) + 4; ++y) {
        for (int x = int(c.x) - 10; x <= int(c.x) + 10; ++x, ++total)
            red += isRed(pixel(p, x, y));
    }
    EXPECT_EQ(red, total);
}

TEST(MaterialRender, TransparentSurfacesBlendFarToNear) {
    TopView v;
    v.background.kind = SceneBackground::SolidColor{{1, 1, 1, 1}};
    // Added near first: sorting, not the order of the tree, must put the far one first.
    v.add(MeshResource::generateHorizontalPlane(1, 1), flat({1, 0, 0, 1}, 0.6f), {0, 0.2f, 0});
    v.add(MeshResource::generateHorizontalPlane(1, 1), flat({0, 0, 1, 1}, 0.6f), {0, 0, 0});
    Rgb c = v.centre(v.draw());
    EXPECT_GT(c.r, c.b + 40); // red in front dominates
    EXPECT_GT(c.b, 40);       // with blue showing through
}

TEST(MaterialRender, OpacityTextureAndThresholdCutOutTheSurface) {
    TopView v;
    v.background.kind = SceneBackground::SolidColor{{0, 0, 1, 1}};
    RgbaBitmap mask = solidBitmap(8, 8, 255, 255, 255);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 4; ++x)
            mask.pixels[static_cast<std::size_t>((y * 8 + x) * 4)] = 0; // left half: opacity 0
    }
    PhysicallyBasedMaterial m = matte({1, 0, 0, 1});
    m.blending =
        Blending::transparent(1.0f, MaterialTexture{TextureResource::make(mask, TextureSemantic::raw)});
    m.opacityThreshold = 0.5f;
    v.add(MeshResource::generateHorizontalPlane(1, 1), m, {0, 0, 0});
    RgbaBitmap p = v.draw();
    keepPicture(p, "cutout");
    // Seen from above with -z up the picture, the texture's left half is the picture's left half.
    EXPECT_GT(meanColor(p, size / 2 - 20, size / 2 - 5, 10, 10).b, 240);
    EXPECT_TRUE(isRed(meanColor(p, size / 2 + 10, size / 2 - 5, 10, 10)));
}

TEST(MaterialRender, TexturedSimpleAndEmissiveMaterialsShowTheirTextures) {
    TopView v;
    SimpleMaterial simple;
    simple.texture = MaterialTexture{TextureResource::make(solidBitmap(4, 4, 230, 10, 10))};
    v.add(MeshResource::generateHorizontalPlane(0.5f, 1), simple, {-0.3f, 0, 0});
    PhysicallyBasedMaterial glow;
    glow.baseColor.tint = Color::black();
    glow.emissiveColor.texture = MaterialTexture{TextureResource::make(solidBitmap(4, 4, 10, 230, 10))};
    v.add(MeshResource::generateHorizontalPlane(0.5f, 1), glow, {0.3f, 0, 0});
    RgbaBitmap p = v.draw();
    EXPECT_TRUE(isRed(meanColor(p, size / 2 - 22, size / 2 - 4, 8, 8)));
    Rgb green = meanColor(p, size / 2 + 14, size / 2 - 4, 8, 8);
    EXPECT_GT(green.g, 200);
    EXPECT_LT(green.r, 60);
}

// A white picture whose rightmost column is red, shown once across a plane: clamped, its left
// edge stays white; repeated, the red column bleeds into the left edge (a thin line at a label's
// left edge).
TEST(MaterialRender, AClampedTextureDoesNotBleedItsRightEdgeIntoItsLeft) {
    const auto leftEdgeOfThePlane = [](TextureWrap wrap) {
        TopView v;
        RgbaBitmap picture = solidBitmap(4, 4, 255, 255, 255);
        for (int y = 0; y < 4; ++y) {
            auto* texel = &picture.pixels[static_cast<std::size_t>((y * 4 + 3) * 4)];
            texel[1] = texel[2] = 0;
        }
        UnlitMaterial m;
        m.color.texture = MaterialTexture{TextureResource::make(picture, TextureSemantic::color, wrap)};
        v.add(MeshResource::generateHorizontalPlane(1, 1), m, {0, 0, 0});
        const RgbaBitmap p = v.draw();
        for (int x = 0; x < size; ++x) {
            const Rgb c = pixel(p, x, size / 2);
            if (c.r > 100)
                return c;
        }
        return Rgb{};
    };
    const Rgb clamped = leftEdgeOfThePlane(TextureWrap::clampToEdge);
    const Rgb repeated = leftEdgeOfThePlane(TextureWrap::repeat);
    EXPECT_GT(clamped.g, 200);
    EXPECT_LT(repeated.g, clamped.g - 20);
}

TEST(MaterialRender, SkinnedMeshFollowsItsJointsOnTheGpu) {
    TopView v;
    v.background.kind = SceneBackground::SolidColor{{0, 0, 1, 1}};
    // A flat strip along +x in two halves, the right half bound to a second joint.
    MeshResource::Data d = MeshResource::generateHorizontalPlane(0.4f, 0.1f)->data();
    for (const Vec3& position : d.positions) {
        d.jointIndices.emplace_back(position.x > 0 ? 1 : 0, 0, 0, 0);
        d.jointWeights.emplace_back(1, 0, 0, 0);
    }
    auto strip = v.add(MeshResource::make(d), flat({1, 0, 0, 1}), {0, 0, 0});
    Transform rest, moved;
    moved.translation = {0, 0, 0.3f}; // the second joint slides the right half down the picture
    ASSERT_TRUE(strip->setJoints({"a", "b"}, {rest, rest}));
    ASSERT_TRUE(strip->setJointBinding({-1, -1}, {Mat4(1.0f), Mat4(1.0f)}));
    const Vec2 rightHalf = *PerspectiveCamera::project(*v.camera, {0.15f, 0, 0}, Vec2(size, size));
    const Vec2 slid = *PerspectiveCamera::project(*v.camera, {0.15f, 0, 0.3f}, Vec2(size, size));
    RgbaBitmap before = v.draw();
    strip->jointTransforms()[1] = moved;
    RgbaBitmap after = v.draw();
    keepPicture(after, "skinned");
    EXPECT_TRUE(isRed(pixel(before, int(rightHalf.x), int(rightHalf.y))));
    EXPECT_FALSE(isRed(pixel(after, int(rightHalf.x), int(rightHalf.y))));
    EXPECT_TRUE(isRed(pixel(after, int(slid.x), int(slid.y))));
}

TEST(MaterialRender, DomeBackgroundClearsAndLeavesTheSkyToTheDomeEntity) {
    TopView v;
    v.background.kind = SceneBackground::Dome{};
    v.camera = makeCamera({0, 0, 0}, {0, 0, -1});
    // A large sphere around the camera, its triangles turned to face inwards as a dome's are.
    MeshResource::Data inward = MeshResource::generateSphere(20.0f)->data();
    for (std::size_t i = 0; i + 2 < inward.indices.size(); i += 3)
        std::swap(inward.indices[i + 1], inward.indices[i + 2]);
    v.add(MeshResource::make(inward), flat({0.2f, 0.5f, 0.9f, 1}), {0, 0, 0});
    Rgb c = v.centre(v.draw());
    EXPECT_GT(c.b, 200);
    EXPECT_GT(c.g, 150);
}

} // namespace
} // namespace host::testing
