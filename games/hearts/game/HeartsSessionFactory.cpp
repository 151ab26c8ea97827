#include "games/hearts/game/HeartsSessionFactory.hpp"

#include "games/cards/catalogue/Card3DAssetsSmall.hpp"
#include "games/cards/visuals/CardModels.hpp"
#include "games/hearts/visuals/HeartsTablePresentation.hpp"

namespace runner {
namespace {

namespace Catalogue = cards::Card3DAssetsSmall;

// Until the 2D in-game pages exist, the result is shown on the table (the totals, the winners
// starred) and the statistics page shows nothing.
class TablePages final : public hearts::HeartsPages {
public:
    explicit TablePages(std::weak_ptr<hearts::HeartsTablePresentation> table) : table_(std::move(table)) {}
    void showWin(const std::vector<platform::PlayerSlotOccupant>&, const hearts::ScoreLedgerRoundup& roundup) override {
        if (auto table = table_.lock()) {
            table->showResult(roundup);
        }
    }
    void showStatistics() override {}
    void close() override {}

private:
    std::weak_ptr<hearts::HeartsTablePresentation> table_;
};

} // namespace

host::Task<hearts::HeartsAssetManifest>
GameSessionFactory<hearts::Hearts>::loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader,
                                                      const hearts::HeartsGameConfiguration& configuration) {
    SessionKlumpDefinition definition;
    definition.modelsFlattened = cards::deckModelAssets(configuration.theme);
    const std::size_t deckSize = definition.modelsFlattened.size();
    definition.modelsFlattened.push_back(Catalogue::cardUICardYellowIdleUICardDropHintModel());
    definition.modelsFlattened.push_back(Catalogue::cardUICardBlueIdleUICardDropHintModel());
    definition.modelsFlattened.push_back(Catalogue::cardUICardBlueHoverUICardDropHintHoverModel());
    definition.modelsFlattened.push_back(Catalogue::cardUIUICardPlacementNormalPlainModelModel());
    SessionKlump klump = co_await loader->loadAssetKlump(definition);

    hearts::HeartsAssetManifest manifest;
    std::size_t next = 0;
    for (const cards::Rank rank : cards::allRanks) {
        for (const cards::Suit suit : cards::allSuits) {
            manifest.cards[rank][suit] = klump.modelFlattened(definition.modelsFlattened[next++]);
        }
    }
    manifest.cancelSpot = klump.modelFlattened(definition.modelsFlattened[deckSize]);
    manifest.dropSpot = klump.modelFlattened(definition.modelsFlattened[deckSize + 1]);
    manifest.hoverDropSpot = klump.modelFlattened(definition.modelsFlattened[deckSize + 2]);
    manifest.cardTray = klump.modelFlattened(definition.modelsFlattened[deckSize + 3]);
    manifest.configuration = configuration;
    co_return manifest;
}

host::Task<std::shared_ptr<hearts::HeartsGameInstance>>
GameSessionFactory<hearts::Hearts>::makeGameInstance(GameInstanceServices<hearts::Hearts> services) {
    std::vector<bool> localSeats;
    for (std::int64_t seat = 0; seat < hearts::numberOfSeats; ++seat) {
        localSeats.push_back(services.playerSlots.isLocalPlayerSlot(seat));
    }
    auto table = hearts::HeartsTablePresentation::make(*services.assets, services.gameRoot, std::move(localSeats),
                                                       {services.inputCoordinator, services.pointsOfInterest});
    auto instance = hearts::HeartsGameInstance::create(
        {services.configuration, services.playerSlots,
         hearts::HeartsNetworkSender<hearts::Hearts>{services.networkSender}, table,
         std::make_shared<TablePages>(table), services.saveService, nullptr},
        services.creationData);
    co_return instance;
}

} // namespace runner
