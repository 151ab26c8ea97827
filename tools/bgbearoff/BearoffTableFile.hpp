#pragma once

#include "games/backgammon/rules/BackgammonBearoffTable.hpp"
#include "host/ml/ModelFile.hpp"

#include <optional>
#include <string>

namespace tools {

// The bear-off table file the tools read and write (the game's session reads its own).
inline std::optional<backgammon::BackgammonBearoffTable> loadBearoffTable(const std::string& path,
                                                                          std::string* error = nullptr) {
    const auto bytes = host::readModelFile(path, error);
    return bytes ? backgammon::BackgammonBearoffTable::fromBytes(*bytes, error) : std::nullopt;
}

} // namespace tools
