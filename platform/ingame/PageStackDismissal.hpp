#pragma once

#include "host/ui/View.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include <memory>

namespace platform {

// A page of a game's in-game page stack that sends `dismissMenu` once it has gone and no page
// is left under it.
template <typename Game, typename Stack>
host::ui::View dismissingWhenEmpty(host::ui::View page, const std::shared_ptr<Stack>& navigation,
                                   const std::shared_ptr<InGameUIDependencies<Game>>& dependencies) {
    using Event = InGameUiEvent<Game>;
    std::weak_ptr<Stack> weak = navigation;
    auto send = dependencies->sendEvent;
    return page.onDisappear([weak, send] {
        auto stack = weak.lock();
        if (stack && !stack->current())
            send(Event{typename Event::dismissMenu{}});
    });
}

} // namespace platform
