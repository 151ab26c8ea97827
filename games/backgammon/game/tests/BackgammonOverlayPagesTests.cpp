#include "games/backgammon/game/BackgammonOverlayPages.hpp"

#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

namespace backgammon {
namespace {

using Showing = platform::InGameUI<Backgammon>::Showing;

// The confirmation of a double this device's player offers: its cancel puts the overlay away at
// once (the page leaves the stack after, as the panel pops it); its confirm sends the offer.
TEST(BackgammonOverlayPages, CancellingTheDoubleConfirmationPutsTheOverlayAway) {
    host::TestMainLoop loop;
    auto inGameUI = std::make_shared<platform::InGameUI<Backgammon>>(
        platform::InGameUI<Backgammon>::AssetMode{}, nullptr, nullptr, nullptr);
    BackgammonOverlayPages pages(nullptr, inGameUI, {}, BackgammonDoublingCubeUse::enabled);
    int confirmed = 0;
    pages.confirmDouble([&confirmed] { ++confirmed; });
    ASSERT_TRUE(inGameUI->showing().is<Showing::inGameUi>());
    const auto page = pages.stack->current();
    ASSERT_TRUE(page.has_value());
    const auto* panel = std::get_if<BackgammonInGamePath::doublingPanel>(&page->value);
    ASSERT_NE(panel, nullptr);
    const auto* confirmation =
        std::get_if<BackgammonDoublingPanelPath::confirmDoublingRequest>(&panel->_0.value);
    ASSERT_NE(confirmation, nullptr);

    confirmation->cancel();
    loop.runUntilIdle();
    EXPECT_TRUE(inGameUI->showing().is<Showing::none>());
    EXPECT_FALSE(inGameUI->currentInGameUi().has_value()) << "not shown again by a later dismissal";
    EXPECT_EQ(confirmed, 0);
}

} // namespace
} // namespace backgammon
