#include "games/chess/assets/ChessCosmetics.hpp"
#include "games/chess/visuals/ChessPieceHighlight.hpp"

#include "platform/entities/AnimateMaterialComponent.hpp"
#include "platform/entities/AnimateMaterialSystem.hpp"
#include "platform/entities/ShaderParameters.hpp"
#include "platform/entities/ScalerComponent.hpp"
#include "platform/entities/tests/ModelFixtures.hpp"

#include "host/scene/ModelEntity.hpp"
#include "host/scene/Scene.hpp"

#include <gtest/gtest.h>

namespace chess {
namespace {

using State = ChessPieceUIComponent::HighlightState;

// A piece whose resting look carries a custom material, in a scene that runs material animations.
struct HighlightFixture {
    std::unique_ptr<host::Scene> scene;
    std::shared_ptr<host::Entity> piece = host::Entity::make("piece");
    std::shared_ptr<host::ModelEntity> look = platform::testing::modelWith(
        ChessCosmetics::staticModelEntityName, {platform::testing::customWith({})});
    ChessPieceUISystem system;

    HighlightFixture() {
        host::registerSystem<platform::AnimateMaterialSystem>();
        scene = std::make_unique<host::Scene>();
        piece->addChild(look);
        piece->set(ChessPieceUISystem::componentFor(*piece));
        scene->addAnchor(piece);
    }
    ChessPieceUIComponent& component() { return *piece->get<ChessPieceUIComponent>(); }
    glm::vec4 tint() { return platform::getShaderVector(*look); }
    void request(State state, bool threatened) {
        component().nextHighlightState = state;
        component().nextIsThreatened = threatened;
        system.update(*piece);
        scene->update(0.25);
    }
};

// Threatened wins over any request; undefined leaves the tint; a cleared threat returns to the
// piece's own request. Glows: selected white, threatened 0.6 in the first lane, else none.
TEST(ChessPieceUISystem, TheRequestedHighlightTintsTheRestingLook) {
    const glm::vec4 selected(1, 1, 1, 0), threat(0.6f, 0, 0, 0), none(0.0f);
    struct Step {
        const char* name;
        State state;
        bool threatened;
        glm::vec4 tint;
    };
    const Step steps[] = {
        {"grabbed", State::grabbed, false, selected},
        {"threatened while grabbed", State::grabbed, true, threat},
        {"threat over", State::grabbed, false, selected},
        {"undefined keeps the tint", State::undefined, false, selected},
        {"none", State::none, false, none},
        {"threatened while hovered", State::hover, true, threat},
        {"hovered", State::hover, false, none},
    };
    HighlightFixture f;
    EXPECT_EQ(f.component().defaultModelEntity, f.look);
    for (const auto& step : steps) {
        f.request(step.state, step.threatened);
        EXPECT_EQ(f.tint(), step.tint) << step.name;
        EXPECT_EQ(f.component().currentHighlightState, step.state) << step.name;
        EXPECT_EQ(f.component().currentIsThreatened, step.threatened) << step.name;
    }
}

// The tint is applied once per change: a frame without a change leaves the material alone.
TEST(ChessPieceUISystem, AHighlightIsAppliedOncePerChange) {
    HighlightFixture f;
    f.request(State::grabbed, false);
    platform::setShaderValueRecursively(*f.look, glm::vec4(0.25f));
    f.system.update(*f.piece);
    f.scene->update(0.25);
    EXPECT_EQ(f.tint(), glm::vec4(0.25f));
}

// Every change reaches the piece, whatever the model's materials: a hovered flat token (an unlit
// look, no custom value to tint) grows by its scaler, and its material stays as it was.
TEST(ChessPieceUISystem, EveryChangeReachesAPieceWithoutACustomMaterial) {
    std::unique_ptr<host::Scene> scene = std::make_unique<host::Scene>();
    auto token = platform::testing::modelWith("token", {host::UnlitMaterial{}});
    token->set(ChessPieceUISystem::componentFor(*token));
    token->set(platform::ScalerComponent{0.1, 1.0, 1.2});
    scene->addAnchor(token);
    token->get<ChessPieceUIComponent>()->nextHighlightState = State::hover;
    ChessPieceUISystem system;
    system.update(*token);
    EXPECT_EQ(token->get<ChessPieceUIComponent>()->currentHighlightState, State::hover);
    EXPECT_TRUE(token->get<platform::ScalerComponent>()->big);
    EXPECT_TRUE(std::holds_alternative<host::UnlitMaterial>(token->model()->materials.front()));
    token->get<ChessPieceUIComponent>()->nextHighlightState = State::none;
    system.update(*token);
    EXPECT_FALSE(token->get<platform::ScalerComponent>()->big);
}

// Every piece is made with its component; one without is a fault of the table, told by name.
TEST(ChessPieceUISystemDeathTest, APieceWithoutItsComponentStops) {
    auto bare = host::Entity::make("Chess Piece white 0 #9");
    ChessPieceUISystem system;
    EXPECT_DEATH(
        system.update(*bare),
        "The entity Chess Piece white 0 #9 doesn't have a required component of type ChessPieceUIComponent");
}

// A flat token seen from above shows its highlight as a halo of the highlight's colour; none hides
// it, and undefined leaves it as it is.
TEST(ChessPieceUISystem, ATokenWithAGlowShowsItsHighlightAsAHalo) {
    HighlightFixture f;
    ChessPieceUISystem::addGlow(*f.piece, 0.021f);
    auto halo = f.piece->findEntity(ChessPieceUISystem::glowEntityName);
    ASSERT_NE(halo, nullptr);
    EXPECT_FALSE(halo->isEnabled());
    const auto tint = [&halo]() -> std::optional<host::Color> {
        const auto* model = halo->get<host::ModelComponent>();
        if (!model || model->materials.empty())
            return std::nullopt;
        const auto* unlit = std::get_if<host::UnlitMaterial>(&model->materials.front());
        return unlit ? std::optional(unlit->color.tint) : std::nullopt;
    };
    struct Step {
        const char* name;
        State state;
        bool threatened;
        bool shown;
        float green;
    };
    const Step steps[] = {
        {"hovered", State::hover, false, true, 0.95f},
        {"grabbed", State::grabbed, false, true, 0.8f},
        {"threatened", State::grabbed, true, true, 0.15f},
        {"none", State::none, false, false, 0.15f},
    };
    for (const Step& step : steps) {
        f.request(step.state, step.threatened);
        EXPECT_EQ(halo->isEnabled(), step.shown) << step.name;
        if (step.shown) {
            ASSERT_TRUE(tint().has_value()) << step.name;
            EXPECT_NEAR(tint()->g, step.green, 1e-6f) << step.name;
        }
    }
}

} // namespace
} // namespace chess
