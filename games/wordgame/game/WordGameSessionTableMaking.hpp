#pragma once

// How a session's table is made, for the units that make the tables of a family of languages.

#include "games/wordgame/game/WordGameOverlayTable.hpp"
#include "games/wordgame/game/WordGameSessionTable.hpp"
#include "games/wordgame/visuals/WordGameTypewriter.hpp"

namespace wordgame {

using Parts = WordGameSessionTableParts;
template <wordgamecore::Letter L> using TableOf = std::shared_ptr<WordGameTable<L>>;

template <wordgamecore::Letter L>
TableOf<L> makeSessionTable(const Parts& parts, const wordgamecore::State<L>& state) {
    std::shared_ptr<WordGameTable<L>> typewriter = WordGameTypewriter<L>::create(
        *parts.assets, parts.root, state, parts.coordinator, parts.countdownBox);
    return std::make_shared<WordGameOverlayTable<L>>(std::move(typewriter), parts.controller, parts.notices,
                                                     state, parts.reports);
}

} // namespace wordgame
