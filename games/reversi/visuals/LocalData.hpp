#pragma once

#include "games/reversi/rules/BoardModel.hpp"

#include "host/scene/Entity.hpp"
#include "platform/contract/QFString.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace reversi {

// The entities that show one match, held by the board presentation. The three arrays are
// filled in tile-index order, so entry t of each belongs to square t.
struct LocalData {
    // The hint box's text: `override`, when present, is shown instead of `message`.
    struct HintboxState {
        platform::QFString message = platform::QFString::empty();
        std::optional<platform::QFString> override;
        const platform::QFString& shown() const { return override ? *override : message; }
    };

    std::shared_ptr<host::Entity> lastPlacedDiskIndicator;
    HintboxState hintBox;
    // Entry 0 black's count, entry 1 white's.
    int playerScores[2] = {0, 0};
    std::vector<std::shared_ptr<host::Entity>> boardDiskEntities;
    // The pressable tiles of the local player, and their twins showing the opponent's moves.
    std::vector<std::shared_ptr<host::Entity>> inputListeners;
    std::vector<std::shared_ptr<host::Entity>> opponentListeners;
};

} // namespace reversi
