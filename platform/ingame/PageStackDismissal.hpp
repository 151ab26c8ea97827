#pragma once

#include "host/ui/Component.hpp"
#include "host/ui/View.hpp"
#include "host/ui/Views.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include <functional>
#include <memory>
#include <string>
#include <utility>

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

// A game's in-game page host: the top page of `navigation`, drawn by `draw(page)` and rebuilt
// whenever the stack changes, or nothing while the stack is empty (or missing). Every page
// sends `dismissMenu` once it has gone and left the stack empty.
template <typename Game, typename Stack, typename Draw>
host::ui::View pageStackHost(std::string name, std::shared_ptr<Stack> navigation,
                             std::shared_ptr<InGameUIDependencies<Game>> dependencies, Draw draw) {
    return host::ui::Component(std::move(name), [navigation, dependencies, draw](host::ui::Context& ctx) {
        if (!navigation || !dependencies)
            return host::ui::EmptyView();
        ctx.observe(navigation);
        const auto page = navigation->current();
        if (!page)
            return host::ui::EmptyView();
        return dismissingWhenEmpty(draw(*page), navigation, dependencies);
    });
}

// A page's way out (a win page's restart or quit): the page leaves the stack at once, without
// the animation, and then `event` is sent.
template <typename Game, typename Stack>
std::function<void()> leavingPage(const std::shared_ptr<Stack>& navigation,
                                  typename InGameUIDependencies<Game>::SendEvent send,
                                  InGameUiEvent<Game> event) {
    return [weak = std::weak_ptr<Stack>(navigation), send = std::move(send), event = std::move(event)] {
        if (auto stack = weak.lock())
            stack->popWithoutAnimation();
        if (send)
            send(event);
    };
}

// The other order, for a page that tells first and leaves afterwards: `action` runs (when
// there is one), then the page leaves the stack at once.
template <typename Stack>
std::function<void()> thenLeavingPage(std::function<void()> action,
                                      const std::shared_ptr<Stack>& navigation) {
    return [action = std::move(action), weak = std::weak_ptr<Stack>(navigation)] {
        if (action)
            action();
        if (auto stack = weak.lock())
            stack->popWithoutAnimation();
    };
}

} // namespace platform
