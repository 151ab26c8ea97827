/*
 * Places the seats in a circle, applies a single change to a match configuration, and writes
 * configurations both in coded form and as analytics data. An update holds one change, to the
 * theme or to the number of seats, and apply returns a changed copy. The coded form and the
 * analytics data use separate keys and theme names.
 */
#include "games/yacht/rules/YachtGameConfiguration.hpp"

#include "host/json/CaseCoding.hpp"
#include "host/json/NamedCases.hpp"
#include "platform/foundation/CaseTable.hpp"

#include <cmath>
#include <string_view>

namespace yacht {

YachtConfigurationAnalyticsData YachtGameConfiguration::analyticsData() const {
    return {*this};
}

YachtGameConfiguration
YachtGameConfigurationUpdate::apply(const YachtGameConfiguration& configuration) const {
    YachtGameConfiguration changed = configuration;
    if (const auto* change = std::get_if<ThemeChange>(&value)) {
        changed.theme = change->_0;
    } else {
        // Treats whatever is not a theme change as a seat change. A third kind would need its own
        // branch, since std::get throws when the variant holds something else.
        changed.seats = std::get<PlayerSlotsChange>(value)._0;
    }
    return changed;
}

std::vector<PlayerSlotConfiguration> PlayerSlotConfiguration::configurations(std::int64_t seatCount) {
    // The full turn is this constant, not the float nearest to two pi; the seats depend on it.
    constexpr float fullTurn = 6.283185f;
    std::vector<PlayerSlotConfiguration> seats;
    // Also keeps the division below from dividing by zero.
    if (seatCount < 1) {
        return seats;
    }
    const float step = fullTurn / static_cast<float>(seatCount);
    for (std::int64_t k = 0;; ++k) {
        const float angle = static_cast<float>(k) * step;
        // The seat count is tested too because step is rounded: the angle after the last seat can
        // land just under fullTurn and would add one seat too many.
        if (!(angle < fullTurn) || k >= seatCount) {
            break;
        }
        // The seats lie on a circle of radius 0.35, starting on the positive z side. With four
        // seats, seat 0 is at z 0.35, seat 1 at about x -0.35 and seat 2 at about z -0.35.
        seats.push_back({{-0.35f * std::sin(angle), 0.0f, 0.35f * std::cos(angle)}});
    }
    return seats;
}

namespace {
constexpr host::NamedCases<2> updateCases{"YachtGameConfigurationUpdate", {"theme", "playerSlots"}};

constexpr platform::CaseTable<DiceTheme, std::string_view, 4> analyticsThemeNames{
    {"classic", "wood_gold", "gold", "red"}};
} // namespace

// The seat count is written as "playerSlots", not under its field name; decodeCoded has to read
// the same keys.
void encodeCoded(host::Encoder& encoder, const YachtGameConfiguration& configuration) {
    auto container = encoder.keyed();
    container.encode("playerSlots", configuration.seats);
    container.encode("theme", configuration.theme);
}

void decodeCoded(const host::Decoder& decoder, YachtGameConfiguration& configuration) {
    auto container = decoder.keyed();
    container.decode("playerSlots", configuration.seats);
    container.decode("theme", configuration.theme);
}

void encodeCoded(host::Encoder& encoder, const YachtConfigurationAnalyticsData& data) {
    auto container = encoder.keyed();
    container.encode("yacht_config_theme", analyticsThemeNames[data.config.theme]);
    container.encode("yacht_config_number_of_player_slots", data.config.seats);
}

void encodeCoded(host::Encoder& encoder, const YachtGameConfigurationUpdate& update) {
    updateCases.encode(encoder, update.value);
}

void decodeCoded(const host::Decoder& decoder, YachtGameConfigurationUpdate& update) {
    updateCases.decode(decoder, update.value);
}

} // namespace yacht
