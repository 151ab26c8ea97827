#pragma once

#include "games/chess/screens/ChessPawnPromotionUI.hpp"
#include "games/chess/screens/ChessWinScreen.hpp"

#include "host/ui/View.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "uicomponents/NavigationModels.hpp"

#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace chess {

struct Chess;

// One page of the match's in-game page stack.
struct ChessInGamePage {
    // The match is over.
    struct winscreen {
        ChessWinScreenResult result;
        std::vector<ChessWinScreenStatistic> statistics;
    };
    // A pawn of this device's player waits for its new piece; `send` takes the choice.
    struct pawnPromotion {
        std::function<void(ChessPawnPromotionEvent)> send;
    };
    // The lifetime statistics; the page pops itself.
    struct statistics {};
    std::variant<winscreen, pawnPromotion, statistics> value;
};

using ChessPageStack = ui::StackNavigation<ChessInGamePage>;

// The in-game page host the in-game overlay draws over the table: the top page of the match's
// page stack, or nothing. A page that leaves the screen sends `dismissMenu` when no page is
// left under it.
struct ChessIngameUI {
    using Game = Chess;
    using Path = ChessInGamePage;

    std::shared_ptr<ChessPageStack> navigation;

    host::ui::View body(std::shared_ptr<platform::InGameUIDependencies<Chess>> dependencies) const;
};

// The statistics button of the in-game bar: sends the `stats` game event.
host::ui::View ChessStatsButton(std::shared_ptr<platform::InGameUIDependencies<Chess>> dependencies);

} // namespace chess
