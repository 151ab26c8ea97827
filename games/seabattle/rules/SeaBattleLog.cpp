/*
 * Sends the sea battle's entries to the platform's log under its own session type, with errors and
 * the level check going through one shared logger.
 */
#include "games/seabattle/rules/SeaBattleLog.hpp"

#include "platform/foundation/Logging.hpp"

namespace seabattle {

void logGameMessage(std::string_view message) {
    platform::logGameMessage(message, platform::SessionType::seaBattle);
}

namespace {

const host::Logger& gameLogger() {
    // Built on the first call and kept, so later calls reuse the same logger.
    static const host::Logger logger =
        platform::makeLogger(std::string(platform::toString(platform::SessionType::seaBattle)));
    return logger;
}

} // namespace

void logGameError(std::string_view message) {
    gameLogger().error(message);
}

bool isGameLogEnabled() {
    return gameLogger().isEnabled(host::LogLevel::debug);
}

} // namespace seabattle
