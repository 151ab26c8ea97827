#include "platform/contract/GameServiceStore.hpp"

#include "host/storage/AppPaths.hpp"
#include "platform/foundation/Logging.hpp"

namespace platform {

std::filesystem::path gameServiceStorePath() {
    return host::AppPaths::applicationSupportDirectory() / "GameService.sqlite";
}

std::shared_ptr<host::LocalGameService> openGameServiceStore(const StoreOpenOptions& options) {
    const auto logger = loggerFor(LogCategory::gamekitAchievements);
    StoreDescription store{"game service", "Unable to load the game service store: ", nullptr};
    // Every call of the service writes without an answer for a failure: it needs a store that takes writes.
    store.readOnlyInMemory = true;
    auto queue =
        openStoreFile(gameServiceStorePath(), host::LocalGameService::migrator(), options, logger, store);
    if (!queue) {
        logger.error("the game service keeps its player, achievements and scores in memory for this run");
        queue = host::DatabaseQueue::inMemory();
    }
    return std::make_shared<host::LocalGameService>(queue);
}

} // namespace platform
