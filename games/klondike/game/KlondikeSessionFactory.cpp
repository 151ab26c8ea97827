#include "games/klondike/game/KlondikeSessionFactory.hpp"

#include "games/cards/catalogue/Card3DAssetsSmall.hpp"
#include "games/cards/visuals/CardAudioGroups.hpp"
#include "games/cards/visuals/CardTableAsks.hpp"
#include "games/klondike/game/KlondikeOverlayPages.hpp"
#include "games/klondike/visuals/KlondikeTablePresentation.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"

#include "platform/analytics/MatchEndTracker.hpp"
#include "platform/foundation/StopWatch.hpp"
#include "platform/assets/QFAudioGroupAsset.hpp"
#include "runner/SessionAssetRequest.hpp"
#include "runner/SessionTableServices.hpp"

namespace runner {
namespace {

namespace Catalogue = cards::Card3DAssetsSmall;

// Without an in-game interface (a runner made for tests), the result is shown on the table's
// score plate and the statistics page shows nothing.
class TablePages final : public klondike::KlondikePages {
public:
    explicit TablePages(std::weak_ptr<klondike::KlondikeTablePresentation> table)
        : table_(std::move(table)) {}
    void showWin(const klondike::KlondikeStatistics& statistics,
                 std::optional<std::int64_t> points) override {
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

// Loads the deck theme's 52 cards, the marked places and the drop spots; a file that cannot
// be loaded throws.
template <>
host::Task<klondike::KlondikeAssetManifest> GameDefinedSessionFactory<klondike::Klondike>::loadAssetManifest(
    std::shared_ptr<SessionAssetLoader> loader, const klondike::KlondikeGameConfiguration& configuration) {
    // The load is timed from here to its end and the timing written to the performance log.
    platform::StopWatch watch;
    klondike::KlondikeAssetManifest manifest;
    SessionAssetRequest request;
    cards::askDeckAndDropSpots(
        configuration.theme, manifest,
        [&](platform::QFModel& field, const auto& model) { request.modelFlattened(field, model); });
    request.modelFlattened(manifest.stockPilePlaceholder,
                           Catalogue::cardUIUICardPlacementNormalPlainModelModel());
    request.modelFlattened(manifest.foundationPileIdleClubs,
                           Catalogue::cardUIUICardPlacementNormalClubModelModel());
    request.modelFlattened(manifest.foundationPileIdleHearts,
                           Catalogue::cardUIUICardPlacementNormalHeartModelModel());
    request.modelFlattened(manifest.foundationPileIdleDiamonds,
                           Catalogue::cardUIUICardPlacementNormalDiamondModelModel());
    request.modelFlattened(manifest.foundationPileIdleSpades,
                           Catalogue::cardUIUICardPlacementNormalSpadeModelModel());
    // Lifting, laying down and turning a card, riffling many cards, pointing at a drop spot, the
    // shuffle of a deal and the click of a selection.
    namespace Sounds = cards::CardAudioGroups;
    request.audioGroup(manifest.pickupSound, Sounds::grab());
    request.audioGroup(manifest.placeSound, Sounds::place());
    request.audioGroup(manifest.flipSound, Sounds::flip());
    request.audioGroup(manifest.shuffleStartSound, Sounds::shuffleStart());
    request.audioGroup(manifest.shuffleStopSound, Sounds::shuffleStop());
    request.audioGroup(manifest.hoverSound, Sounds::hover());
    request.audioGroup(manifest.dealSound, Sounds::shuffleStartGame());
    request.audioGroup(manifest.selectSound, platform::QFAudioGroupAsset::uiClick());
    co_await request.load(*loader);
    manifest.configuration = configuration;
    watch.checkpoint("done");
    watch.report();
    co_return manifest;
}

// Lays the table out on the game root, offers it to the input coordinator and starts the
// match of the creation data.
template <>
host::Task<std::shared_ptr<klondike::KlondikeGameInstance>>
GameDefinedSessionFactory<klondike::Klondike>::makeGameInstance(
    GameInstanceServices<klondike::Klondike> services) {
    auto instanceSlot = std::make_shared<std::weak_ptr<klondike::KlondikeGameInstance>>();
    klondike::KlondikeTableServices tableServices;
    handOverSessionParts(tableServices, services);
    if (services.inGameUI) {
        tableServices.widgets = platform::InGameWidgets::of(*services.inGameUI);
    }
    tableServices.undo = [instanceSlot] {
        if (auto instance = instanceSlot->lock()) {
            instance->handleInGameUIEvent(klondike::KlondikeInGameEvent::undo);
        }
    };
    auto table = klondike::KlondikeTablePresentation::make(
        *services.assets, services.gameRoot, services.configuration.gameMode, std::move(tableServices));
    auto personalBest = std::make_shared<klondike::KlondikePersonalBestStore>(
        platform::GamePersistance::cloudKeyValueStore());
    std::shared_ptr<klondike::KlondikePages> pages;
    if (services.inGameUI) {
        pages = std::make_shared<klondike::KlondikeOverlayPages>(services.inGameUI, services.configuration);
    } else {
        pages = std::make_shared<TablePages>(table);
    }
    auto instance = klondike::KlondikeGameInstance::create(
        {services.configuration, klondike::KlondikeNetworkSender<klondike::Klondike>{services.networkSender},
         table, pages, services.saveService, services.buttonController, personalBest,
         platform::matchEndTracker(services.analytics), services.playerSlots.playerSlots,
         services.achievementManager, services.leaderboardLedger},
        services.creationData);
    *instanceSlot = instance;
    co_return instance;
}

} // namespace runner
