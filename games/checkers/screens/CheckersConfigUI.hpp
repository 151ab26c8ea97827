#pragma once

#include "games/checkers/rules/CheckersGameConfigurationUpdate.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/PlayerSlotState.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace checkers {

struct Checkers;

using CheckersSeats = std::vector<platform::PlayerSlotState<Checkers>>;

// The difficulty of the first bot seat; nothing when no seat holds a bot.
std::optional<platform::EmberwickAIConfiguration> checkersBotDifficulty(const CheckersSeats& seats);
// The seats with every bot playing at `difficulty`, each keeping its colour; people and empty
// seats are unchanged.
CheckersSeats withBotDifficulty(const CheckersSeats& seats, const platform::EmberwickAIConfiguration& difficulty);

// The configuration in the game list's short form: whether capturing is required. A choice
// only sends its update; the view shows the configuration it was built with until the host
// builds it again.
struct CheckersShortConfigUI {
    using Game = Checkers;
    static host::ui::View body(const CheckersGameConfiguration& config,
                               std::function<void(const CheckersGameConfigurationUpdate&)> update,
                               const CheckersSeats& seats, std::function<void(CheckersSeats)> setSeats);
};

// The full configuration: the bots' difficulty (only when a seat holds a bot; a choice hands
// the host new seats), whether capturing is required, and the board's theme.
struct CheckersConfigUI {
    using Game = Checkers;
    static host::ui::View body(const CheckersGameConfiguration& config,
                               std::function<void(const CheckersGameConfigurationUpdate&)> update,
                               const CheckersSeats& seats, std::function<void(CheckersSeats)> setSeats);
};

} // namespace checkers
