#pragma once

#include "host/gameservice/LocalGameService.hpp"
#include "platform/contract/StoreFiles.hpp"

#include <filesystem>
#include <memory>

namespace platform {

// The game service's store "<Application Support>/GameService.sqlite" (the player, achievements,
// leaderboards and scores), opened like every store (openStoreFile): a damaged file is set aside
// with a log line and a new one made; a read-only one is worked on as a copy in memory for this
// run; a file that cannot be had at all (locked past the waits, out of reach) leaves the service
// in memory for this run. Never throws for what the file holds.
std::shared_ptr<host::LocalGameService> openGameServiceStore(const StoreOpenOptions& options = {});

std::filesystem::path gameServiceStorePath();

} // namespace platform
