#include "platform/contract/AiConfiguration.hpp"

#include "platform/foundation/FatalError.hpp"

namespace platform {

std::string EmberwickAIConfiguration::identifier() const {
    switch (level) {
    case Level::easy:
        return "easy";
    case Level::medium:
        return "medium";
    case Level::hard:
        return "hard";
    }
    return "easy";
}

QFString EmberwickAIConfiguration::localizedName() const {
    switch (level) {
    case Level::easy:
        return QFString::localized("Game.Difficulty.Easy");
    case Level::medium:
        return QFString::localized("Game.Difficulty.Medium");
    case Level::hard:
        return QFString::localized("Game.Difficulty.Hard");
    }
    return QFString::localized("Game.Difficulty.Easy");
}

QFString EmberwickAIConfiguration::shortLocalizedName() const {
    switch (level) {
    case Level::easy:
        return QFString::localized("Game.Difficulty.EasyShort");
    case Level::medium:
        return QFString::localized("Game.Difficulty.MediumShort");
    case Level::hard:
        return QFString::localized("Game.Difficulty.HardShort");
    }
    return QFString::localized("Game.Difficulty.EasyShort");
}

namespace {
constexpr std::array<EmberwickAIConfiguration::Level, 3> levels = {EmberwickAIConfiguration::Level::easy,
                                                                   EmberwickAIConfiguration::Level::medium,
                                                                   EmberwickAIConfiguration::Level::hard};
constexpr std::array<std::string_view, 3> levelNames = {"easy", "medium", "hard"};
} // namespace

void encodeCoded(host::Encoder& encoder, const EmberwickAIConfiguration& value) {
    host::encodeCaseEnum(encoder, value.level, levels, levelNames);
}

void decodeCoded(const host::Decoder& decoder, EmberwickAIConfiguration& value) {
    value.level = host::decodeCaseEnum(decoder, levels, levelNames, "EmberwickAIConfiguration");
}

NoAiConfiguration NoAiConfiguration::defaultValue() {
    fatalError("not reachable");
}
std::string NoAiConfiguration::identifier() const {
    fatalError("not reachable");
}
QFString NoAiConfiguration::localizedName() const {
    fatalError("not reachable");
}
QFString NoAiConfiguration::shortLocalizedName() const {
    fatalError("not reachable");
}

} // namespace platform

void host::Coding<platform::NoAiConfiguration>::encode(Encoder&, const platform::NoAiConfiguration&) {
    platform::fatalError("not reachable");
}

platform::NoAiConfiguration host::Coding<platform::NoAiConfiguration>::decode(const Decoder& decoder) {
    decoder.throwDataCorrupted("NoAiConfiguration has no values to decode.");
}
