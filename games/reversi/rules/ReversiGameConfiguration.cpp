#include "games/reversi/rules/ReversiGameConfiguration.hpp"

namespace reversi {

namespace {

constexpr std::array<std::string_view, 2> updateCaseNames{"theme", "playerSlots"};

} // namespace

HOST_CODABLE(ReversiConfigurationUpdate::Theme, theme)
HOST_CODABLE(ReversiConfigurationUpdate::PlayerSlots, numberOfSlots)

ReversiConfigurationAnalyticsData ReversiGameConfiguration::analyticsData() const {
    return {*this};
}

void encodeCoded(host::Encoder& encoder, const ReversiGameConfiguration& configuration) {
    encoder.keyed().encode("numberOfPlayerSlots", configuration.playerSlotCount);
}

void decodeCoded(const host::Decoder& decoder, ReversiGameConfiguration& configuration) {
    configuration.playerSlotCount = decoder.keyed().decode<std::int64_t>("numberOfPlayerSlots");
}

void encodeCoded(host::Encoder& encoder, const ReversiConfigurationAnalyticsData&) {
    // The configuration has no theme; the constant keeps the analytics schema stable.
    encoder.keyed().encode(ReversiConfigurationAnalyticsData::themeKey, "default");
}

void encodeCoded(host::Encoder& encoder, const ReversiConfigurationUpdate& update) {
    host::encodeTaggedVariant(encoder, update.value, updateCaseNames);
}

void decodeCoded(const host::Decoder& decoder, ReversiConfigurationUpdate& update) {
    update.value = host::decodeTaggedVariant<decltype(update.value)>(decoder, updateCaseNames,
                                                                     "ReversiConfigurationUpdate");
}

} // namespace reversi
