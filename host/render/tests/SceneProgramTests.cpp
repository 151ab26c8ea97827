#include "host/render/tests/RenderTestSupport.hpp"

#include <cstdlib>

namespace host::testing {
namespace {

// The programs only 3D views use are left out of a new renderer and built when a view needs
// them, however that comes first: its first frame, passes that draw nothing, or preparing the
// view's scene. Whichever way, the view looks the same.
TEST(ScenePrograms, AreBuiltLateYetBeforeTheFirstViewDrawsAndItLooksTheSameWhicheverWay) {
    constexpr int width = 160, height = 100;
    const RedBoxOnBlue view(0.5f, {0, 0.8f, 1.4f});
    const Scene& scene = view.scene;
    const auto& camera = view.camera;
    const SceneBackground& background = view.background;

    struct Case {
        const char* name;
        // Builds what it builds before the view's first frame; returns how many calls it took.
        int (*beforeFirstFrame)(Renderer&, const Scene&, const SceneBackground&);
        int fewestCalls;
    };
    const Case cases[] = {
        {"by the view's first frame", [](Renderer&, const Scene&, const SceneBackground&) { return 0; }, 0},
        {"on passes that draw nothing",
         [](Renderer& renderer, const Scene&, const SceneBackground&) {
             int calls = 1;
             while (renderer.buildWaitingProgram())
                 ++calls;
             return calls;
         },
         5},
        {"while the view's scene is prepared",
         [](Renderer& renderer, const Scene& s, const SceneBackground& b) {
             int calls = 1;
             while (renderer.prepareScene(s, b))
                 ++calls;
             return calls;
         },
         5},
    };
    std::vector<RgbaBitmap> drawn;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto own = OffscreenPicture::create(&error, RendererOptions{.samples = 1});
        ASSERT_TRUE(own) << error;
        Renderer& renderer = own->renderer();
        drawFrameWithoutViews(renderer, width, height);
        EXPECT_TRUE(renderer.hasWaitingPrograms()) << "a frame without views builds none of theirs";
        EXPECT_EQ(renderer.gpuUsage().programs, 0u) << "not even the standard material's";

        EXPECT_GE(c.beforeFirstFrame(renderer, scene, background), c.fewestCalls) << "a program per call";
        const RgbaBitmap picture = own->render(scene, *camera, background, width, height);
        ASSERT_TRUE(picture.isValid());
        EXPECT_TRUE(isRed(meanColor(picture, width / 2 - 5, height / 2 - 5, 10, 10)));
        const Rgb corner = meanColor(picture, 0, 0, 8, 8);
        EXPECT_GT(corner.b, 90);
        EXPECT_LT(corner.r + corner.g, 10);
        EXPECT_GE(renderer.gpuUsage().programs, 1u);
        drawn.push_back(picture);
    }
    ASSERT_EQ(drawn.size(), std::size(cases));
    for (std::size_t k = 1; k < drawn.size(); ++k) {
        int largest = 0;
        for (std::size_t i = 0; i < drawn[0].pixels.size(); ++i) {
            largest = std::max(largest, std::abs(int(drawn[0].pixels[i]) - int(drawn[k].pixels[i])));
        }
        EXPECT_LE(largest, 2) << cases[k].name;
    }
}

} // namespace
} // namespace host::testing
