/*
 * Applies updates to a match configuration, hashes it and converts it to and from its coded form.
 * Updates work on a copy and leave the configuration passed in untouched. Encoder and decoder of a
 * type share key or case names, so a change to one side needs the same change on the other.
 */
#include "games/seabattle/rules/SeaBattleConfiguration.hpp"

#include "host/json/NamedCases.hpp"

namespace seabattle {

namespace {

// The names stand in the order of the variant's alternatives, and the 3 is their number; keep all
// of these in step.
constexpr host::NamedCases<3> updateCases{"SeaBattleGameConfigurationUpdate",
                                          {"playerSlots", "aiConfiguration", "nothing"}};

// The shifted seed makes the result depend on the order in which values are mixed in. Unsigned
// overflow simply wraps.
std::size_t combine(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

} // namespace

SeaBattleConfigurationAnalyticsData SeaBattleConfiguration::analyticsData() const {
    return {*this};
}

SeaBattleConfiguration
SeaBattleGameConfigurationUpdate::apply(const SeaBattleConfiguration& configuration) const {
    SeaBattleConfiguration result = configuration;
    // The other two cases return an equal copy: playerSlots(4) applied to a two-seat configuration
    // still gives two seats.
    if (const auto* level = std::get_if<AiConfiguration>(&value))
        result.replacementAIConfiguration = level->_0;
    return result;
}

std::size_t hashValue(const SeaBattleConfiguration& configuration) {
    std::size_t seed = combine(0, static_cast<std::size_t>(configuration.playerSlotCount));
    return combine(seed, static_cast<std::size_t>(configuration.replacementAIConfiguration.level));
}

void encodeCoded(host::Encoder& encoder, const SeaBattleConfiguration& configuration) {
    auto container = encoder.keyed();
    // The key differs from the field's name, so renaming the field leaves the coded form
    // unchanged.
    container.encode("numberOfPlayerSlots", configuration.playerSlotCount);
    container.encode("replacementAIConfiguration", configuration.replacementAIConfiguration);
}

void decodeCoded(const host::Decoder& decoder, SeaBattleConfiguration& configuration) {
    auto container = decoder.keyed();
    configuration.playerSlotCount = container.decode<std::int64_t>("numberOfPlayerSlots");
    configuration.replacementAIConfiguration =
        container.decode<platform::EmberwickAIConfiguration>("replacementAIConfiguration");
}

void encodeCoded(host::Encoder& encoder, const SeaBattleConfigurationAnalyticsData& data) {
    auto container = encoder.keyed();
    // The configuration has no theme field, so this value is fixed.
    container.encode(SeaBattleConfigurationAnalyticsData::themeKey, "default");
    container.encode(SeaBattleConfigurationAnalyticsData::aiConfigurationKey,
                     data.config.replacementAIConfiguration.identifier());
}

void encodeCoded(host::Encoder& encoder, const SeaBattleGameConfigurationUpdate& update) {
    updateCases.encode(encoder, update.value);
}

void decodeCoded(const host::Decoder& decoder, SeaBattleGameConfigurationUpdate& update) {
    updateCases.decode(decoder, update.value);
}

} // namespace seabattle
