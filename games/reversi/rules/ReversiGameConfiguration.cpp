/*
 * Converts the match configuration, its analytics form and its updates to and from their coded
 * form. The seat count travels in both directions, while the analytics form is only written.
 */
#include "games/reversi/rules/ReversiGameConfiguration.hpp"

#include "host/json/NamedCases.hpp"

namespace reversi {

namespace {

// The names stand in the order of the variant's alternatives, and both directions of the update
// coding share this one table.
constexpr host::NamedCases<2> updateCases{"ReversiConfigurationUpdate", {"theme", "playerSlots"}};

} // namespace

HOST_CODABLE(ReversiConfigurationUpdate::Theme, theme)
HOST_CODABLE(ReversiConfigurationUpdate::PlayerSlots, numberOfSlots)

ReversiConfigurationAnalyticsData ReversiGameConfiguration::analyticsData() const {
    return {*this};
}

// The key must stay the same as in decodeCoded below, or a written configuration cannot be read
// back.
void encodeCoded(host::Encoder& encoder, const ReversiGameConfiguration& configuration) {
    encoder.keyed().encode("numberOfPlayerSlots", configuration.playerSlotCount);
}

void decodeCoded(const host::Decoder& decoder, ReversiGameConfiguration& configuration) {
    configuration.playerSlotCount = decoder.keyed().decode<std::int64_t>("numberOfPlayerSlots");
}

// The parameter is unnamed because the output does not depend on the configuration it carries.
void encodeCoded(host::Encoder& encoder, const ReversiConfigurationAnalyticsData&) {
    // The configuration has no theme; the constant keeps the analytics schema stable.
    encoder.keyed().encode(ReversiConfigurationAnalyticsData::themeKey, "default");
}

void encodeCoded(host::Encoder& encoder, const ReversiConfigurationUpdate& update) {
    updateCases.encode(encoder, update.value);
}

void decodeCoded(const host::Decoder& decoder, ReversiConfigurationUpdate& update) {
    updateCases.decode(decoder, update.value);
}

} // namespace reversi
