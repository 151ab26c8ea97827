#pragma once

#include "games/chess/rules/ChessGameConfiguration.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/PlayerSlotState.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace chess {

struct Chess;

using ChessSeats = std::vector<platform::PlayerSlotState<Chess>>;

// The configuration in the game list's short form: chess has nothing to show there, so the menu
// offers none (the type has no body).
struct ChessShortConfigUI {
    using Game = Chess;
};

// The full configuration: "Game settings", the bots' difficulty (whenever the seats may be changed; a
// choice hands the host new seats), "Theme" and the four skins' previews in ascending id (a
// choice sends one theme update). The view shows the configuration it was built with until the
// host builds it again.
struct ChessConfigUI {
    using Game = Chess;
    static host::ui::View body(const ChessGameConfiguration& config,
                               std::function<void(const ChessGameConfigurationUpdate&)> update,
                               const ChessSeats& seats, std::function<void(ChessSeats)> setSeats);
};

} // namespace chess
