#include "games/seabattle/game/SeaBattleSessionFactory.hpp"

#include "games/seabattle/assets/catalogue/SeaBattle3DAssetsSmall.hpp"
#include "games/seabattle/game/SeaBattleOverlayPages.hpp"
#include "games/seabattle/game/SeaBattleTableWidgetSet.hpp"
#include "games/seabattle/visuals/SeaBattleTableInput.hpp"
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include "platform/entities/EntityAudio.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"

#include <map>

namespace runner {
namespace {

namespace Catalogue = seabattle::SeaBattle3DAssetsSmall;

// The models of the catalogue the manifest holds, in the manifest's order.
std::vector<platform::QFModelAsset> manifestModels() {
    return {
        Catalogue::seaBattlePoolSeaBattleOwnPoolSeaBattlePoolModel(),
        Catalogue::seaBattlePoolSeaBattleTargetPoolSeaBattlePoolModel(),
        Catalogue::seaBattleShipsSeaBattleShipSeaBattleCarrierModel(),
        Catalogue::seaBattleShipsSeaBattleShipSeaBattleBattleshipModel(),
        Catalogue::seaBattleShipsSeaBattleShipSeaBattleCruiserModel(),
        Catalogue::seaBattleShipsSeaBattleShipSeaBattleSubmarineModel(),
        Catalogue::seaBattleShipsSeaBattleShipSeaBattleDestroyerModel(),
        Catalogue::seaBattleShipsSeaBattleShipSunkSeaBattleCarrierModel(),
        Catalogue::seaBattleShipsSeaBattleShipSunkSeaBattleBattleshipModel(),
        Catalogue::seaBattleShipsSeaBattleShipSunkSeaBattleCruiserModel(),
        Catalogue::seaBattleShipsSeaBattleShipSunkSeaBattleSubmarineModel(),
        Catalogue::seaBattleShipsSeaBattleShipSunkSeaBattleDestroyerModel(),
        Catalogue::seaBattleMarkersSeaBattleMissSeaBattlePegModel(),
        Catalogue::seaBattleMarkersSeaBattleHitSeaBattlePegModel(),
        Catalogue::seaBattleMarkersSeaBattleHighlightSeaBattleHighlightModel(),
        Catalogue::seaBattleMarkersSeaBattleMissileSeaBattleMissileModel(),
        Catalogue::seaBattleMarkersSeaBattleSplashSeaBattleSplashModel(),
        Catalogue::seaBattleMarkersSeaBattleExplosionSeaBattleBurstModel(),
    };
}

// Which loaded group each moment of the table plays. The fight's own sounds (cannon, impact,
// splash) have no group yet and stay silent.
std::map<seabattle::SeaBattleSound, std::shared_ptr<platform::QFAudioGroup>>
soundsOf(const seabattle::SeaBattleAssetManifest& assets) {
    using Sound = seabattle::SeaBattleSound;
    return {{Sound::grabShip, assets.audioGroupGrabShip},
            {Sound::dropShipOnGrid, assets.audioGroupDropShipOnGrid},
            {Sound::dropShipOnDock, assets.audioGroupDropShipOnDock},
            {Sound::rotateShip, assets.audioGroupRotateShip},
            {Sound::shipRefused, assets.audioGroupShipRotateFail},
            {Sound::shipSunk, assets.audioGroupShipSunk}};
}

} // namespace

host::Task<seabattle::SeaBattleAssetManifest>
GameSessionFactory<seabattle::SeaBattle>::loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader,
                                                            const seabattle::SeaBattleConfiguration& configuration) {
    SessionKlumpDefinition definition;
    definition.modelsFlattened = manifestModels();
    using Audio = platform::QFAudioGroupAsset;
    definition.audioGroups = {Audio::grab(), Audio::placingPiece(), Audio::placingPieceSoft(), Audio::uiClick(),
                              Audio::negative(), Audio::positive()};
    SessionKlump klump = co_await loader->loadAssetKlump(definition);
    const auto model = [&](std::size_t i) { return klump.modelFlattened(definition.modelsFlattened[i]); };
    seabattle::SeaBattleAssetManifest manifest;
    manifest.ownPool = model(0);
    manifest.targetPool = model(1);
    for (std::size_t i = 0; i < 5; ++i) {
        manifest.ships[i] = model(2 + i);
        manifest.sunkShips[i] = model(7 + i);
    }
    manifest.missPeg = model(12);
    manifest.hitPeg = model(13);
    manifest.cellHighlight = model(14);
    manifest.missile = model(15);
    manifest.splash = model(16);
    manifest.burst = model(17);
    manifest.audioGroupGrabShip = klump.audioGroup(definition.audioGroups[0]);
    manifest.audioGroupDropShipOnGrid = klump.audioGroup(definition.audioGroups[1]);
    manifest.audioGroupDropShipOnDock = klump.audioGroup(definition.audioGroups[2]);
    manifest.audioGroupRotateShip = klump.audioGroup(definition.audioGroups[3]);
    manifest.audioGroupShipRotateFail = klump.audioGroup(definition.audioGroups[4]);
    manifest.audioGroupShipSunk = klump.audioGroup(definition.audioGroups[5]);
    manifest.configuration = configuration;
    co_return manifest;
}

