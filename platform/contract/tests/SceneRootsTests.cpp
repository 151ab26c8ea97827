/*
 * Checks that the game and UI scene roots each report their own type name, and that a game root
 * accepts a player-slots root as its one child.
 */
#include "platform/contract/SceneRoots.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(SceneRoots, AreEntitiesOfTheirOwnKind) {
    auto game = GameRoot::make();
    auto ui = UiRoot::make();
    EXPECT_STREQ(game->typeName(), "GameRoot");
    EXPECT_STREQ(ui->typeName(), "UiRoot");
    EXPECT_TRUE(game->addChild(PlayerSlotsRoot::make()));
    EXPECT_EQ(game->children().size(), 1u);
}

} // namespace
} // namespace platform
