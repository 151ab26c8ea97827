#pragma once

#include "host/graphics/Rgba.hpp"
#include "host/ui/Binding.hpp"
#include "host/ui/View.hpp"
#include "platform/foundation/QFString.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// The card of a card navigation without its pages: the gradient of `color` with rounded top
// corners, the title (emblem on decorative lines over the title text), a back chevron when
// `canGoBack`, else a close cross ("menu.back", "menu.close"); pages sit 110 points below its
// top. Escape does what the visible bar button does.
host::ui::View CardNavigationChrome(const std::string& title, host::ui::View titleImage, host::Rgba color,
                                    host::ui::View pages, bool canGoBack, std::function<void()> back,
                                    std::function<void()> dismiss);

// A card as menus float it over a screen: at most 600 wide and 720 high, with the default margin.
host::ui::View cardNavigationFrame(host::ui::View card);

// The emblem over decorative lines, and the title in the title style.
host::ui::View CardNavigationTitle(const std::string& title, host::ui::View titleImage);

// The colours of the card, top to bottom: `color` times 1, 0.64, 0.58 and 0.33.
std::vector<host::Rgba> cardGradient(host::Rgba color);

// Decorates a page: full size, scrolling when taller than the card, body text in warm white,
// buttons in the card's colour.
host::ui::View cardPage(host::ui::View page, host::Rgba color);

namespace detail {
host::ui::View cardNavigationStack(std::vector<std::string> ids, std::function<void(std::size_t)> truncate,
                                   host::ui::View root, std::function<host::ui::View(std::size_t)> page);
}

// A menu shown as a card of pages: the root page (built from no element) and one page per
// element of `path`, oldest first. Changing the path slides pages in and out; the back chevron,
// Escape or a swipe from the left edge removes the last element; the root's cross calls
// `didPressDismiss`.
//     CardNavigation<MenuPage>(loc::QFString::Games::ChessTitle(), emblem, colour,
//                              StackNavigation<MenuPage>::binding(stack), buildPage, close)
template <class T>
host::ui::View CardNavigation(const platform::QFString& title, host::ui::View titleImage, host::Rgba color,
                              host::ui::Binding<std::vector<T>> path,
                              std::function<host::ui::View(const std::optional<T>&)> buildView,
                              std::function<void()> didPressDismiss) {
    const std::vector<T> pages = path.get();
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        ids.push_back(std::to_string(i));
    }
    auto truncate = [path](std::size_t size) {
        std::vector<T> now = path.get();
        if (size < now.size()) {
            now.resize(size);
            path.set(now);
        }
    };
    auto page = [pages, buildView, color](std::size_t i) {
        return cardPage(buildView(pages[i]), color);
    };
    host::ui::View stack =
        detail::cardNavigationStack(ids, truncate, cardPage(buildView(std::nullopt), color), page);
    return CardNavigationChrome(
        title.description(), std::move(titleImage), color, stack, !pages.empty(),
        [truncate, n = pages.size()] { truncate(n - 1); }, std::move(didPressDismiss));
}

} // namespace ui
