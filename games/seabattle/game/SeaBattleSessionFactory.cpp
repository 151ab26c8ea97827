#include "games/seabattle/game/SeaBattleSessionFactory.hpp"

#include "games/seabattle/assets/SeaBattleAssetAsks.hpp"
#include "games/seabattle/game/SeaBattleOverlayPages.hpp"
#include "games/seabattle/game/SeaBattleTableWidgetSet.hpp"
#include "games/seabattle/visuals/SeaBattleTableInput.hpp"
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include "games/seabattle/assets/SeaBattleAnimationClips.hpp"
#include "games/seabattle/rules/SeaBattleLog.hpp"

#include "host/json/Date.hpp"
#include "platform/assets/audio/MusicPlayer.hpp"
#include "platform/entities/EntityAudio.hpp"
#include "platform/entities/EntityHelpers.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"
#include "runner/SessionAssetRequest.hpp"
#include "runner/SessionTableServices.hpp"

#include <map>

namespace runner {
namespace {

using Manifest = seabattle::SeaBattleAssetManifest;

// Takes the entity at the path (one named child per step) out of the model it only holds a
// material for. A model without it is logged and left as it is.
void detach(const std::shared_ptr<host::Entity>& model, const std::string& path) {
    if (!model)
        return;
    if (const auto at = platform::findChildAtPath(*model, path))
        at->removeFromParent();
    else
        seabattle::logGameError("the loaded " + model->name() + " has no " + path + " to take out");
}

// Which loaded group each moment of the table plays.
std::map<seabattle::SeaBattleSound, std::shared_ptr<platform::QFAudioGroup>>
soundsOf(const seabattle::SeaBattleAssetManifest& assets) {
    using Sound = seabattle::SeaBattleSound;
    return {{Sound::intro, assets.audioGroupIntro},
            {Sound::grabShip, assets.audioGroupGrabShip},
            {Sound::dropShipOnGrid, assets.audioGroupDropShipOnGrid},
            {Sound::dropShipOnDock, assets.audioGroupDropShipOnDock},
            {Sound::rotateShip, assets.audioGroupRotateShip},
            {Sound::shipRefused, assets.audioGroupShipRotateFail},
            {Sound::shotFired, assets.audioGroupShotFired},
            {Sound::shotHitShip, assets.audioGroupShotHitShip},
            {Sound::shipHitDebris, assets.audioGroupShipHitDebris},
            {Sound::shotLandInWater, assets.audioGroupShotLandInWater},
            {Sound::shipSunk, assets.audioGroupShipSunk},
            {Sound::hatchOpen, assets.audioGroupHatchOpen},
            {Sound::hatchClose, assets.audioGroupHatchClose},
            {Sound::lowerGrid, assets.audioGroupLowerGrid},
            {Sound::softWaterSplash, assets.audioGroupSoftWaterSplash}};
}

// The table's models from the loaded manifest.
seabattle::SeaBattleTableModels tableModels(const Manifest& assets) {
    seabattle::SeaBattleTableModels models;
    models.targetPool = assets.radarGrid.entity;
    // In the order of SeaBattleShipType: afloat whole, sunk as the wreck in parts.
    models.ships = {assets.shipMergedCarrier.entity, assets.shipMergedBattleship.entity,
                    assets.shipMergedPatrolBoat.entity, assets.shipMergedSubmarine.entity,
                    assets.shipMergedDestroyer.entity};
    models.sunkShips = {assets.shipSplitCarrierDestroyed.entity, assets.shipSplitBattleshipDestroyed.entity,
                        assets.shipSplitPatrolBoatDestroyed.entity, assets.shipSplitSubmarineDestroyed.entity,
                        assets.shipSplitDestroyerDestroyed.entity};
    models.intactShips = {assets.shipSplitCarrierIntact.entity, assets.shipSplitBattleshipIntact.entity,
                          assets.shipSplitPatrolBoatIntact.entity, assets.shipSplitSubmarineIntact.entity,
                          assets.shipSplitDestroyerIntact.entity};
    models.ripples = {assets.shipRipplesCarrier.entity, assets.shipRipplesBattleship.entity,
                      assets.shipRipplesPatrolBoat.entity, assets.shipRipplesSubmarine.entity,
                      assets.shipRipplesDestroyer.entity};
    models.missileRipples = assets.missileRipples.entity;
    models.decor = {assets.environmentWater.entity,
                    assets.environmentBoardGrid.entity,
                    assets.environmentWaterGrid.entity,
                    assets.environmentShadowGrid.entity,
                    assets.tableProps.entity,
                    assets.tableSoil.entity,
                    assets.tablePoolCoverFadeIn.entity,
                    assets.tablePoolCover.entity,
                    assets.radar.entity,
                    assets.radarBackboard.entity};
    models.targetRing = assets.attackButtonVisualsTargetRing.entity;
    models.pressRipple = assets.attackButtonVisualsPressRipple.entity;
    models.missPeg = assets.missPeg.entity;
    models.hitPeg = assets.hitPeg.entity;
    models.attackButton = {
        assets.attackButtonVisualsAvailable.entity, assets.attackButtonVisualsPressed.entity,
        assets.attackButtonVisualsMiss.entity,      assets.attackButtonVisualsHit.entity,
        assets.attackButtonVisualsSunk.entity,      assets.attackButtonVisualsExplosion.entity};
    models.highlight = assets.cellHighlight.entity;
    models.missile = assets.missile.entity;
    models.particles = {assets.particleAssets[0].entity, assets.particleAssets[1].entity,
                        assets.particleAssets[2].entity, assets.particleAssets[3].entity};
    models.gameBox = assets.introGameBox.entity;
    // The box dissolves in and out through its shader: whole until the table fades it.
    if (models.gameBox)
        platform::setShaderVectorRecursively(*models.gameBox, glm::vec4(1.3f, 0.0f, 0.0f, 0.0f));
    models.locators = assets.locator.entity;
    models.gameBoxOpen = assets.animationIntroGameBoxOpen;
    for (std::size_t i = 0; i < assets.emojis.size(); ++i)
        models.emojis[i] = assets.emojis[i].entity;
    models.introLocators = assets.introEntities.entity;
    models.introFlight = assets.animationIntroShipsAndMissiles;
    models.silo = assets.missileSilo.entity;
    models.siloOpen = assets.animationMissileSiloOpen;
    models.siloClose = assets.animationMissileSiloClose;
    return models;
}

// What the table plays: one group a moment, and the lake's loop while the match is on the table.
void addTableSounds(seabattle::SeaBattleTableServices& tableServices, const Manifest& assets) {
    tableServices.playSound = [sounds = soundsOf(assets)](seabattle::SeaBattleSound sound, host::Entity& at) {
        const auto found = sounds.find(sound);
        // A silent loader leaves a group null: nothing plays.
        if (found != sounds.end() && found->second)
            platform::playAudio(at, found->second);
    };
    tableServices.playLakeAmbience =
        [lake = assets.audioGroupLakeAmbience](host::Entity& at) -> std::function<void()> {
        if (!lake)
            return nullptr;
        auto playback = platform::playLoopingAudio(at, lake);
        // The lake fades out over a fifth of a second when the match leaves the table.
        return [playback] {
            playback->stop(0.2);
        };
    };
}

} // namespace

// Loads every model the table uses; a file that cannot be loaded throws.
template <>
host::Task<seabattle::SeaBattleAssetManifest>
GameDefinedSessionFactory<seabattle::SeaBattle>::loadAssetManifest(
    std::shared_ptr<SessionAssetLoader> loader, const seabattle::SeaBattleConfiguration& configuration) {
    auto manifest = co_await loadAskedAssets<Manifest>(
        *loader, [](auto& fields, auto& request) { seabattle::askForAssets(fields, request); });
    // The cubes only hold the locators' materials: they are no places.
    detach(manifest.locator.entity, "Seat0Root/Cube");
    detach(manifest.introEntities.entity, "SeaBattleLocators/RootNode/SeaBattleBoxLocators/pCube1");

    namespace Clips = seabattle::SeaBattleAnimationClips;
    if (const auto& box = manifest.introGameBox.entity) {
        manifest.animationIntroGameBoxIdleClosed = Clips::gameBoxIdleClosed(*box);
        manifest.animationIntroGameBoxOpen = Clips::gameBoxOpen(*box);
    }
    if (const auto& intro = manifest.introEntities.entity) {
        manifest.animationIntroShipsAndMissilesReset = Clips::introReset(*intro);
        manifest.animationIntroShipsAndMissiles = Clips::introFlight(*intro);
    }
    if (const auto& silo = manifest.missileSilo.entity) {
        manifest.animationMissileSiloOpen = Clips::missileSiloOpen(*silo);
        manifest.animationMissileSiloClose = Clips::missileSiloClose(*silo);
    }
    manifest.configuration = configuration;
    co_return manifest;
}

// Builds the table on the game root, hooks its ships and cells to the input coordinator and
// its buttons and hint box to the 3D widgets, and starts the match of the creation data.
template <>
host::Task<std::shared_ptr<seabattle::SeaBattleGameInstance>>
GameDefinedSessionFactory<seabattle::SeaBattle>::makeGameInstance(
    GameInstanceServices<seabattle::SeaBattle> services) {
    const auto& assets = *services.assets;
    const auto models = tableModels(assets);

    auto input = std::make_shared<seabattle::SeaBattleTableInput>();
    auto tableServices = seabattle::SeaBattleTableInput::services(services.inputCoordinator, input);
    handOverSessionParts(tableServices, services);
    if (services.virtualTableManager) {
        std::weak_ptr<runner::VirtualTableManager> tables = services.virtualTableManager;
        tableServices.setSeaBattleTable = [tables](bool seaBattle) {
            using Variant = runner::VirtualTableManager::TableVariant;
            if (auto t = tables.lock())
                t->setVariant(seaBattle ? Variant::seaBattleHoles : Variant::plain);
        };
    }
    addTableSounds(tableServices, assets);
    // A missile flies on the wall clock.
    tableServices.now = [] {
        return host::Date::now().timeIntervalSinceReferenceDate;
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
    seabattle::SeaBattleGameInstance::Dependencies dependencies{
        services.configuration,
        services.playerSlots,
        seabattle::SeaBattleNetworkSender<seabattle::SeaBattle>{services.networkSender},
        presentation,
        pages,
        services.saveService,
        nullptr};
    // The session hands its music player over untyped: the application's player.
    if (auto music = std::static_pointer_cast<platform::MusicPlayer>(services.musicPlayer)) {
        dependencies.playMusic = [music](seabattle::SeaBattleMusic which) {
            music->play(which == seabattle::SeaBattleMusic::main ? platform::MusicType::seabattleMain
                                                                 : platform::MusicType::seabattleDuringMatch);
        };
    }
    auto instance = seabattle::SeaBattleGameInstance::create(std::move(dependencies), services.creationData);
    co_return instance;
}

} // namespace runner
