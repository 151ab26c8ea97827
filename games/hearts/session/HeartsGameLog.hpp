#pragma once

#include "platform/foundation/Logging.hpp"

#include <string>
#include <string_view>

// The Hearts controller's lines in the game's log.
namespace hearts::session_log {

inline void log(const std::string& message) {
    platform::logGameMessage(message, platform::SessionType::hearts);
}

// The same under the name of the controller's step it tells of.
inline void log(const std::string& message, std::string_view function) {
    platform::logGameMessage(message, platform::SessionType::hearts, function);
}

} // namespace hearts::session_log
