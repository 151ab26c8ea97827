#pragma once

#include "games/hearts/rules/HeartsGameStateData.hpp"
#include "host/json/Codable.hpp"
#include "host/json/UUID.hpp"

#include <cstdint>
#include <string>
#include <variant>

namespace hearts {

// Which match a device runs: a new one, a restarted one, or one in progress with its full state.
struct HeartsCreateSessionMessageData {
    struct newGame {
        host::UUID matchID;
        std::int64_t seed;
        friend bool operator==(const newGame&, const newGame&) = default;
    };
    struct runningGame {
        host::UUID matchID;
        HeartsGameStateData state;
        friend bool operator==(const runningGame&, const runningGame&) = default;
    };
    struct restart {
        host::UUID matchID;
        std::int64_t seed;
        friend bool operator==(const restart&, const restart&) = default;
    };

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

// {"newGame": {"matchID", "seed"}} and so on. A seed has to pass platform::isAcceptableSeed:
// the most negative 64-bit value has no magnitude and is refused as corrupted data.
void encodeCoded(host::Encoder& encoder, const HeartsCreateSessionMessageData::newGame& data);
void decodeCoded(const host::Decoder& decoder, HeartsCreateSessionMessageData::newGame& data);
void encodeCoded(host::Encoder& encoder, const HeartsCreateSessionMessageData::restart& data);
void decodeCoded(const host::Decoder& decoder, HeartsCreateSessionMessageData::restart& data);
HOST_CODABLE(HeartsCreateSessionMessageData::runningGame, matchID, state)
HOST_CODABLE_VARIANT(HeartsCreateSessionMessageData, value, newGame, runningGame, restart)

} // namespace hearts
