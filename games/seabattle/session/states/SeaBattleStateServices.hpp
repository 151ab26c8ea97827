#pragma once

#include "games/seabattle/session/SeaBattleNetworkSender.hpp"
#include "games/seabattle/session/SeaBattle.hpp"
#include "games/seabattle/session/SeaBattleGameDataHolder.hpp"
#include "games/seabattle/session/SeaBattlePages.hpp"
#include "games/seabattle/session/SeaBattleTable.hpp"
#include "games/seabattle/session/SeaBattleUiController.hpp"

#include "platform/analytics/Analytics.hpp"
#include "platform/animation/MetaAnimator.hpp"
#include "platform/contract/GameSaveService.hpp"

#include <functional>
#include <memory>

namespace seabattle {

// How long the states that only play something last, in seconds of the main-loop clock. The
// opening starts at the intro's first frame and runs its steps for 7.8 s after it.
inline constexpr double introSeconds = 7.8;
// The fleets go under slowly before the fight: about 3.5 s, as long as the deepest hull needs.
inline constexpr double fightIntroSeconds = 3.5;
// A snapshot's game-over time is held below this (a huge one would only ever grow).
inline constexpr double maximumGameOverSeconds = 24.0 * 3600.0;
// Seconds from the end of the fight to the win page.
inline constexpr double winPageDelaySeconds = 3.0;

// The background music of a match: the main theme (the opening, the end) and the fight's.
enum class SeaBattleMusic { main, duringMatch };

// What the game instance hands every state runner: the match's data, the table that shows it,
// the one way to ask for a change, and the match's services. The runners keep it for the
// whole match. Main loop only.
struct SeaBattleStateServices {
    std::shared_ptr<SeaBattleGameDataHolder> data;
    std::shared_ptr<SeaBattleTable> table;
    SeaBattleNetworkSender<SeaBattle> networkSender;
    // The win page over the table.
    std::shared_ptr<SeaBattleUiController> ui;
    std::shared_ptr<platform::GameSaveService<SeaBattle>> gameSaveService;
    // Optional: the analytics report of a finished match.
    std::function<void(platform::Analytics::Result)> trackMatchEnd;
    // Starts a theme (from the next frame on).
    std::function<void(SeaBattleMusic)> playMusic;
    // What the states wait for (the missile's flight); the game instance advances it.
    platform::MetaAnimator animator;

    // Saves the running match; a finished one is recorded by the game over state instead.
    void save() const {
        if (gameSaveService && data->state() != SeaBattleGameState::gameOver)
            gameSaveService->save();
    }
};

} // namespace seabattle
