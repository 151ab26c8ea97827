#pragma once

// What the seed maker's units share: writing one seed into fuzz/corpus/<harness>/, and the seeds
// made from the games' own messages and matches (GameSeeds.cpp).

#include "games/reversi/rules/ReversiMessages.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz::seeds {

void write(const std::string& harness, const std::string& name, std::string_view bytes);
void write(const std::string& harness, const std::string& name, const std::vector<std::uint8_t>& bytes);

// A short reversi match record (six opening moves), as saves and messages carry it.
reversi::ReversiNetworkedData reversiRecord();

// Each game's create and update message, with its kind byte first.
void gameMessages();
// Matches played by always taking the first legal choice, as their action logs.
void actionLogs();

} // namespace fuzz::seeds
