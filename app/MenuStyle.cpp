/*
 * Builds the pieces of the shell's cards as plain functions that return views: text and buttons
 * come from the shared menu look, and only the wood panel is composed here.
 */
#include "app/MenuStyle.hpp"

#include "uicomponents/menus/MenuLook.hpp"

#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"

namespace app {

using namespace host::ui;

View menuButton(const std::string& title, MenuButtonRole role, std::function<void()> action,
                const std::string& identifier) {
    return ui::menulook::MenuButton(
        title,
        [action] {
            // Calling an empty std::function would throw, so a button made without an action
            // simply does nothing when pressed.
            if (action)
                action();
        },
        role, identifier);
}

View menuCard(View content, double maxWidth) {
    // The modifiers wrap from the inside out: the first padding lies on the wood and counts
    // towards maxWidth, the last one lies outside the panel and its shadow.
    return content.padding()
        .frame(maximumWidthFrame(maxWidth))
        .background(RoundedRectangle(20, true).fill(LinearGradientStyle{{{host::Rgba::hex(0x715A4D), 0},
                                                                         {host::Rgba::hex(0x48392F), 0.4},
                                                                         {host::Rgba::hex(0x41342D), 0.6},
                                                                         {host::Rgba::hex(0x251E19), 1}},
                                                                        UnitPoint::top(),
                                                                        UnitPoint::bottom()}))
        .shadow(host::Rgba::black(0.5f), 12, 0, 6)
        .padding();
}

View menuTitle(const std::string& text) {
    // A long title shrinks to as little as half its size to stay on its one line.
    return ui::menulook::Heading(text).lineLimit(1).minimumScaleFactor(0.5);
}

View menuBody(const std::string& text) {
    return ui::menulook::BodyText(text);
}

} // namespace app
