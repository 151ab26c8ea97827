#include "games/hearts/game/HeartsSessionFactory.hpp"

#include "games/cards/catalogue/Card3DAssetsSmall.hpp"
#include "games/cards/visuals/CardAudioGroups.hpp"
#include "games/cards/visuals/CardModels.hpp"
#include "games/hearts/assets/HeartsAudioGroups.hpp"
#include "games/hearts/assets/catalogue/Hearts3DAssetsSmall.hpp"
#include "games/hearts/game/HeartsOverlayPages.hpp"
#include "games/hearts/visuals/HeartsTablePresentation.hpp"
#include "platform/analytics/MatchEndTracker.hpp"

namespace runner {
namespace {

namespace Catalogue = cards::Card3DAssetsSmall;

// The end of a match is shown twice: the table stars the winners' labels and, when the session
// has an in-game interface, the win page opens over it; the statistics page needs that interface.
class TableAndOverlayPages final : public hearts::HeartsPages {
public:
    TableAndOverlayPages(std::weak_ptr<hearts::HeartsTablePresentation> table,
                         std::shared_ptr<hearts::HeartsOverlayPages> overlay)
        : table_(std::move(table)), overlay_(std::move(overlay)) {}
    void showWin(const std::vector<platform::PlayerSlotOccupant>& seats, const hearts::ScoreLedgerRoundup& roundup) override {
        if (auto table = table_.lock()) {
            table->showResult(roundup);
        }
        if (overlay_) {
            overlay_->showWin(seats, roundup);
        }
    }
    void showStatistics() override {
        if (overlay_) {
            overlay_->showStatistics();
        }
    }
    void close() override {
        if (overlay_) {
            overlay_->close();
        }
    }

private:
    std::weak_ptr<hearts::HeartsTablePresentation> table_;
    std::shared_ptr<hearts::HeartsOverlayPages> overlay_;
};

} // namespace

host::Task<hearts::HeartsAssetManifest>
GameSessionFactory<hearts::Hearts>::loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader,
                                                      const hearts::HeartsGameConfiguration& configuration) {
    SessionKlumpDefinition definition;
    definition.modelsWithHierarchy = {hearts::Hearts3DAssetsSmall::heartsUIHeartBreakUIHeartBreakModelModel(),
                                      hearts::Hearts3DAssetsSmall::heartsMoonTrophyShootTheMoonModel()};
    definition.modelsFlattened = cards::deckModelAssets(configuration.theme);
    const std::size_t deckSize = definition.modelsFlattened.size();
    definition.modelsFlattened.push_back(Catalogue::cardUICardYellowIdleUICardDropHintModel());
    definition.modelsFlattened.push_back(Catalogue::cardUICardBlueIdleUICardDropHintModel());
    definition.modelsFlattened.push_back(Catalogue::cardUICardBlueHoverUICardDropHintHoverModel());
    definition.modelsFlattened.push_back(Catalogue::cardUIUICardPlacementNormalPlainModelModel());
    namespace Sounds = cards::CardAudioGroups;
    namespace Effects = hearts::HeartsAudioGroups;
    definition.audioGroups = {Sounds::grab(),
                              Sounds::place(),
                              Sounds::shuffleTwoStop(),
                              Sounds::collect(),
                              Sounds::scoreAfterCollect(),
                              Sounds::shuffleStartGame(),
                              Sounds::hover(),
                              Sounds::flip(),
                              Effects::heartBreak(),
                              Effects::shootTheMoonAppear(),
                              Effects::shootTheMoonDisappear(),
                              Sounds::trayAppear(),
                              Sounds::trayDisappear(),
                              platform::QFAudioGroupAsset::uiClick(),
                              Sounds::shuffleTwoStart()};
    SessionKlump klump = co_await loader->loadAssetKlump(definition);

    hearts::HeartsAssetManifest manifest;
    manifest.cards =
        cards::deckModels([&](std::size_t n) { return klump.modelFlattened(definition.modelsFlattened[n]); });
    manifest.cancelSpot = klump.modelFlattened(definition.modelsFlattened[deckSize]);
    manifest.dropSpot = klump.modelFlattened(definition.modelsFlattened[deckSize + 1]);
    manifest.hoverDropSpot = klump.modelFlattened(definition.modelsFlattened[deckSize + 2]);
    manifest.cardTray = klump.modelFlattened(definition.modelsFlattened[deckSize + 3]);
    manifest.grabSound = klump.audioGroup(definition.audioGroups[0]);
    manifest.placeSound = klump.audioGroup(definition.audioGroups[1]);
    manifest.tradeSound = klump.audioGroup(definition.audioGroups[2]);
    manifest.collectSound = klump.audioGroup(definition.audioGroups[3]);
    manifest.scoreSound = klump.audioGroup(definition.audioGroups[4]);
    manifest.dealSound = klump.audioGroup(definition.audioGroups[5]);
    manifest.hoverSound = klump.audioGroup(definition.audioGroups[6]);
    manifest.flipSound = klump.audioGroup(definition.audioGroups[7]);
    manifest.heartBreakSound = klump.audioGroup(definition.audioGroups[8]);
    manifest.shootTheMoonAppearSound = klump.audioGroup(definition.audioGroups[9]);
    manifest.shootTheMoonDisappearSound = klump.audioGroup(definition.audioGroups[10]);
    manifest.showTraySound = klump.audioGroup(definition.audioGroups[11]);
    manifest.hideTraySound = klump.audioGroup(definition.audioGroups[12]);
    manifest.selectSound = klump.audioGroup(definition.audioGroups[13]);
    manifest.pointSound = manifest.hoverSound;
    manifest.shuffleStartSound = klump.audioGroup(definition.audioGroups[14]);
    manifest.brokenHeartsModel = klump.modelWithHierarchy(definition.modelsWithHierarchy[0]);
    manifest.shootTheMoonModel = klump.modelWithHierarchy(definition.modelsWithHierarchy[1]);
    manifest.configuration = configuration;
    co_return manifest;
}

host::Task<std::shared_ptr<hearts::HeartsGameInstance>>
GameSessionFactory<hearts::Hearts>::makeGameInstance(GameInstanceServices<hearts::Hearts> services) {
    std::vector<bool> localSeats;
    for (std::int64_t seat = 0; seat < hearts::numberOfSeats; ++seat) {
        localSeats.push_back(services.playerSlots.isLocalPlayerSlot(seat));
    }
    std::shared_ptr<const platform::InGameWidgets> widgets;
    if (services.inGameUI) {
        widgets = std::make_shared<const platform::InGameWidgets>(platform::InGameWidgets::of(*services.inGameUI));
    }
    auto table = hearts::HeartsTablePresentation::make(
        *services.assets, services.gameRoot, std::move(localSeats),
        {services.inputCoordinator, services.pointsOfInterest, widgets, services.pickupSynchronizer});
    auto instance = hearts::HeartsGameInstance::create(
        {services.configuration, services.playerSlots,
         hearts::HeartsNetworkSender<hearts::Hearts>{services.networkSender}, table,
         std::make_shared<TableAndOverlayPages>(
             table, services.inGameUI ? std::make_shared<hearts::HeartsOverlayPages>(services.inGameUI) : nullptr),
         services.saveService, platform::matchEndTracker(services.analytics), services.achievementManager},
        services.creationData);
    co_return instance;
}

} // namespace runner
