#pragma once

#include "games/chess/screens/ChessPawnPromotionUI.hpp"
#include "games/chess/screens/ChessWinScreen.hpp"

#include "host/ui/View.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "uicomponents/NavigationModels.hpp"
#include "uicomponents/menus/InGamePageHost.hpp"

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

// Chess's page host on the in-game overlay: the win page, the promotion picker and the
// statistics page.
struct ChessIngameUI : ui::InGamePageHost<Chess, ChessInGamePage> {
    host::ui::View body(std::shared_ptr<Dependencies> dependencies) const;
};

} // namespace chess
