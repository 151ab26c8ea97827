#include "games/reversi/game/ReversiSessionFactory.hpp"

#include "games/reversi/assets/ReversiAssetAsks.hpp"
#include "games/reversi/assets/catalogue/Reversi3DAssetsSmall.hpp"
#include "games/reversi/game/ReversiOverlayPages.hpp"
#include "games/reversi/game/ReversiTableWidgetSet.hpp"
#include "games/reversi/visuals/ReversiBoardPresentation.hpp"
#include "games/reversi/visuals/ReversiTileInput.hpp"

#include "host/async/Spawn.hpp"
#include "runner/SessionAssetRequest.hpp"
#include "runner/SessionTableServices.hpp"

namespace runner {
namespace {

namespace Catalogue = reversi::Reversi3DAssetsSmall;

// Without an in-game interface (a runner made for tests), a player without a move passes at
// once, as the pass page's only button would.
class AutoPassPages final : public reversi::ReversiPages {
public:
    void showPass(std::function<void()> pass) override {
        host::MainLoop::current().post([pass] { pass(); });
    }
    void showWin(const std::vector<platform::PlayerSlotOccupant>&,
                 const reversi::ReversiGameStatistics&) override {}
    void showStatistics() override {}
    void close() override {}
};

} // namespace

// Loads every model and texture the table uses; a file that cannot be loaded throws.
template <>
host::Task<reversi::ReversiAssetManifest> GameDefinedSessionFactory<reversi::Reversi>::loadAssetManifest(
    std::shared_ptr<SessionAssetLoader> loader, const reversi::ReversiGameConfiguration& configuration) {
    auto manifest = co_await loadAskedAssets<reversi::ReversiAssetManifest>(
        *loader, [](auto& fields, auto& request) { reversi::askForAssets(fields, request); });
    manifest.assetLoader = loader;
    manifest.configuration = configuration;
    co_return manifest;
}

// Builds the board on the game root, hooks its tiles to the input coordinator and starts
// the match of the creation data.
template <>
host::Task<std::shared_ptr<reversi::ReversiGameInstance>>
GameDefinedSessionFactory<reversi::Reversi>::makeGameInstance(
    GameInstanceServices<reversi::Reversi> services) {
    auto [input, boardServices] = listeningShadedBoard<reversi::ReversiTileInput>(services);
    if (services.inGameUI)
        boardServices.widgets = std::make_shared<reversi::ReversiTableWidgetSet>(
            platform::InGameWidgets::of(*services.inGameUI), services.playerSlots.occupant(0),
            services.playerSlots.occupant(1));
    auto board = std::make_shared<reversi::ReversiBoardPresentation>(
        *services.assets, services.gameRoot, services.playerSlots.isLocalPlayerSlot(1), boardServices);
    input->setBoard(board);
    auto achievements = services.achievementManager;
    std::shared_ptr<reversi::ReversiPages> pages;
    if (services.inGameUI)
        pages = std::make_shared<reversi::ReversiOverlayPages>(services.inGameUI);
    else
        pages = std::make_shared<AutoPassPages>();
    auto instance = reversi::ReversiGameInstance::create(
        {services.configuration, services.playerSlots,
         reversi::ReversiNetworkSender<reversi::Reversi>{services.networkSender}, board, pages,
         services.saveService, achievements, nullptr},
        services.creationData);
    co_return instance;
}

} // namespace runner
