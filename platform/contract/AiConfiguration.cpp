/*
 * Gives the three-level difficulty its names and coded form through parallel tables: a level's
 * position in `levels` picks its entry in the others. The bodies for the type without values end
 * the program, except decoding, which throws.
 */
#include "platform/contract/AiConfiguration.hpp"

#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/FatalError.hpp"

namespace platform {

namespace {

using Level = EmberwickAIConfiguration::Level;

// Each level's identifier (also its coded case name) and its long and short names,
// in the order of `levels`; a level outside the table reads as easy.
constexpr std::array<Level, 3> levels = {Level::easy, Level::medium, Level::hard};
// These words end up in stored data: `encodeCoded` writes them as keys and `aiOccupant` makes
// "ai_hard" from them. Renaming one cuts the link to what is already written.
constexpr std::array<std::string_view, 3> levelNames = {"easy", "medium", "hard"};
using Text = QFString (*)();
// The tables hold functions, so the text is made at each call and not at start-up.
constexpr std::array<Text, 3> names = {&loc::QFString::Game::Difficulty::Easy,
                                       &loc::QFString::Game::Difficulty::Medium,
                                       &loc::QFString::Game::Difficulty::Hard};
constexpr std::array<Text, 3> shortNames = {&loc::QFString::Game::Difficulty::EasyShort,
                                            &loc::QFString::Game::Difficulty::MediumShort,
                                            &loc::QFString::Game::Difficulty::HardShort};

std::size_t indexOf(Level level) {
    for (std::size_t n = 0; n < levels.size(); ++n) {
        if (levels[n] == level)
            return n;
    }
    return 0;
}

} // namespace

std::string EmberwickAIConfiguration::identifier() const {
    return std::string(levelNames[indexOf(level)]);
}

QFString EmberwickAIConfiguration::localizedName() const {
    return names[indexOf(level)]();
}

QFString EmberwickAIConfiguration::shortLocalizedName() const {
    return shortNames[indexOf(level)]();
}

void encodeCoded(host::Encoder& encoder, const EmberwickAIConfiguration& value) {
    host::encodeCaseEnum(encoder, value.level, levels, levelNames);
}

void decodeCoded(const host::Decoder& decoder, EmberwickAIConfiguration& value) {
    value.level = host::decodeCaseEnum(decoder, levels, levelNames, "EmberwickAIConfiguration");
}

// With the default constructor deleted there is nothing to return; [[noreturn]] on the declaration
// allows a body without a return statement.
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
    // Stored data is outside input, so this is an exception a caller can catch, not the end of the
    // program.
    decoder.throwDataCorrupted("NoAiConfiguration has no values to decode.");
}
