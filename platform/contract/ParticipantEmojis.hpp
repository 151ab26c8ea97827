#pragma once

#include <string>
#include <vector>

namespace platform {

// The 1,295 distinct emoji a participant's emoji is chosen from (by its id). Made once on
// first use and never changed; every device holds the same table. Entry 0 is U+1F4AF.
const std::vector<std::string>& participantEmojis();

} // namespace platform