host::Task<std::shared_ptr<seabattle::SeaBattleGame>>
GameSessionFactory<seabattle::SeaBattle>::makeGameInstance(GameInstanceServices<seabattle::SeaBattle> services) {
    const auto& assets = *services.assets;
    seabattle::SeaBattleTableModels models;
    models.ownPool = assets.ownPool.entity;
    models.targetPool = assets.targetPool.entity;
    for (std::size_t i = 0; i < 5; ++i) {
        models.ships[i] = assets.ships[i].entity;
        models.sunkShips[i] = assets.sunkShips[i].entity;
    }
    models.missPeg = assets.missPeg.entity;
    models.hitPeg = assets.hitPeg.entity;
    models.highlight = assets.cellHighlight.entity;
    models.missile = assets.missile.entity;
    models.splash = assets.splash.entity;
    models.burst = assets.burst.entity;

    auto input = std::make_shared<seabattle::SeaBattleTableInput>();
    auto tableServices = seabattle::SeaBattleTableInput::services(services.inputCoordinator, input);
    tableServices.pointOfInterest = services.pointsOfInterest;
    tableServices.playSound = [sounds = soundsOf(assets)](seabattle::SeaBattleSound sound, host::Entity& at) {
        const auto found = sounds.find(sound);
        // A silent loader leaves a group null: nothing plays.
        if (found != sounds.end() && found->second)
            platform::playAudio(at, found->second);
    };
    // The buttons reach the table through a handle that is set once the table exists.
    auto table = std::make_shared<std::weak_ptr<seabattle::SeaBattleTablePresentation>>();
    if (services.inGameUI) {
        tableServices.widgets = std::make_shared<seabattle::SeaBattleTableWidgetSet>(
            platform::InGameWidgets::of(*services.inGameUI), services.gameRoot,
            [table] {
                if (auto t = table->lock())
                    t->confirmPressed();
            },
            [table] {
                if (auto t = table->lock())
                    t->shufflePressed();
            });
    }
    auto presentation = std::make_shared<seabattle::SeaBattleTablePresentation>(models, services.gameRoot,
                                                                                std::move(tableServices));
    *table = presentation;
    input->setTable(presentation);
    std::shared_ptr<seabattle::SeaBattlePages> pages;
    if (services.inGameUI)
        pages = std::make_shared<seabattle::SeaBattleOverlayPages>(services.inGameUI);
    else
        pages = std::make_shared<seabattle::SilentSeaBattlePages>();
    auto instance = seabattle::SeaBattleGame::create(
        {services.configuration, services.playerSlots,
         seabattle::SeaBattleNetworkSender<seabattle::SeaBattle>{services.networkSender}, presentation,
         pages, services.saveService, nullptr},
        services.creationData);
    co_return instance;
}

} // namespace runner
