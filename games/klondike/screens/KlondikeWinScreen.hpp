#pragma once

#include "games/klondike/rules/KlondikeGameConfiguration.hpp"
#include "games/klondike/rules/KlondikeStatistics.hpp"
#include "games/klondike/screens/KlondikeInGamePage.hpp"
#include "games/klondike/session/Klondike.hpp"

#include "host/ui/View.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include <memory>

namespace klondike {

// The end of a won match over the table, on the win badge. After a daily challenge it shows the
// score, the match's lines and the way home; after any other match the lines, a new deck of
// the same kind and the way home. The shared win jingle plays while it is shown and stops when
// it goes.
host::ui::View KlondikeWinScreen(KlondikeWinScreenData data, std::shared_ptr<KlondikePageStack> navigation,
                                 std::shared_ptr<platform::InGameUIDependencies<Klondike>> dependencies);

// What the win page shows of a won match: the score and the moves and deck flips.
KlondikeWinScreenData winScreenData(const KlondikeStatistics& statistics, std::int64_t score);

// The creation data of the in-game restarts, each under a fresh match identifier: the seed of
// the match being played again, or a new seed of the configuration's difficulty and draw mode
// (0 when it has none).
KlondikeCreateSessionMessageData sameDealAgain(const KlondikeCreateSessionMessageData& running);
KlondikeCreateSessionMessageData newDeckOfTheSameKind(const KlondikeGameConfiguration& configuration);

} // namespace klondike
