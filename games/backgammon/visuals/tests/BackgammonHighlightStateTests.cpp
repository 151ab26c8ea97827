#include "games/backgammon/visuals/BackgammonHighlightTint.hpp"

#include "host/scene/Entity.hpp"
#include "host/scene/ModelEntity.hpp"
#include "platform/entities/ScalerComponent.hpp"

#include <gtest/gtest.h>

namespace backgammon {
namespace {

using Piece = BackgammonPieceHighlightState;

// A piece's highlight shows its next state only when it differs from the one shown (a threat
// counts): the tint it asks for and whether the piece goes big. Undefined is recorded and changes
// neither.
TEST(BackgammonHighlightState, APieceShowsItsNextStateOnlyWhenItChanges) {
    auto entity = host::Entity::make("piece");
    entity->set(platform::ScalerComponent(0.1, 1.0, 1.2));
    std::shared_ptr<host::Entity> model =
        host::ModelEntity::make("model", host::ModelComponent{host::MeshResource::generateBox(0.03f),
                                                              {host::PhysicallyBasedMaterial{}}});
    entity->addChild(model);
    BackgammonHighlightTint tint(model);
    BackgammonHighlight<Piece> highlight;
    const auto big = [&] {
        return entity->get<platform::ScalerComponent>()->big;
    };
    const struct {
        Piece next;
        bool threatened;
        BackgammonTint tint;
        bool big;
    } steps[] = {
        {Piece::grabbed, false, BackgammonTint::yellow, true},
        {Piece::hover, false, BackgammonTint::none, true},
        {Piece::grabbed, true, BackgammonTint::threat, false},
        {Piece::none, false, BackgammonTint::none, false},
        {Piece::grabbed, false, BackgammonTint::yellow, true},
        // Recorded as shown, nothing else changes.
        {Piece::undefined, false, BackgammonTint::yellow, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.next));
        highlight.next = step.next;
        highlight.nextIsThreatened = step.threatened;
        updateHighlight(highlight, tint, *entity);
        EXPECT_EQ(highlight.current, step.next);
        EXPECT_EQ(tint.wanted(), step.tint);
        EXPECT_EQ(big(), step.big);
    }
    // The same state again starts no new fade.
    highlight.next = Piece::none;
    updateHighlight(highlight, tint, *entity);
    tint.step(BackgammonHighlightTint::fadeSeconds);
    ASSERT_TRUE(tint.isSettled());
    updateHighlight(highlight, tint, *entity);
    EXPECT_TRUE(tint.isSettled());
}

} // namespace
} // namespace backgammon
