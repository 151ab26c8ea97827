/*
 * Applies configuration changes and reads and writes the configuration, its analytics form and its
 * updates. An update is applied to a copy, so the caller's configuration stays as it was until it
 * stores the result.
 */
#include "games/hearts/rules/HeartsGameConfiguration.hpp"

#include "host/json/CaseCoding.hpp"
#include "host/json/NamedCases.hpp"

#include <array>
#include <string>

namespace hearts {

HeartsConfigurationAnalyticsData HeartsGameConfiguration::analyticsData() const {
    return {*this};
}

HeartsGameConfiguration
HeartsGameConfigurationUpdate::apply(const HeartsGameConfiguration& configuration) const {
    HeartsGameConfiguration changed = configuration;
    // A PlayerSlotsChange matches nothing here and yields an equal copy, because the seat count is
    // no field of the configuration.
    if (const auto* change = std::get_if<ThemeChange>(&value)) {
        changed.theme = change->_0;
    }
    return changed;
}

void encodeCoded(host::Encoder& encoder, const HeartsGameConfiguration& configuration) {
    encoder.keyed().encode("theme", configuration.theme);
}

void decodeCoded(const host::Decoder& decoder, HeartsGameConfiguration& configuration) {
    configuration.theme = decoder.keyed().decode<cards::CardAssetDatabase::Theme>("theme");
}

void encodeCoded(host::Encoder& encoder, const HeartsConfigurationAnalyticsData& data) {
    encoder.keyed().encode("hearts_config_theme", std::string(cards::id(data.config.theme)));
}

namespace {
// The names stand in the order of the variant's alternatives, ThemeChange then PlayerSlotsChange;
// keep both lists in step.
constexpr host::NamedCases<2> updateCases{"HeartsGameConfigurationUpdate", {"theme", "playerSlots"}};
}

void encodeCoded(host::Encoder& encoder, const HeartsGameConfigurationUpdate& update) {
    updateCases.encode(encoder, update.value);
}

void decodeCoded(const host::Decoder& decoder, HeartsGameConfigurationUpdate& update) {
    updateCases.decode(decoder, update.value);
}

} // namespace hearts
