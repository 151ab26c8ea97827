#pragma once

#include <string_view>

namespace chesswright {

// The engine's few diagnostics ("There are no possible moves!" and the like): a line on the
// standard output.
void engineDiagnostic(std::string_view message);
// Other notes of the engine, written at debug level to the engine's own log category.
void engineLog(std::string_view message);
// A broken rule of the engine's own data met in a position from outside (a saved game, a peer):
// written at error level, and the caller goes on safely.
void engineError(std::string_view message);

} // namespace chesswright
