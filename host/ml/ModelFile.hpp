#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

// The bytes of a model resource file (a network's weights, an evaluator's table), read whole.
// Nothing, and the reason in `error`, when it cannot be read. Pure code that rates positions
// with a model gets the bytes from its caller and never opens files itself.
std::optional<std::vector<std::uint8_t>> readModelFile(const std::string& path, std::string* error = nullptr);

} // namespace host
