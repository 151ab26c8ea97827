#pragma once

#include "games/cards/CardAssetDatabase.hpp"
#include "games/cards/CardMatchMessages.hpp"
#include "host/json/Codable.hpp"
#include "platform/contract/PlayerSlotsChange.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <variant>

namespace hearts {

struct HeartsConfigurationAnalyticsData;

// A Hearts match's configuration: the deck theme. Hearts always has four seats.
struct HeartsGameConfiguration {
    using AnalyticsData = HeartsConfigurationAnalyticsData;

    cards::CardAssetDatabase::Theme theme = cards::CardAssetDatabase::Theme::thickBold;

    std::int64_t numberOfPlayerSlots() const { return 4; }
    AnalyticsData analyticsData() const;

    friend bool operator==(const HeartsGameConfiguration&, const HeartsGameConfiguration&) = default;
};

// What match analytics carry: {"hearts_config_theme": "thick_bold"}.
struct HeartsConfigurationAnalyticsData {
    HeartsGameConfiguration config;
};

// A change of the configuration, as the configuration views send it.
struct HeartsGameConfigurationUpdate {
    using TypeToUpdate = HeartsGameConfiguration;

    using ThemeChange = cards::DeckThemeChange;
    // The contract's change of the seat count; Hearts keeps four seats whatever it says.
    using PlayerSlotsChange = platform::PlayerSlotsChange;

    std::variant<ThemeChange, PlayerSlotsChange> value;

    static HeartsGameConfigurationUpdate theme(cards::CardAssetDatabase::Theme theme) {
        return {ThemeChange{theme}};
    }
    static HeartsGameConfigurationUpdate playerSlots(std::int64_t count) {
        return {PlayerSlotsChange{count}};
    }

    HeartsGameConfiguration apply(const HeartsGameConfiguration& configuration) const;

    friend bool operator==(const HeartsGameConfigurationUpdate&,
                           const HeartsGameConfigurationUpdate&) = default;
};

// How a single press on a card acts: select it, or play it at once.
enum class HeartsSingleClickMode { select, autoMove };

// {"theme": <theme>}; the seat count is not stored and always reads back as 4.
void encodeCoded(host::Encoder& encoder, const HeartsGameConfiguration& configuration);
void decodeCoded(const host::Decoder& decoder, HeartsGameConfiguration& configuration);
void encodeCoded(host::Encoder& encoder, const HeartsConfigurationAnalyticsData& data);
// {"theme": {"_0": <theme>}} or {"playerSlots": {"_0": <integer>}}.
void encodeCoded(host::Encoder& encoder, const HeartsGameConfigurationUpdate& update);
void decodeCoded(const host::Decoder& decoder, HeartsGameConfigurationUpdate& update);

} // namespace hearts

// The theme, then the seat count.
template <> struct std::hash<hearts::HeartsGameConfiguration> {
    std::size_t operator()(const hearts::HeartsGameConfiguration& configuration) const noexcept {
        return static_cast<std::size_t>(configuration.theme) * 31u +
               static_cast<std::size_t>(configuration.numberOfPlayerSlots());
    }
};
