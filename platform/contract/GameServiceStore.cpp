#include "platform/contract/GameServiceStore.hpp"

#include "host/storage/AppPaths.hpp"
#include "platform/contract/StoreFileOrMemory.hpp"
#include "platform/contract/StoreNotices.hpp"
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
    store.setAside = [] {
        noteStoreNotice(StoreNotice::gameServiceSetAside);
    };
    return std::make_shared<host::LocalGameService>(openStoreFileOrInMemory(
        gameServiceStorePath(), host::LocalGameService::migrator(), options, logger, store,
        "the game service keeps its player, achievements and scores in memory for this run"));
}

} // namespace platform
