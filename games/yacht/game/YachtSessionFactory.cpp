#include "games/yacht/game/YachtSessionFactory.hpp"

#include "games/yacht/assets/catalogue/Yacht3DAssetsSmall.hpp"
#include "games/yacht/game/YachtDiceLooks.hpp"

#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"

#include "platform/foundation/Logging.hpp"

namespace runner {
namespace {

namespace Catalogue = yacht::Yacht3DAssetsSmall;
namespace UI = assets3d::UI3DAssetsSmall;

// Until the 2D pages exist, the hint and the end of a match go to the log.
class LoggingPages final : public yacht::YachtPages {
public:
    void showHint(std::optional<platform::QFString> hint) override {
        if (hint) platform::logGameMessage("[YACHT] hint: " + hint->description(), platform::SessionType::yacht);
    }
    void showWin(const std::vector<platform::PlayerSlotOccupant>&,
                 const std::map<std::int64_t, yacht::YachtScoreSheet>& scores) override {
        std::string totals;
        for (const auto& [seat, sheet] : scores) totals += " seat " + std::to_string(seat) + ": " + std::to_string(yacht::sheetTotal(sheet));
        platform::logGameMessage("[YACHT] match over," + totals, platform::SessionType::yacht);
    }
};

} // namespace

host::Task<yacht::YachtAssetManifest>
GameSessionFactory<yacht::Yacht>::loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader,
                                                    const yacht::YachtGameConfiguration& configuration) {
    const yacht::YachtDiceLooks looks = yacht::YachtDiceLooks::of(configuration.theme);
    SessionKlumpDefinition definition;
    definition.modelsWithHierarchy = {
        looks.model,
        Catalogue::yachtDiceLockYachtDicePadlockModel(),
        Catalogue::yachtScorePadYachtScorePadModel(),
    };
    definition.modelsFlattened = {
        UI::uiButtonNeutralDefaultUIRoundButtonPlayModel(),
        UI::uiButtonNeutralHoveredUIRoundButtonPlayModel(),
        UI::uiButtonDisabledUIRoundButtonPlayModel(),
    };
    SessionKlump klump = co_await loader->loadAssetKlump(definition);
    yacht::YachtAssetManifest manifest;
    manifest.configuration = configuration;
    manifest.dice = klump.modelWithHierarchy(definition.modelsWithHierarchy[0]);
    manifest.diceLock = klump.modelWithHierarchy(definition.modelsWithHierarchy[1]);
    manifest.scoresheetPadModel = klump.modelWithHierarchy(definition.modelsWithHierarchy[2]);
    manifest.throwButton = klump.modelFlattened(definition.modelsFlattened[0]);
    manifest.throwButtonHovered = klump.modelFlattened(definition.modelsFlattened[1]);
    manifest.throwButtonDisabled = klump.modelFlattened(definition.modelsFlattened[2]);
    manifest.unlockedMaterial = looks.unlockedMaterial();
    manifest.lockedMaterial = looks.lockedMaterial();
    co_return manifest;
}

host::Task<std::shared_ptr<yacht::YachtGameInstance>>
GameSessionFactory<yacht::Yacht>::makeGameInstance(GameInstanceServices<yacht::Yacht> services) {
    yacht::YachtGameInstance::Dependencies deps;
    deps.configuration = services.configuration;
    deps.playerSlots = services.playerSlots;
    deps.networkSender = services.networkSender;
    deps.pages = std::make_shared<LoggingPages>();
    deps.gameSaveService = services.saveService;
    deps.achievementManager = services.achievementManager;
    auto analytics = services.analytics;
    deps.trackMatchEnd = [analytics](platform::Analytics::Result result) {
        if (analytics) analytics->trackMatchEnd(result);
    };
    deps.table.assets = services.assets;
    deps.table.rootEntity = services.gameRoot;
    deps.table.inputCoordinator = services.inputCoordinator;
    deps.table.pickupSynchronizer = services.pickupSynchronizer;
    deps.table.pointsOfInterest = services.pointsOfInterest;
    deps.table.throwButton = services.assets->throwButton.entity;
    deps.table.throwButtonHovered = services.assets->throwButtonHovered.entity;
    deps.table.throwButtonDisabled = services.assets->throwButtonDisabled.entity;
    co_return yacht::YachtGameInstance::create(std::move(deps), services.creationData);
}

} // namespace runner
