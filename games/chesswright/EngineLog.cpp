/*
 * Sends the engine's text either straight to standard output or to one shared logger at debug or
 * error level.
 */
#include "games/chesswright/EngineLog.hpp"

#include "host/log/Log.hpp"

#include <string>

namespace chesswright {

namespace {

const host::Logger& engineLogger() {
    static const host::Logger logger("com.playden.app", "chesswright");
    return logger;
}

} // namespace

void engineDiagnostic(std::string_view message) {
    // The view is copied because the newline has to be appended to it.
    std::string line(message);
    line += '\n';
    host::writeToStandardOutput(line);
}

void engineLog(std::string_view message) {
    engineLogger().debug(message);
}

void engineError(std::string_view message) {
    engineLogger().error(message);
}

} // namespace chesswright
