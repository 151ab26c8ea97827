#include "games/chess/visuals/ChessLastMoveMarkers.hpp"

#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"

#include <gtest/gtest.h>

namespace chess {
namespace {

// Models like the catalogue's: a strip 2 units long along +z from its origin, a ring 4 cm wide.
struct MarkersFixture {
    std::shared_ptr<host::Entity> parent = host::Entity::make("piece root");
    ChessLastMoveMarkers markers{strip(), ring(), *parent, 0.05f};

    static std::shared_ptr<host::Entity> strip() {
        auto mesh = host::ModelEntity::make(
            "line", host::ModelComponent{host::MeshResource::generateBox({0.01f, 0.001f, 2.0f}), {}});
        mesh->setPosition({0.0f, 0.0f, 1.0f});
        auto model = host::Entity::make("line model");
        model->addChild(mesh);
        return model;
    }
    static std::shared_ptr<host::Entity> ring() {
        return host::ModelEntity::make(
            "ring", host::ModelComponent{host::MeshResource::generateBox({0.04f, 0.001f, 0.04f}), {}});
    }
    // Where the line's far end is, in the parent's space.
    host::Vec3 lineEnd() const {
        return glm::vec3(markers.line()->transformMatrix(parent.get()) * glm::vec4(0.0f, 0.0f, 2.0f, 1.0f));
    }
};

// The line grows from the move's first square to its last over a second; the ring on the
// first square shows at once, the one on the last grows in during the last 0.3 s.
TEST(ChessLastMoveMarkers, TheLineGrowsFromTheFirstSquareToTheLast) {
    MarkersFixture f;
    EXPECT_FALSE(f.markers.line()->isEnabled());
    const host::Vec3 from(-0.175f, 0.012f, 0.125f), to(-0.125f, 0.012f, -0.025f);
    f.markers.show(from, to);
    EXPECT_TRUE(f.markers.line()->isEnabled());
    EXPECT_TRUE(f.markers.end()->isEnabled());
    struct Moment {
        double after;
        float share;   // of the way the line reaches
        float endRing; // the last square's ring, as a share of its full size
    };
    const float fullRing = 0.85f * 0.05f / 0.04f;
    const Moment moments[] = {
        {0.0, 0.0f, 0.0f}, {0.5, 0.5f, 0.0f}, {0.35, 0.85f, 0.5f}, {0.15, 1.0f, 1.0f}, {1.0, 1.0f, 1.0f}};
    for (const auto& m : moments) {
        f.markers.tick(m.after);
        const host::Vec3 expected = from + (to - from) * m.share;
        EXPECT_NEAR(glm::distance(f.lineEnd(), expected), 0.0f, 5e-4f) << m.share;
        EXPECT_NEAR(f.markers.end()->scale().x, fullRing * m.endRing, 1e-3f) << m.share;
        EXPECT_NEAR(f.markers.start()->scale().x, fullRing, 1e-5f);
    }
    EXPECT_EQ(f.markers.start()->position(), from);
    EXPECT_EQ(f.markers.end()->position(), to);

    f.markers.show(to, to);
    f.markers.tick(1.0);
    EXPECT_TRUE(std::isfinite(f.lineEnd().x)) << "a move to its own square draws no line and nothing breaks";
    f.markers.hide();
    EXPECT_FALSE(f.markers.start()->isEnabled());
}

} // namespace
} // namespace chess
