#include "games/cards/FrenchCardSize.hpp"
#include "games/cards/visuals/CardFootprint.hpp"
#include "games/cards/visuals/PileCancelSpot.hpp"
#include "games/cards/visuals/PileDropSpot.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/scene/CollisionComponent.hpp"
#include "platform/entities/tests/RecordingAudio.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace cards {
namespace {

constexpr float W = FrenchCardSize::dimensions.x;
constexpr float L = FrenchCardSize::dimensions.z;

// The rectangle a held card overlaps most wins; among equal overlaps the earlier one; nothing
// when it overlaps none. A card turned a quarter covers its length across.
TEST(CardFootprint, AHeldCardFindsTheRectangleItCoversMost) {
    const std::vector<TableRect> slots{TableRect::around({0.0f, 0.0f, 0.0f}, W, L),
                                       TableRect::around({W, 0.0f, 0.0f}, W, L),
                                       TableRect::around({0.0f, 0.0f, 2.0f * L}, W, L)};
    const glm::quat flat{1.0f, 0.0f, 0.0f, 0.0f};
    const struct {
        const char* name;
        CardTransform card;
        std::optional<std::size_t> found;
    } cases[] = {
        {"right over the first", {{0.0f, 0.02f, 0.0f}, flat}, 0},
        {"mostly over the second", {{0.8f * W, 0.02f, 0.0f}, flat}, 1},
        {"half over each of two", {{0.5f * W, 0.02f, 0.0f}, flat}, 0},
        {"between the rows, touching the third", {{0.0f, 0.02f, 1.1f * L}, flat}, 2},
        {"beside every slot", {{5.0f * W, 0.02f, 0.0f}, flat}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mostOverlapped(footprintOf(c.card), slots), c.found);
    }
    const TableRect turned =
        footprintOf({{0.0f, 0.0f, 0.0f}, glm::angleAxis(static_cast<float>(M_PI / 2), glm::vec3(0, 1, 0))});
    EXPECT_NEAR(turned.maxX - turned.minX, L, 1e-5f);
    EXPECT_NEAR(turned.maxZ - turned.minZ, W, 1e-5f);
}

// A drop spot is named after its pile with its two looks; it says once that a card may go
// there, however often it is told it is hovered, and shows the look that fits.
TEST(PileDropSpot, HoveringShowsTheHoverLookAndSoundsOnce) {
    host::TestMainLoop loop;
    auto canDrop = std::make_shared<platform::testing::RecordingAudio>(0.2);
    PileDropSpot spot(".trick(seat: 1)", host::Entity::make("model"), host::Entity::make("model"),
                      std::make_shared<platform::testing::FakeAudioGroup>(std::vector{canDrop}));
    EXPECT_EQ(spot.entity()->name(), "dropspot/.trick(seat: 1)");
    ASSERT_EQ(spot.entity()->children().size(), 2u);
    const auto normal = spot.entity()->children()[0];
    const auto hover = spot.entity()->children()[1];
    EXPECT_EQ(normal->name(), "normal");
    EXPECT_EQ(hover->name(), "hover");

    spot.setHovered(false);
    spot.setHovered(true);
    spot.setHovered(true);
    loop.runUntilIdle();
    EXPECT_EQ(canDrop->count(platform::testing::RecordingAudio::Event::Kind::play), 1);
    EXPECT_FALSE(normal->isEnabled());
    EXPECT_TRUE(hover->isEnabled());
    spot.setHovered(false);
    EXPECT_TRUE(normal->isEnabled());
    EXPECT_FALSE(hover->isEnabled());

    spot.setVisible(true);
    EXPECT_TRUE(spot.entity()->isEnabled());
    spot.setVisible(false);
    EXPECT_FALSE(spot.entity()->isEnabled());

    // A spot stands for its pile: another spot of the same pile is equal to it.
    EXPECT_EQ(spot, PileDropSpot(".trick(seat: 1)", nullptr, nullptr, nullptr));
    EXPECT_FALSE(spot == PileDropSpot(".trick(seat: 2)", nullptr, nullptr, nullptr));
    // The pointer's box is one card as large as the card, centred on the spot.
    const auto* collision = spot.entity()->get<host::CollisionComponent>();
    ASSERT_NE(collision, nullptr);
    ASSERT_EQ(collision->shapes.size(), 1u);
    const host::BoundingBox box = collision->shapes[0]->bounds();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(box.extents()[axis], FrenchCardSize::dimensions[axis], 1e-6f);
        EXPECT_NEAR(box.center()[axis], 0.0f, 1e-6f);
    }
}

// A cancel spot's marker stays as the game's manifest delivered it (enabled, unnamed) until the
// game first hides it, although the spot starts as not shown; from then on it follows each ask.
TEST(PileCancelSpot, TheMarkerIsLeftAsDeliveredUntilFirstHidden) {
    const auto marker = host::Entity::make("");
    PileCancelSpot spot(".hand(seat: 0)", marker);
    EXPECT_EQ(spot.entity(), marker);
    EXPECT_FALSE(spot.visible());
    EXPECT_TRUE(marker->isEnabled());
    spot.setVisible(false);
    EXPECT_FALSE(marker->isEnabled());
    spot.setVisible(true);
    spot.setVisible(true);
    EXPECT_TRUE(marker->isEnabled());
    EXPECT_TRUE(PileCancelSpot(".stock", nullptr).entity() != nullptr) << "no model: an empty marker";
}

} // namespace
} // namespace cards
