#pragma once

#include <source_location>
#include <string_view>

namespace platform {

// The guruMeditation fault entry "<file>(<line>):<function>: <message>\n" with `function`
// written in place of the calling C++ function: for entries that name the operation in the
// words the rest of the log uses ("postFixFailure(assetName:error:)"). Defined in Logging.cpp.
void logFault(std::string_view message, std::string_view function,
              std::source_location location = std::source_location::current());

} // namespace platform
