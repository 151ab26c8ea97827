#pragma once

// The table a session shows a puzzle on, whatever its language: the typewriter with the 2D
// interface over it.

#include "games/wordgame/assets/WordGameAssetManifest.hpp"
#include "games/wordgame/game/WordGameReports.hpp"
#include "games/wordgame/session/WordGameTable.hpp"

#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/widgets3d/QFHintBox.hpp"

#include <memory>

namespace wordgame {

class WordGameHintNotices;
class WordGameUIController;

// What a session's table is made of, the same for every language.
struct WordGameSessionTableParts {
    std::shared_ptr<const WordGameAssetManifest> assets;
    std::shared_ptr<host::Entity> root;
    std::shared_ptr<platform::AnyInputCoordinator> coordinator;
    // The hint box of the end-of-day countdown; optional (without it the countdown shows nowhere).
    std::shared_ptr<platform::AnyHintBox> countdownBox;
    // Optional: without it (a runner made for tests) the typewriter shows the puzzle alone.
    std::shared_ptr<WordGameUIController> controller;
    std::shared_ptr<WordGameHintNotices> notices;
    WordGameReports reports;
};

// The table of a puzzle in letters L. It is made in units of its own, one a family of languages
// (WordGameGermanicTables.cpp, WordGameRomanceTables.cpp): a typewriter is a large template, and
// all six beside the puzzles the session factory starts made one unit too heavy to compile.
template <wordgamecore::Letter L>
std::shared_ptr<WordGameTable<L>> makeSessionTable(const WordGameSessionTableParts& parts,
                                                   const wordgamecore::State<L>& state);

} // namespace wordgame
