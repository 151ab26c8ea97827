#include "games/klondike/game/KlondikeSessionFactory.hpp"

#include "games/cards/catalogue/Card3DAssetsSmall.hpp"
#include "games/cards/visuals/CardAudioGroups.hpp"
#include "games/cards/visuals/CardModels.hpp"
#include "games/klondike/game/KlondikeOverlayPages.hpp"
#include "games/klondike/visuals/KlondikeTablePresentation.hpp"

#include "platform/analytics/MatchEndTracker.hpp"
#include "platform/assets/QFAudioGroupAsset.hpp"

namespace runner {
namespace {

namespace Catalogue = cards::Card3DAssetsSmall;

// Without an in-game interface (a runner made for tests), the result is shown on the table's
// score plate and the statistics page shows nothing.
class TablePages final : public klondike::KlondikePages {
public:
    explicit TablePages(std::weak_ptr<klondike::KlondikeTablePresentation> table) : table_(std::move(table)) {}
    void showWin(const klondike::KlondikeStatistics& statistics, std::optional<std::int64_t> points) override {
        if (auto table = table_.lock()) {
            table->showResult(statistics, points);
        }
    }
    void showStatistics() override {}
    void close() override {}

private:
    std::weak_ptr<klondike::KlondikeTablePresentation> table_;
};

} // namespace

host::Task<klondike::KlondikeAssetManifest>
GameSessionFactory<klondike::Klondike>::loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader,
                                                          const klondike::KlondikeGameConfiguration& configuration) {
    SessionKlumpDefinition definition;
    definition.modelsFlattened = cards::deckModelAssets(configuration.theme);
    const std::size_t deckSize = definition.modelsFlattened.size();
    for (const platform::QFModelAsset* model :
         {&Catalogue::cardUICardYellowIdleUICardDropHintModel(), &Catalogue::cardUICardBlueIdleUICardDropHintModel(),
          &Catalogue::cardUICardBlueHoverUICardDropHintHoverModel(),
          &Catalogue::cardUIUICardPlacementNormalPlainModelModel(),
          &Catalogue::cardUIUICardPlacementNormalClubModelModel(),
          &Catalogue::cardUIUICardPlacementNormalHeartModelModel(),
          &Catalogue::cardUIUICardPlacementNormalDiamondModelModel(),
          &Catalogue::cardUIUICardPlacementNormalSpadeModelModel()}) {
        definition.modelsFlattened.push_back(*model);
    }
    // Lifting, laying down and turning a card, the shuffle of a deal, pointing at a drop spot and
    // riffling many cards.
    definition.audioGroups = {cards::CardAudioGroups::grab(),         cards::CardAudioGroups::place(),
                              cards::CardAudioGroups::flip(),         cards::CardAudioGroups::shuffleStartGame(),
                              cards::CardAudioGroups::hover(),        cards::CardAudioGroups::shuffleStart(),
                              cards::CardAudioGroups::shuffleStop()};
    SessionKlump klump = co_await loader->loadAssetKlump(definition);

    klondike::KlondikeAssetManifest manifest;
    manifest.cards =
        cards::deckModels([&](std::size_t n) { return klump.modelFlattened(definition.modelsFlattened[n]); });
    auto model = [&](std::size_t n) { return klump.modelFlattened(definition.modelsFlattened[deckSize + n]); };
    manifest.cancelSpot = model(0);
    manifest.dropSpot = model(1);
    manifest.hoverDropSpot = model(2);
    manifest.stockPilePlaceholder = model(3);
    manifest.foundationPileIdleClubs = model(4);
    manifest.foundationPileIdleHearts = model(5);
    manifest.foundationPileIdleDiamonds = model(6);
    manifest.foundationPileIdleSpades = model(7);
    manifest.pickupSound = klump.audioGroup(definition.audioGroups[0]);
    manifest.placeSound = klump.audioGroup(definition.audioGroups[1]);
    manifest.flipSound = klump.audioGroup(definition.audioGroups[2]);
    manifest.dealSound = klump.audioGroup(definition.audioGroups[3]);
    manifest.hoverSound = klump.audioGroup(definition.audioGroups[4]);
    manifest.shuffleStartSound = klump.audioGroup(definition.audioGroups[5]);
    manifest.shuffleStopSound = klump.audioGroup(definition.audioGroups[6]);
    manifest.configuration = configuration;
    co_return manifest;
}

host::Task<std::shared_ptr<klondike::KlondikeGameInstance>>
GameSessionFactory<klondike::Klondike>::makeGameInstance(GameInstanceServices<klondike::Klondike> services) {
    auto instanceSlot = std::make_shared<std::weak_ptr<klondike::KlondikeGameInstance>>();
    auto table = klondike::KlondikeTablePresentation::make(
        *services.assets, services.gameRoot, services.configuration.gameMode,
        {services.inputCoordinator, services.pointsOfInterest, [instanceSlot] {
             if (auto instance = instanceSlot->lock()) {
                 instance->handleInGameUIEvent(klondike::KlondikeInGameEvent::undo);
             }
         },
         services.pickupSynchronizer});
    auto personalBest = std::make_shared<klondike::KlondikePersonalBestStore>(
        platform::GamePersistance::cloudKeyValueStore());
    std::shared_ptr<klondike::KlondikePages> pages;
    if (services.inGameUI) {
        pages = std::make_shared<klondike::KlondikeOverlayPages>(services.inGameUI, services.configuration);
    } else {
        pages = std::make_shared<TablePages>(table);
    }
    auto instance = klondike::KlondikeGameInstance::create(
        {services.configuration, klondike::KlondikeNetworkSender<klondike::Klondike>{services.networkSender}, table,
         pages, services.saveService, services.buttonController, personalBest, platform::matchEndTracker(services.analytics),
         services.playerSlots.playerSlots, services.achievementManager, services.leaderboardLedger},
        services.creationData);
    *instanceSlot = instance;
    co_return instance;
}

} // namespace runner
