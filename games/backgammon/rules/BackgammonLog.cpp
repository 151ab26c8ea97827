#include "games/backgammon/rules/BackgammonLog.hpp"

#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"

namespace backgammon {

void logGameMessage(std::string_view message, std::source_location location) {
    platform::logGameMessage(message, platform::SessionType::backgammon, location);
}

void fatalError(std::string_view message, std::source_location location) {
    platform::fatalError(message, location);
}

} // namespace backgammon
