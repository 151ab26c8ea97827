#pragma once

#include "platform/contract/GameSaveService.hpp"
#include "platform/contract/PlayerSlots.hpp"

#include <memory>

namespace platform {

// What every game instance is made with: the match's configuration and seats, the sender its
// requests leave by, the table and pages it draws through, and the save service (optional:
// without it nothing is saved). A game's `Dependencies` derive from it and add what the game
// needs of its own; being aggregates, they are still written as one flat list in this order.
template <typename Game, typename Sender, typename Table, typename Pages> struct InstanceDependencies {
    typename Game::ConfigurationType configuration;
    GamePlayerSlots<Game> playerSlots;
    Sender networkSender;
    std::shared_ptr<Table> table;
    std::shared_ptr<Pages> pages;
    std::shared_ptr<GameSaveService<Game>> gameSaveService;
};

} // namespace platform
