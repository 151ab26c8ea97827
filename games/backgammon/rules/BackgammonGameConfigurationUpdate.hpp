#pragma once

#include "games/backgammon/rules/BackgammonGameConfiguration.hpp"

#include "host/json/Codable.hpp"
#include "platform/contract/NamedGameMetaData.hpp"
#include "platform/contract/PlayerSlotsChange.hpp"

#include <variant>

namespace backgammon {

// A change sent by the configuration screens and the lobby. Seats and theme cannot change.
struct BackgammonGameConfigurationUpdate {
    using TypeToUpdate = BackgammonGameConfiguration;

    // Coded as the cases "playerSlots", "doublingCube", "matchScore" and "theme", payload under "_0".
    using PlayerSlots = platform::PlayerSlotsChange;
    struct DoublingCube {
        BackgammonDoublingCubeUse _0 = BackgammonDoublingCubeUse::disabled;
        friend bool operator==(const DoublingCube&, const DoublingCube&) = default;
    };
    struct MatchScore {
        BackgammonMatchScore _0 = BackgammonMatchScore::one;
        friend bool operator==(const MatchScore&, const MatchScore&) = default;
    };
    struct Theme {
        BackgammonTheme _0 = BackgammonTheme::classic;
        friend bool operator==(const Theme&, const Theme&) = default;
    };
    std::variant<PlayerSlots, DoublingCube, MatchScore, Theme> value;

    static BackgammonGameConfigurationUpdate playerSlots(std::int64_t count) { return {PlayerSlots{count}}; }
    static BackgammonGameConfigurationUpdate doublingCube(BackgammonDoublingCubeUse use) {
        return {DoublingCube{use}};
    }
    static BackgammonGameConfigurationUpdate matchScore(BackgammonMatchScore score) {
        return {MatchScore{score}};
    }
    static BackgammonGameConfigurationUpdate theme(BackgammonTheme theme) { return {Theme{theme}}; }

    // The configuration with the change; seats are always 2 and the theme classic.
    BackgammonGameConfiguration apply(const BackgammonGameConfiguration& configuration) const;

    friend bool operator==(const BackgammonGameConfigurationUpdate&,
                           const BackgammonGameConfigurationUpdate&) = default;
};

// Backgammon's static description.
struct BackgammonGameMetaData : platform::NamedGameMetaData {
    BackgammonGameMetaData() : NamedGameMetaData("Backgammon", "Games.BackgammonTitle", 1, {2, 2}) {}
};

void encodeCoded(host::Encoder& encoder, const BackgammonGameConfigurationUpdate& update);
void decodeCoded(const host::Decoder& decoder, BackgammonGameConfigurationUpdate& update);

} // namespace backgammon
