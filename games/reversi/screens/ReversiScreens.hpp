#pragma once

#include "games/reversi/screens/ReversiAssets.hpp"
#include "games/reversi/screens/ReversiInGameUI.hpp"

#include "host/graphics/Rgba.hpp"
#include "host/ui/View.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/QFString.hpp"

namespace reversi {

struct Reversi;

// The view records the game type binds for its 2D screens. Their bodies are built on the 2D
// view framework by the screens of this folder.

// The game's main menu: the standard menu (play against the computer, play together) with
// reversi's icon by the title, its covers, its own line under the title and its colour. Reversi
// offers no configuration there.
struct ReversiMainMenu : ui::MainMenuPictures<ReversiAssets::menu> {
    using Game = Reversi;
    // Reversi has no configuration to show before a match.
    static constexpr bool showShortConfig = false;
    static constexpr bool showConfig = false;
    static platform::QFString subtitle() { return loc::QFString::Reversi::subtitle(); }
    static host::Rgba color() { return host::Rgba{0.113f, 0.659f, 0.627f, 1.0f}; }
};
// The in-game options menu: restart (the default), the how-to-play articles, quit.
struct ReversiInGameOptionsUI {
    using Game = Reversi;
    static constexpr const char* rulesBundle = "reversi";
};
// The configuration in the game list's short form, and the full configuration screen: both empty,
// reversi has no settings a player changes before a match.
struct ReversiShortConfigUI {
    using Game = Reversi;
    template <typename Configuration, typename Update, typename Seats, typename SetSeats>
    static host::ui::View body(const Configuration&, Update, const Seats&, SetSeats) {
        return host::ui::EmptyView();
    }
    // Whether the lobby embeds the view: never (nothing sets it).
    static inline bool isShownInLobby = false;
};
struct ReversiConfigUI {
    using Game = Reversi;
    template <typename Configuration, typename Update, typename Seats, typename SetSeats>
    static host::ui::View body(const Configuration&, Update, const Seats&, SetSeats) {
        return host::ui::EmptyView();
    }
    // Whether the lobby embeds the view: never (nothing sets it).
    static inline bool isShownInLobby = false;
};
// Reversi's half tile of the game list: the shared game box over reversi's own box picture.
host::ui::View ReversiGameBox();

} // namespace reversi
