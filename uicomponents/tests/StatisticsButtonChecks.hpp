#pragma once

#include "platform/ingame/GameButtonController.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include "host/ui/UI.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui::testing {

// The bar of a game's `ui::StatisticsButtonLayout` over its InGamePageFixture: with no flag, or
// the flag on, every press of the button `Layout::buttonIdentifier` sends the game's statistics event
// (recorded by the fixture as `eventName`); once the controller switches it off a press sends
// nothing.
template <typename Layout, typename Fixture>
void expectTheStatisticsButtonFollowsTheController(
    Fixture& fixture,
    const std::shared_ptr<platform::InGameUIDependencies<typename Layout::Game>>& dependencies,
    const std::string& eventName) {
    auto controller = std::make_shared<platform::GameButtonController<typename Layout::Game>>();
    for (const std::optional<bool> enabled :
         {std::optional<bool>{}, std::optional{true}, std::optional{false}}) {
        SCOPED_TRACE(!enabled ? "no flag" : *enabled ? "switched on" : "switched off");
        fixture.events.clear();
        if (enabled)
            controller->setEnabled(Layout::CustomButtonType::stats, *enabled);
        host::ui::ViewHost view(host::ui::HStack(Layout::buttons(controller, dependencies)), {400, 200});
        fixture.settle(view);
        ASSERT_TRUE(fixture.tap(view, Layout::buttonIdentifier));
        ASSERT_TRUE(fixture.tap(view, Layout::buttonIdentifier));
        const std::vector<std::string> sent =
            enabled == false ? std::vector<std::string>{} : std::vector<std::string>{eventName, eventName};
        EXPECT_EQ(fixture.events, sent);
    }
}

} // namespace ui::testing
