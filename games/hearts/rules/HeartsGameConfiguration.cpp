#include "games/hearts/rules/HeartsGameConfiguration.hpp"

#include "host/json/CaseCoding.hpp"

#include <array>
#include <string>

namespace hearts {

HeartsConfigurationAnalyticsData HeartsGameConfiguration::analyticsData() const {
    return {*this};
}

HeartsGameConfiguration
HeartsGameConfigurationUpdate::apply(const HeartsGameConfiguration& configuration) const {
    HeartsGameConfiguration changed = configuration;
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
constexpr std::array<std::string_view, 2> updateCases = {"theme", "playerSlots"};
}

void encodeCoded(host::Encoder& encoder, const HeartsGameConfigurationUpdate& update) {
    auto payload = host::encodeCaseKey(encoder, updateCases[update.value.index()]).keyed();
    if (const auto* change = std::get_if<HeartsGameConfigurationUpdate::ThemeChange>(&update.value)) {
        payload.encode("_0", change->_0);
    } else {
        payload.encode("_0", std::get<HeartsGameConfigurationUpdate::PlayerSlotsChange>(update.value)._0);
    }
}

void decodeCoded(const host::Decoder& decoder, HeartsGameConfigurationUpdate& update) {
    const std::size_t index = host::decodeCaseIndex(decoder, updateCases, "HeartsGameConfigurationUpdate");
    const auto payload = host::caseDecoder(decoder, updateCases[index]).keyed();
    if (index == 0) {
        update = HeartsGameConfigurationUpdate::theme(payload.decode<cards::CardAssetDatabase::Theme>("_0"));
    } else {
        update = HeartsGameConfigurationUpdate::playerSlots(payload.decode<std::int64_t>("_0"));
    }
}

} // namespace hearts
