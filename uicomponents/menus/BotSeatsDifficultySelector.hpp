#pragma once

// The difficulty a configuration screen offers for its bot seats.

#include "host/ui/Views.hpp"
#include "platform/contract/PlayerSlotState.hpp"
#include "platform/contract/SeatDifficulty.hpp"
#include "uicomponents/menus/GameMenu.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace ui {

// The difficulty of the first bot, offered for every bot at once: the chosen one is set on each
// bot seat. Nothing where the seats may not be changed here (no `setSeats`) or no seat holds a
// bot.
template <typename Game>
std::optional<host::ui::View>
botSeatsDifficultySelector(const std::vector<platform::PlayerSlotState<Game>>& seats,
                           std::function<void(std::vector<platform::PlayerSlotState<Game>>)> setSeats) {
    using Difficulty = typename Game::AiConfigurationType;
    const auto difficulty = setSeats ? platform::firstBotDifficulty(seats) : std::nullopt;
    if (!difficulty)
        return std::nullopt;
    return DifficultySelector<Difficulty>(*difficulty, [seats, setSeats](const Difficulty& chosen) {
        setSeats(platform::withBotDifficulty(seats, chosen));
    });
}

} // namespace ui
