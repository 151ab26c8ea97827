#include "games/backgammon/rules/BackgammonLog.hpp"

#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"

#include <string>

namespace backgammon {

void logGameMessage(std::string_view message, std::source_location location) {
    platform::logGameMessage(message, platform::SessionType::backgammon, location);
}

void logGameError(std::string_view message) {
    // Never destroyed, like the game loggers: workers still finishing at exit write through it.
    static const host::Logger& logger = *new host::Logger(
        platform::makeLogger(std::string(platform::toString(platform::SessionType::backgammon))));
    logger.error(message);
}

void fatalError(std::string_view message, std::source_location location) {
    platform::fatalError(message, location);
}

} // namespace backgammon
