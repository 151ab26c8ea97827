/*
 * Supplies the two steps by which a hearts session starts: loading the assets, then building the
 * table and the game instance on them. The first gathers all its requests, loads them in one go
 * and returns the filled manifest. The second lays out the table from the loaded assets and hands
 * it to the instance together with the network, save, analytics and achievement services. A small
 * adapter sends the end of the match both to the table and to the in-game overlay, either of which
 * may be absent.
 */
#include "games/hearts/game/HeartsSessionFactory.hpp"

#include "games/cards/catalogue/Card3DAssetsSmall.hpp"
#include "games/cards/visuals/CardAudioGroups.hpp"
#include "games/cards/visuals/CardTableAsks.hpp"
#include "games/hearts/assets/HeartsAudioGroups.hpp"
#include "games/hearts/assets/catalogue/Hearts3DAssetsSmall.hpp"
#include "games/hearts/game/HeartsOverlayPages.hpp"
#include "games/hearts/visuals/HeartsTablePresentation.hpp"
#include "platform/analytics/MatchEndTracker.hpp"
#include "platform/foundation/StopWatch.hpp"
#include "runner/SessionAssetRequest.hpp"
#include "runner/SessionTableServices.hpp"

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
    void showWin(const std::vector<platform::PlayerSlotOccupant>& seats,
                 const hearts::ScoreLedgerRoundup& roundup) override {
        // The table may be gone by the time the match ends; its labels are then skipped and the
        // win page still opens.
        if (auto table = table_.lock()) {
            table->showResult(roundup);
        }
        // Null when the session has no in-game interface, in which case the table alone shows the
        // result.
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
    // Held weakly, so these pages do not keep the table alive.
    std::weak_ptr<hearts::HeartsTablePresentation> table_;
    std::shared_ptr<hearts::HeartsOverlayPages> overlay_;
};

} // namespace

// Loads the deck theme's 52 cards, the trays and the drop hints; a file that cannot be
// loaded throws.
template <>
host::Task<hearts::HeartsAssetManifest> GameDefinedSessionFactory<hearts::Hearts>::loadAssetManifest(
    std::shared_ptr<SessionAssetLoader> loader, const hearts::HeartsGameConfiguration& configuration) {
    // The load is timed from here to its end and the timing written to the performance log.
    platform::StopWatch watch;
    // The requests below name fields of this object as the places to fill, so it has to stay where
    // it is until the load has finished.
    hearts::HeartsAssetManifest manifest;
    SessionAssetRequest request;
    // The sign and the trophy keep their hierarchy because their named parts and the clip are
    // needed later; the cards, tray and drop spots are asked for flattened.
    request.modelWithHierarchy(manifest.brokenHeartsModel,
                               hearts::Hearts3DAssetsSmall::heartsUIHeartBreakUIHeartBreakModelModel());
    request.modelWithHierarchy(manifest.shootTheMoonModel,
                               hearts::Hearts3DAssetsSmall::heartsMoonTrophyShootTheMoonModel());
    // The shared card code decides which deck and drop spot fields to ask for and calls the lambda
    // with each; the lambda merely adds them to the same request.
    cards::askDeckAndDropSpots(
        configuration.theme, manifest,
        [&](platform::QFModel& field, const auto& model) { request.modelFlattened(field, model); });
    request.modelFlattened(manifest.cardTray, Catalogue::cardUIUICardPlacementNormalPlainModelModel());
    namespace Sounds = cards::CardAudioGroups;
    namespace Effects = hearts::HeartsAudioGroups;
    request.audioGroup(manifest.grabSound, Sounds::grab());
    request.audioGroup(manifest.canDropSound, Sounds::hover());
    request.audioGroup(manifest.placeSound, Sounds::place());
    request.audioGroup(manifest.flipSound, Sounds::flip());
    request.audioGroup(manifest.shuffle2StartSound, Sounds::shuffleTwoStart());
    request.audioGroup(manifest.shuffle2StopSound, Sounds::shuffleTwoStop());
    request.audioGroup(manifest.collectSound, Sounds::collect());
    request.audioGroup(manifest.heartBreakSound, Effects::heartBreak());
    request.audioGroup(manifest.shootTheMoonAppearSound, Effects::shootTheMoonAppear());
    request.audioGroup(manifest.shootTheMoonDisappearSound, Effects::shootTheMoonDisappear());
    request.audioGroup(manifest.scoreAfterCollectSound, Sounds::scoreAfterCollect());
    request.audioGroup(manifest.dealSound, Sounds::shuffleStartGame());
    request.audioGroup(manifest.showTraySound, Sounds::trayAppear());
    request.audioGroup(manifest.hideTraySound, Sounds::trayDisappear());
    request.audioGroup(manifest.selectSound, platform::QFAudioGroupAsset::uiClick());
    // Up to here the fields have only been asked for. Anything that reads a loaded model or sound
    // must come after this line.
    co_await request.load(*loader);
    // Has to follow the load: copied earlier, the pointer would still be empty. Both fields then
    // share one group, with no second request.
    manifest.pointSound = manifest.canDropSound;
    // Kept with the assets so that the manifest also tells which configuration, and so which deck
    // theme, it was loaded for.
    manifest.configuration = configuration;
    watch.checkpoint("done");
    watch.report();
    co_return manifest;
}

// Lays the table out on the game root, offers its cards to the input coordinator and starts
// the match of the creation data.
template <>
host::Task<std::shared_ptr<hearts::HeartsGameInstance>>
GameDefinedSessionFactory<hearts::Hearts>::makeGameInstance(GameInstanceServices<hearts::Hearts> services) {
    // The position in the list is the seat number, so the seats must be added in order from 0,
    // with one entry for each, local or not.
    std::vector<bool> localSeats;
    for (std::int64_t seat = 0; seat < hearts::numberOfSeats; ++seat) {
        localSeats.push_back(services.playerSlots.isLocalPlayerSlot(seat));
    }
    hearts::HeartsTableServices tableServices;
    handOverSessionParts(tableServices, services);
    // Without an in-game interface the widgets stay unset, and the table has to do without them.
    if (services.inGameUI) {
        tableServices.widgets =
            std::make_shared<const platform::InGameWidgets>(platform::InGameWidgets::of(*services.inGameUI));
    }
    // The table comes first because both the instance and its pages are given it. The list of
    // local seats is moved away here and must not be read afterwards.
    auto table = hearts::HeartsTablePresentation::make(*services.assets, services.gameRoot,
                                                       std::move(localSeats), std::move(tableServices));
    // The instance receives the shared pointer to the table while the pages turn the same pointer
    // into a weak one. The overlay pages are made only when there is an in-game interface, which
    // is what the null checks in the adapter rely on.
    auto instance = hearts::HeartsGameInstance::create(
        {services.configuration, services.playerSlots,
         hearts::HeartsNetworkSender<hearts::Hearts>{services.networkSender}, table,
         std::make_shared<TableAndOverlayPages>(
             table,
             services.inGameUI ? std::make_shared<hearts::HeartsOverlayPages>(services.inGameUI) : nullptr),
         services.saveService, platform::matchEndTracker(services.analytics), services.achievementManager},
        services.creationData);
    // Nothing is awaited in this function; co_return alone makes it a coroutine, as its Task
    // return type requires.
    co_return instance;
}

} // namespace runner
