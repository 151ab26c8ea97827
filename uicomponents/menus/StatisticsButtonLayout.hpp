#pragma once

#include "platform/ingame/GameButtonController.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "uicomponents/menus/InGameBarButton.hpp"

#include "host/ui/View.hpp"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace ui {

// How the statistics button of a bar is drawn: the bar's own round button, or the menus' look.
enum class StatisticsButtonLook { bar, menu };

// An accessibility identifier given as a template argument: `"reversi.statisticsButton"`.
template <std::size_t N> struct ButtonIdentifier {
    char text[N];
    constexpr ButtonIdentifier(const char (&literal)[N]) { std::copy_n(literal, N, text); }
};

// The in-game bar of a game whose only button of its own is the statistics button, which stands
// after the options button: a press sends `statisticsEvent`, the game's own event, and the
// button is drawn disabled only while the controller's table holds false for
// `CustomButtonType::stats`. A game's layout derives from it:
//
//     struct ReversiButtonLayout
//         : ui::StatisticsButtonLayout<Reversi, ReversiInGameEvent::showStatistics,
//         "reversi.statisticsButton"> {};
template <class GameType, auto statisticsEvent, ButtonIdentifier identifier,
          StatisticsButtonLook look = StatisticsButtonLook::bar>
struct StatisticsButtonLayout {
    using Game = GameType;
    enum class CustomButtonType { stats };

    static constexpr const char* buttonIdentifier = identifier.text;

    static std::vector<host::ui::View>
    buttons(std::shared_ptr<platform::GameButtonController<Game>> controller,
            std::shared_ptr<platform::InGameUIDependencies<Game>> dependencies) {
        const bool disabled = controller && controller->isDisabled(CustomButtonType::stats);
        auto action = sendingGameEvent(dependencies, statisticsEvent);
        if constexpr (look == StatisticsButtonLook::menu)
            return {menuLookStatisticsBarButton(std::move(action), buttonIdentifier, disabled)};
        else
            return {statisticsBarButton(std::move(action), buttonIdentifier, disabled)};
    }
};

} // namespace ui
