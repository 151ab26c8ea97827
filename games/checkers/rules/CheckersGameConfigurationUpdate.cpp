/*
 * Applies a single change to a configuration and defines the coded form of configurations, changes
 * and analytics data. A change is a variant, and applying it yields a new configuration while the
 * given one stays as it was. Themes and capture rules travel as integer codes inside a
 * configuration but as names in analytics. The seat count is pinned to 2 both when a change is
 * applied and when a configuration is decoded.
 */
#include "games/checkers/rules/CheckersGameConfigurationUpdate.hpp"

#include "host/json/NamedCases.hpp"

namespace checkers {

namespace {

// Listed in the order of the variant's alternatives in the update type; keep the two in step when
// adding a kind of change.
constexpr host::NamedCases<3> updateCases{"CheckersGameConfigurationUpdate",
                                          {"playerSlots", "forcedCaptures", "theme"}};
// Parallel to drawNames: a draw rule and its coded name share an index, so both arrays must be
// reordered or extended together.
constexpr std::array<CheckersSupportedDraw, 2> allDraws{CheckersSupportedDraw::fourtyMoveDraw,
                                                        CheckersSupportedDraw::threeRepeatedStatesDraw};
constexpr std::array<std::string_view, 2> drawNames{"fourtyMoveDraw", "threeRepeatedStatesDraw"};

} // namespace

HOST_CODABLE(CheckersGameConfigurationUpdate::ForcedCaptures, _0)
HOST_CODABLE(CheckersGameConfigurationUpdate::Theme, _0)

CheckersGameConfiguration
CheckersGameConfigurationUpdate::apply(const CheckersGameConfiguration& configuration) const {
    CheckersGameConfiguration next = configuration;
    // At most one of the two tests succeeds, because the variant holds one alternative. A seat
    // change matches neither: playerSlots(4) on a wood configuration returns it with wood and its
    // capture rule kept and 2 seats.
    if (const auto* rule = std::get_if<ForcedCaptures>(&value))
        next.forcedCaptures = rule->_0;
    if (const auto* look = std::get_if<Theme>(&value))
        next.theme = look->_0;
    next.playerSlotCount = 2;
    return next;
}

void encodeCoded(host::Encoder& encoder, CheckersForcedCapture value) {
    host::encodeRawIntEnum(encoder, value);
}

void decodeCoded(const host::Decoder& decoder, CheckersForcedCapture& value) {
    value = host::decodeRawIntEnum(decoder, allForcedCaptures, "CheckersForcedCapture");
}

void encodeCoded(host::Encoder& encoder, CheckersTheme value) {
    host::encodeRawIntEnum(encoder, value);
}

void decodeCoded(const host::Decoder& decoder, CheckersTheme& value) {
    value = host::decodeRawIntEnum(decoder, allCheckersThemes, "CheckersTheme");
}

void encodeCoded(host::Encoder& encoder, CheckersSupportedDraw value) {
    host::encodeCaseEnum(encoder, value, allDraws, drawNames);
}

void decodeCoded(const host::Decoder& decoder, CheckersSupportedDraw& value) {
    value = host::decodeCaseEnum(decoder, allDraws, drawNames, "CheckersSupportedDraw");
}

void encodeCoded(host::Encoder& encoder, const CheckersGameConfiguration& configuration) {
    auto container = encoder.keyed();
    container.encode("forcedCaptures", configuration.forcedCaptures);
    container.encode("supportedDraws", configuration.supportedDraws);
    container.encode("theme", configuration.theme);
}

void decodeCoded(const host::Decoder& decoder, CheckersGameConfiguration& configuration) {
    auto container = decoder.keyed();
    // The count is absent from the coded form, so it is set here in case the target object held
    // another value.
    configuration.playerSlotCount = 2;
    configuration.forcedCaptures = container.decode<CheckersForcedCapture>("forcedCaptures");
    configuration.supportedDraws = container.decode<std::set<CheckersSupportedDraw>>("supportedDraws");
    configuration.theme = container.decode<CheckersTheme>("theme");
}

// The draw rules are left out; only the theme and the capture rule are reported.
void encodeCoded(host::Encoder& encoder, const CheckersConfigurationAnalyticsData& data) {
    auto container = encoder.keyed();
    container.encode(CheckersConfigurationAnalyticsData::themeKey, caseName(data.config.theme));
    container.encode(CheckersConfigurationAnalyticsData::forcedCaptureKey,
                     caseName(data.config.forcedCaptures));
}

void encodeCoded(host::Encoder& encoder, const CheckersGameConfigurationUpdate& update) {
    updateCases.encode(encoder, update.value);
}

void decodeCoded(const host::Decoder& decoder, CheckersGameConfigurationUpdate& update) {
    updateCases.decode(decoder, update.value);
}

} // namespace checkers
