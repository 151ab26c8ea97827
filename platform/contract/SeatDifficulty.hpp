#pragma once

// The one bot difficulty a configuration screen shows and sets for all bot seats at once.

#include "platform/contract/PlayerSlotState.hpp"

#include <optional>
#include <vector>

namespace platform {

// The difficulty of the first seat that holds a bot; nothing when no seat does.
template <typename Game>
std::optional<typename Game::AiConfigurationType>
firstBotDifficulty(const std::vector<PlayerSlotState<Game>>& seats) {
    for (const auto& seat : seats) {
        if (auto difficulty = seat.aiConfiguration())
            return difficulty;
    }
    return std::nullopt;
}

// The seats with every bot playing at `difficulty`, each keeping its colour and place; people
// and empty seats stay as they are.
template <typename Game>
std::vector<PlayerSlotState<Game>> withBotDifficulty(const std::vector<PlayerSlotState<Game>>& seats,
                                                     const typename Game::AiConfigurationType& difficulty) {
    std::vector<PlayerSlotState<Game>> result;
    result.reserve(seats.size());
    for (const auto& seat : seats) {
        if (auto color = seat.aiColor())
            result.push_back(PlayerSlotState<Game>::ai(difficulty, *color));
        else
            result.push_back(seat);
    }
    return result;
}

} // namespace platform
