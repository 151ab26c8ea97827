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
