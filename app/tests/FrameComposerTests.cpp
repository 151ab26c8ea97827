// The frame as the composer draws it, on a renderer set up as a window on a software rasteriser
// sets it up: views drawn smaller while they change and sharpened again a band a frame.
#include "app/FrameComposer.hpp"

#include "host/render/OffscreenPicture.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace app {
namespace {

constexpr int widthPx = 160, heightPx = 120;

// A 3D view of a box on a floor, which stands still.
class StillTable final : public host::ui::SceneViewport {
public:
    StillTable() {
        auto anchor = host::Entity::make("anchor");
        auto floor = host::ModelEntity::make("floor");
        floor->set(host::ModelComponent{host::MeshResource::generateBox(2.0f), {host::SimpleMaterial{}}});
        floor->setPosition({0, -1.05f, 0});
        auto box = host::ModelEntity::make("box");
        box->set(host::ModelComponent{host::MeshResource::generateBox(0.3f), {host::SimpleMaterial{}}});
        anchor->addChild(floor);
        anchor->addChild(box);
        anchor->addChild(camera_);
        camera_->look({0, 0, 0}, {0, 1.2f, 2}, {0, 1, 0}, nullptr);
        scene_->addAnchor(anchor);
    }
    std::shared_ptr<host::Scene> scene() const override { return scene_; }
    std::shared_ptr<host::Entity> camera() const override { return camera_; }
    host::SceneBackground background() const override { return {}; }
    void setViewSize(float, float, float) override {}
    void frame(double) override {}

private:
    std::shared_ptr<host::Scene> scene_ = std::make_shared<host::Scene>();
    std::shared_ptr<host::Entity> camera_ = host::PerspectiveCamera::makeEntity();
};

struct LayerChange {
    const char* name;
    // The 2D tree over the table at a given opacity of what the layer changes.
    std::function<host::ui::View(std::shared_ptr<StillTable>, float)> tree;
    bool sharpeningWaits;
};

const std::vector<LayerChange> layerChanges{
    {"a loading screen fading out over the whole table",
     [](std::shared_ptr<StillTable> table, float opacity) {
         return host::ui::ZStack(
             {host::ui::SceneView(std::move(table)), host::ui::Color(host::Rgba::black(opacity))});
     },
     true},
    {"a bar fading in over the top of the table",
     [](std::shared_ptr<StillTable> table, float opacity) {
         return host::ui::ZStack(
             {host::ui::SceneView(std::move(table)),
              host::ui::VStack(
                  {host::ui::Color(host::Rgba::black(opacity)).frame(widthPx, 20), host::ui::Spacer()})});
     },
     false},
};

// A frame that composes every pixel anyway, for a 2D layer changing all over the frame (as a
// loading screen fades out, and in the frame it is gone), draws no band of a view still owed
// sharp: the bands wait for the frames after it. A layer that changes over part of the frame
// leaves the sharpening going, a band a frame.
TEST(FrameComposer, BandsWaitWhileTheTwoDimensionalLayerChangesOverTheWholeFrame) {
    std::string error;
    auto pictures = host::OffscreenPicture::create(&error, host::RendererOptions{.movingScale = 0.35f,
                                                                                 .sharpeningSteps = 8,
                                                                                 .sceneScale = 0.7f,
                                                                                 .readyingStepsPerFrame = 0});
    if (!pictures)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here: " + error);
    host::Renderer& renderer = pictures->renderer();
    for (const LayerChange& c : layerChanges) {
        SCOPED_TRACE(c.name);
        auto table = std::make_shared<StillTable>();
        host::ui::ViewHost ui(c.tree(table, 1.0f), {widthPx, heightPx});
        FrameComposer composer;
        renderer.invalidate();
        composer.draw(renderer, ui, widthPx, heightPx, 0.0, 0.0); // first seen: drawn smaller
        ASSERT_TRUE(renderer.owesSharpFrame());
        int bandsDrawn = 0;
        for (const float opacity : {0.8f, 0.6f, 0.4f, 0.0f}) {
            ui.setRoot(c.tree(table, opacity));
            composer.draw(renderer, ui, widthPx, heightPx, 0.0, 0.0);
            if (renderer.statistics().scenePixelsDrawn > 0)
                ++bandsDrawn;
        }
        EXPECT_EQ(bandsDrawn, c.sharpeningWaits ? 0 : 4);
        // Once the layer holds still, the bands left are drawn a frame each.
        int frames = 0;
        for (; renderer.owesSharpFrame() && frames < 20; ++frames)
            composer.draw(renderer, ui, widthPx, heightPx, 0.0, 0.0);
        EXPECT_EQ(frames, 8 - bandsDrawn);
    }
}

} // namespace
} // namespace app
