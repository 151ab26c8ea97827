#pragma once

#include "games/cards/CardMatchMessages.hpp"
#include "games/hearts/rules/HeartsGameStateData.hpp"
#include "host/json/Codable.hpp"
#include "host/json/UUID.hpp"

#include <cstdint>
#include <string>
#include <variant>

namespace hearts {

// Which match a device runs: a new one, a restarted one, or one in progress with its full state.
struct HeartsCreateSessionMessageData {
    using newGame = cards::NewDeal;
    using runningGame = cards::RunningMatch<HeartsGameStateData>;
    using restart = cards::Redeal;

    std::variant<newGame, runningGame, restart> value;

    // A fresh match: a random identity and a fresh seed (never the refused most negative value).
    static HeartsCreateSessionMessageData makeNewGame();
    static HeartsCreateSessionMessageData makeRestart();

    const host::UUID& matchID() const;

    friend bool operator==(const HeartsCreateSessionMessageData&,
                           const HeartsCreateSessionMessageData&) = default;
};

// The one-line text form of the creation data.
std::string description(const HeartsCreateSessionMessageData& data);

// {"newGame": {"matchID", "seed"}} and so on (see games/cards/CardMatchMessages.hpp).
HOST_CODABLE_VARIANT(HeartsCreateSessionMessageData, value, newGame, runningGame, restart)

} // namespace hearts
