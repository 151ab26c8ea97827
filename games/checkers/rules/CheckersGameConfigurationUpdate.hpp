#pragma once

#include "games/checkers/rules/CheckersGameConfiguration.hpp"

#include "host/json/Codable.hpp"
#include "platform/contract/NamedGameMetaData.hpp"
#include "platform/contract/PlayerSlotsChange.hpp"

#include <variant>

namespace checkers {

// A change sent by the configuration screens and the lobby. The draw rules cannot be changed.
struct CheckersGameConfigurationUpdate {
    using TypeToUpdate = CheckersGameConfiguration;

    // Coded as the cases "playerSlots", "forcedCaptures" and "theme", each payload under "_0".
    using PlayerSlots = platform::PlayerSlotsChange;
    struct ForcedCaptures {
        CheckersForcedCapture _0;
        friend bool operator==(const ForcedCaptures&, const ForcedCaptures&) = default;
    };
    struct Theme {
        CheckersTheme _0;
        friend bool operator==(const Theme&, const Theme&) = default;
    };
    std::variant<PlayerSlots, ForcedCaptures, Theme> value;

    static CheckersGameConfigurationUpdate playerSlots(std::int64_t count) { return {PlayerSlots{count}}; }
    static CheckersGameConfigurationUpdate forcedCaptures(CheckersForcedCapture rule) {
        return {ForcedCaptures{rule}};
    }
    static CheckersGameConfigurationUpdate theme(CheckersTheme theme) { return {Theme{theme}}; }

    // The configuration with the change; the seat count is always set back to 2.
    CheckersGameConfiguration apply(const CheckersGameConfiguration& configuration) const;

    friend bool operator==(const CheckersGameConfigurationUpdate&,
                           const CheckersGameConfigurationUpdate&) = default;
};

// Checkers' static description.
struct CheckersGameMetaData : platform::NamedGameMetaData {
    CheckersGameMetaData() : NamedGameMetaData("Checkers", "Games.CheckersTitle", 1, {2, 2}) {}
};

// {"forcedCaptures": code, "supportedDraws": [{"name": {}}, ...], "theme": code}; the seat
// count is neither written nor read, and a stray "aiDifficulty" is ignored.
void encodeCoded(host::Encoder& encoder, const CheckersGameConfiguration& configuration);
void decodeCoded(const host::Decoder& decoder, CheckersGameConfiguration& configuration);
void encodeCoded(host::Encoder& encoder, CheckersForcedCapture value);
void decodeCoded(const host::Decoder& decoder, CheckersForcedCapture& value);
void encodeCoded(host::Encoder& encoder, CheckersTheme value);
void decodeCoded(const host::Decoder& decoder, CheckersTheme& value);
void encodeCoded(host::Encoder& encoder, CheckersSupportedDraw value);
void decodeCoded(const host::Decoder& decoder, CheckersSupportedDraw& value);
void encodeCoded(host::Encoder& encoder, const CheckersConfigurationAnalyticsData& data);
void encodeCoded(host::Encoder& encoder, const CheckersGameConfigurationUpdate& update);
void decodeCoded(const host::Decoder& decoder, CheckersGameConfigurationUpdate& update);

} // namespace checkers
