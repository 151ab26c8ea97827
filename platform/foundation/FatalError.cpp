/*
 * Logs the caller's position before std::abort(), which ends the process without unwinding or
 * running destructors.
 */
#include "platform/foundation/FatalError.hpp"

#include "platform/foundation/Logging.hpp"

#include <cstdlib>

namespace platform {

void fatalError(std::string_view message, std::source_location location) {
    logMessage(message, LogCategory::guruMeditation, location);
    std::abort();
}

} // namespace platform
