/*
 * Checks how the state of a card or tray reaches the four custom shader values of a model, and how
 * a card with its own animator plays or ignores moves. The look tests build a two-material model,
 * change the entity through its setters and read the lanes back with customValue: x carries the
 * glow, highlight or hover, z the blank amount of a card or the fade of a tray. The movement test
 * drives two queues and the card by hand on one clock, so the card must be updated along with
 * them.
 */
#include "games/cards/visuals/CardEntity.hpp"
#include "games/cards/visuals/PilePlaceholderEntity.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "host/scene/ModelEntity.hpp"
#include "platform/animation/MetaAnimator.hpp"
#include "platform/animation/MetaRigs.hpp"
#include "platform/animation/TransformRigs.hpp"

#include <gtest/gtest.h>

namespace cards {
namespace {

// A model with a custom material (the deck's or the tray's shader) and a plain one beside it.
std::shared_ptr<host::ModelEntity> modelWithCustomMaterial(const std::string& name,
                                                           glm::vec3 size = {0.05f, 0.001f, 0.08f}) {
    host::CustomMaterial custom;
    custom.surfaceShader = "cardSurface";
    // The order of the materials matters: customValue reads slot 0, and the glow test expects the
    // plain material in slot 1.
    return host::ModelEntity::make(
        name, {host::MeshResource::generateBox(size), {custom, host::PhysicallyBasedMaterial{}}});
}

// The cast is unchecked, so the entity must really be a ModelEntity. A first material of another
// kind makes std::get throw, which fails the test.
glm::vec4 customValue(const host::Entity& entity) {
    const auto* model = static_cast<const host::ModelEntity&>(entity).model();
    return std::get<host::CustomMaterial>(model->materials.at(0)).custom.value;
}

// The glow, the highlight and the blank go to the card's custom material, lane by lane.
TEST(CardLooks, TheGlowAndTheBlankReachTheShaderLanes) {
    struct Case {
        const char* name;
        CardGlow glow;
        float blank;
        glm::vec4 lanes;
    };
    // Lanes are strength, colour (green 1, red 0), blank amount and shape (filled 1, border 0, no
    // glow 0.5). The red outline at 0.8 on a half blank card therefore gives 0.8, 0, 0.5, 0.
    const Case cases[] = {
        {"no glow, face shown", CardGlow::none(), 0.0f, {0.0f, 0.0f, 0.0f, 0.5f}},
        {"no glow, face hidden", CardGlow::none(), 1.0f, {0.0f, 0.0f, 1.0f, 0.5f}},
        {"green over the whole card",
         CardGlow::filled(CardGlowColor::green, 0.3f),
         0.0f,
         {0.3f, 1.0f, 0.0f, 1.0f}},
        {"a red outline, half blank",
         CardGlow::border(CardGlowColor::red, 0.8f),
         0.5f,
         {0.8f, 0.0f, 0.5f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardEntity card({Rank::two, Suit::clubs}, modelWithCustomMaterial("Model"));
        card.setGlow(c.glow);
        card.setBlankAmount(c.blank);
        EXPECT_EQ(customValue(*card.entity()), c.lanes);
        // Any amount above zero counts as blank, so the half blank card does too.
        EXPECT_EQ(card.isBlank(), c.blank > 0.0f);
        const auto* model = static_cast<const host::ModelEntity&>(*card.entity()).model();
        EXPECT_TRUE(std::holds_alternative<host::PhysicallyBasedMaterial>(model->materials.at(1)))
            << "other materials keep their values";
    }
}

TEST(CardLooks, AHighlightIsAnOrangeOutlineSetOnce) {
    CardEntity card({Rank::ace, Suit::hearts}, modelWithCustomMaterial("Model"));
    EXPECT_EQ(customValue(*card.entity()), glm::vec4(0.0f, 0.0f, 0.0f, 0.5f)) << "a new card shows its face";
    // Blanking the card first shows that the highlight leaves the z lane alone: only x changes,
    // from 0 to 1.
    card.setBlankAmount(1.0f);
    EXPECT_TRUE(card.setHighlighted(true));
    EXPECT_FALSE(card.setHighlighted(true)) << "the second store changes nothing";
    EXPECT_EQ(customValue(*card.entity()), glm::vec4(1.0f, 0.0f, 1.0f, 0.5f));
    // This glow replaces the highlight's look while the card is still highlighted, so the next
    // call still has a change to report.
    card.setGlow(CardGlow::filled(CardGlowColor::red, 1.0f));
    EXPECT_TRUE(card.setHighlighted(false));
    EXPECT_EQ(card.glow(), CardGlow::none()) << "taking the highlight away takes any glow away";
}

// With its own animator, steps handed to the card by two queues play one after the other; a
// held card is not moved by them, and they still end.
TEST(CardLooks, ACardsOwnAnimatorPlaysItsStepsInTurn) {
    CardEntity card({Rank::queen, Suit::spades}, host::Entity::make("Model"),
                    CardEntity::Driving::ownAnimator);
    card.place({{0, 0, 0}, lyingOrientation(Face::up, 0)});
    platform::MetaAnimator first, second;
    const CardTransform there{{0.2f, 0.0f, 0.0f}, lyingOrientation(Face::up, 0)};
    const CardTransform further{{0.2f, 0.0f, 0.3f}, lyingOrientation(Face::up, 0)};
    first.enqueue(platform::MetaRigList{card.moveTo(there, 0.5, 0.0f)});
    second.enqueue(platform::MetaRigList{card.moveTo(further, 0.5, 0.0f)});
    double time = 0.0;
    double secondEnded = -1.0;
    // 90 frames at 60 a second cover 1.5 s, enough for two moves of 0.5 s in a row with time to
    // spare.
    for (int frame = 0; frame < 90; ++frame) {
        time += 1.0 / 60.0;
        first.update(time);
        second.update(time);
        card.update(time);
        // Only the second move changes z. The first ends at about 0.52 s, so 0.45 stays clear of
        // the handover.
        if (time < 0.45) {
            EXPECT_NEAR(card.entity()->position().z, 0.0f, 1e-5f) << "the second move waits for the first";
        }
        // Keeps only the first time the second queue is seen idle; the negative start value means
        // not yet.
        if (secondEnded < 0.0 && second.isIdle()) {
            secondEnded = time;
        }
    }
    EXPECT_NEAR(card.entity()->position().x, further.position.x, 1e-4f);
    EXPECT_NEAR(card.entity()->position().z, further.position.z, 1e-4f);
    // Played side by side, both moves would end near 0.52 s; one after the other they need about 1
    // s.
    EXPECT_GT(secondEnded, 0.95);
    EXPECT_FALSE(card.isAnimating());

    card.setHeld(true);
    card.entity()->setPosition({0.5f, 0.1f, 0.5f});
    platform::MetaAnimator third;
    third.enqueue(platform::MetaRigList{card.moveTo(there, 0.2, 0.0f)});
    // Half a second of frames outlasts the 0.2 s move, so the queue has time to go idle although
    // the card stays put.
    for (int frame = 0; frame < 30; ++frame) {
        time += 1.0 / 60.0;
        third.update(time);
        card.update(time);
    }
    EXPECT_TRUE(third.isIdle()) << "the move ends";
    EXPECT_EQ(card.entity()->position(), glm::vec3(0.5f, 0.1f, 0.5f)) << "a held card stays under its holder";
}

// A tray lights up under the pointer and fades by its z lane; its box covers every model,
// centred on its origin.
TEST(CardLooks, APlaceholderLightsUpAndCoversItsModels) {
    std::vector<std::shared_ptr<host::Entity>> models;
    for (const float x : {-0.1f, 0.0f, 0.1f}) {
        auto model = modelWithCustomMaterial("part", {0.05f, 0.002f, 0.08f});
        model->setPosition({x, 0.0f, 0.02f});
        models.push_back(model);
    }
    PilePlaceholderEntity tray("trick0", models);
    EXPECT_EQ(tray.entity()->name(), "placeholder/trick0");
    for (const auto& model : models) {
        EXPECT_EQ(customValue(*model), glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
    }
    const auto* collision = tray.entity()->get<host::CollisionComponent>();
    ASSERT_NE(collision, nullptr);
    ASSERT_EQ(collision->shapes.size(), 1u);
    const host::BoundingBox box = collision->shapes.front()->bounds();
    // The outer models sit at -0.1 and 0.1 and are 0.05 wide, so together they span -0.125 to
    // 0.125, which is 0.25.
    EXPECT_NEAR(box.extents().x, 0.25f, 1e-5f);
    EXPECT_NEAR(box.extents().z, 0.08f, 1e-5f);
    EXPECT_NEAR(box.center().z, 0.0f, 1e-5f) << "centred on the origin, wherever the models lie";

    tray.setHovered(true);
    EXPECT_EQ(customValue(*models[1]), glm::vec4(1.0f, 0.0f, 1.0f, 0.0f));
    // The changed z lane would show if the repeated hover below wrote all the lanes again.
    tray.setShaderScalar(platform::ShaderLane::z, 0.4f);
    tray.setHovered(true);
    EXPECT_EQ(customValue(*models[2]), glm::vec4(1.0f, 0.0f, 0.4f, 0.0f))
        << "an unchanged hover leaves the game's value";
    // Hiding also resets the look: the hover goes back to 0 and the z lane from 0.4 to 1.
    tray.setVisible(false);
    EXPECT_FALSE(tray.entity()->isEnabled());
    EXPECT_EQ(customValue(*models[0]), glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
}

} // namespace
} // namespace cards
