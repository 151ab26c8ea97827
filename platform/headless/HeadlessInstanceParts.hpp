#pragma once

#include "platform/analytics/Analytics.hpp"
#include "platform/contract/EmberwickGameNetworkSender.hpp"
#include "platform/contract/GameSaveService.hpp"
#include "platform/contract/PlayerSlots.hpp"

#include <functional>
#include <memory>

namespace platform {

class AchievementManager;
template <typename Game> class GameButtonController;
template <typename Game> class LeaderboardLedger;

// What a game's headless traits need to build one game instance: the seat table, the sender,
// the silent (or a test's own) table and pages, the save service and the analytics report.
template <typename Traits> struct HeadlessInstanceParts {
    using Game = typename Traits::Game;

    typename Game::ConfigurationType configuration = Game::defaultConfiguration();
    std::shared_ptr<PlayerSlots<Game>> slots;
    std::shared_ptr<EmberwickGameNetworkSender<Game>> sender;
    std::shared_ptr<typename Traits::TableView> table;
    std::shared_ptr<typename Traits::PagesView> pages;
    std::shared_ptr<GameSaveService<Game>> saves;
    // Optional: the analytics report of a finished match.
    std::function<void(Analytics::Result)> trackMatchEnd;
    // Optional: where the game reports achievements.
    std::shared_ptr<AchievementManager> achievements;
    // Optional, for the games that have them: the in-game bar's buttons and the leaderboard.
    std::shared_ptr<GameButtonController<Game>> buttons;
    std::shared_ptr<LeaderboardLedger<Game>> leaderboard;

    // The game's `Dependencies` (see platform/contract/InstanceDependencies.hpp) with the parts
    // every instance is made with, its own sender made around `sender`; what the game adds to
    // them is left empty for its traits to fill.
    template <typename Dependencies> Dependencies instanceDependencies() const {
        Dependencies dependencies{};
        dependencies.configuration = configuration;
        dependencies.playerSlots = GamePlayerSlots<Game>{slots};
        dependencies.networkSender = decltype(dependencies.networkSender){sender};
        dependencies.table = table;
        dependencies.pages = pages;
        dependencies.gameSaveService = saves;
        return dependencies;
    }
};

} // namespace platform
