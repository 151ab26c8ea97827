#include "games/chesswright/EngineLog.hpp"

#include "host/log/Log.hpp"

namespace chesswright {

namespace {

const host::Logger& engineLogger() {
    static const host::Logger logger("com.playden.app", "chesswright");
    return logger;
}

} // namespace

void engineLog(std::string_view message) {
    engineLogger().debug(message);
}

void engineError(std::string_view message) {
    engineLogger().error(message);
}

} // namespace chesswright
