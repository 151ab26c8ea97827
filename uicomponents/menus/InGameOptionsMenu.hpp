#pragma once

#include "uicomponents/menus/OptionsView.hpp"

#include "platform/foundation/QFString.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include "host/ui/UI.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace ui {

// A page of the in-game menu: one options page, how to play, or the options list.
struct InGameOptionsMenuPath {
    enum class Kind { options, howToPlay, appMenu };
    Kind kind = Kind::appMenu;
    OptionsPath options = OptionsPath::audio; // for `options`
    bool operator==(const InGameOptionsMenuPath&) const = default;
};

// The in-game menu on a brown card navigation: how to play, the game's own buttons, the
// application menu and back to home. It owns only its page stack; everything else goes to the
// callbacks. The title bar's chevron, Escape or a swipe from the left edge go back a page; its
// cross (or Escape on the first page) dismisses the menu.
struct InGameOptionsMenuContent {
    platform::QFString title;
    host::ui::View titleImage; // the game's icon in the title bar (may be empty)
    OptionsServices services;
    std::function<host::ui::View()> buttons;   // the game's own buttons (may be empty)
    std::function<host::ui::View()> howToPlay; // the game's rules page
    std::function<void()> didPressQuit;
    std::function<void()> didPressDismiss;
    std::function<void()> didOpenHowToPlay;
};
host::ui::View InGameOptionsMenu(InGameOptionsMenuContent content);

// The round "more" button of the in-game bar; every press sends one `didPressOptions`.
host::ui::View InGameOptionsButton(std::function<void()> didPressOptions);

template <typename Game>
host::ui::View InGameOptionsButtonFor(const platform::InGameUIDependencies<Game>& dependencies) {
    auto send = dependencies.sendEvent;
    return InGameOptionsButton([send] {
        send(platform::InGameUiEvent<Game>{typename platform::InGameUiEvent<Game>::didPressOptions{}});
    });
}

// The in-game bar along the bottom of the window (90 points high): the game's own buttons on
// the left, the options button on the right. The default layout is the options button alone.
host::ui::View InGameBar(host::ui::View gameButtons, std::function<void()> didPressOptions);

} // namespace ui
