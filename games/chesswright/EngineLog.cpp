#include "games/chesswright/EngineLog.hpp"

#include "host/log/Log.hpp"

namespace chesswright {

void engineLog(std::string_view message) {
    static const host::Logger logger("com.playden.app", "chesswright");
    logger.debug(message);
}

} // namespace chesswright
