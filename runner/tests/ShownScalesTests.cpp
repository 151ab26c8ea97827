// An entity that asks for it learns each frame how large the view shows it.
#include "runner/SceneViewHost.hpp"
#include "runner/ShownScales.hpp"

#include "platform/entities/ShownScale.hpp"

#include <gtest/gtest.h>

namespace {

struct ScaledView final : runner::SceneViewHost {
    void onFrame(double) override {}
};

// The same place shows half as large in a view half as tall, and half as large again twice as
// far from the camera; a view not laid out yet writes nothing.
TEST(ShownScales, TheViewWritesHowLargeItShowsTheEntity) {
    ScaledView view;
    auto page = host::Entity::make("page");
    page->set(platform::ShownPointsPerMetre{});
    view.rootAnchor()->addChild(page);
    view.camera()->look({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, nullptr);
    view.frame(1.0 / 60.0);
    EXPECT_EQ(page->get<platform::ShownPointsPerMetre>()->points, 0) << "no view size yet";

    view.setViewSize(1280, 800, 1.0f);
    view.frame(1.0 / 60.0);
    // The controller may frame the camera anew on a new size: measure against where it stands.
    const float tall = page->get<platform::ShownPointsPerMetre>()->points;
    EXPECT_NEAR(tall, runner::shownPointsPerMetre(*page, *view.camera(), {1280, 800}), 1e-3f * tall);
    EXPECT_GT(tall, 0);
    EXPECT_NEAR(runner::shownPointsPerMetre(*page, *view.camera(), {640, 400}), tall / 2, 0.01f * tall);
    const host::Vec3 toPage = page->position() - view.camera()->position();
    auto farther = host::Entity::make("farther");
    farther->setPosition(view.camera()->position() + 2.0f * toPage);
    view.rootAnchor()->addChild(farther);
    EXPECT_NEAR(runner::shownPointsPerMetre(*farther, *view.camera(), {1280, 800}), tall / 2, 0.02f * tall);
}

} // namespace
