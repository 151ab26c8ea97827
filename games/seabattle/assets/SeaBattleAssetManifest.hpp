#pragma once

#include "games/seabattle/rules/SeaBattleConfiguration.hpp"

#include "platform/assets/QFModel.hpp"
#include "platform/entities/QFAudioGroup.hpp"

#include "host/scene/AnimationResource.hpp"

#include <array>
#include <memory>

namespace seabattle {

struct SeaBattle;

// Everything a sea battle puts on the table or plays, loaded once per session before the game
// instance is made. The "PatrolBoat" fields hold the cruiser's models. Models kept with their
// hierarchy (the locators, the split ships, the silo, the opening's locators and game box) keep
// their parts' names; the others are one model entity each. Clips are null (and logged) when a
// model carries none long enough; sound groups are null when the loader is silent.
struct SeaBattleAssetManifest {
    using Game = SeaBattle;

    // Each seat's places ("Seat0Root", its "Cube" that only holds the material detached).
    platform::QFModel locator;
    platform::QFModel environmentWater;
    platform::QFModel environmentBoardGrid;
    platform::QFModel environmentWaterGrid;
    platform::QFModel environmentShadowGrid;
    platform::QFModel shipMergedBattleship;
    platform::QFModel shipMergedCarrier;
    platform::QFModel shipMergedDestroyer;
    platform::QFModel shipMergedPatrolBoat;
    platform::QFModel shipMergedSubmarine;
    platform::QFModel shipSplitBattleshipIntact;
    platform::QFModel shipSplitCarrierIntact;
    platform::QFModel shipSplitDestroyerIntact;
    platform::QFModel shipSplitPatrolBoatIntact;
    platform::QFModel shipSplitSubmarineIntact;
    platform::QFModel shipSplitBattleshipDestroyed;
    platform::QFModel shipSplitCarrierDestroyed;
    platform::QFModel shipSplitDestroyerDestroyed;
    platform::QFModel shipSplitPatrolBoatDestroyed;
    platform::QFModel shipSplitSubmarineDestroyed;
    platform::QFModel shipRipplesBattleship;
    platform::QFModel shipRipplesCarrier;
    platform::QFModel shipRipplesDestroyer;
    platform::QFModel shipRipplesPatrolBoat;
    platform::QFModel shipRipplesSubmarine;
    platform::QFModel tableProps;
    platform::QFModel tableSoil;
    platform::QFModel tablePoolCover;
    platform::QFModel tablePoolCoverFadeIn;
    platform::QFModel radar;
    platform::QFModel radarBackboard;
    platform::QFModel radarGrid;
    platform::QFModel missile;
    platform::QFModel missileRipples;
    // Its clips slide the doors (the right one on "Hatch") and raise "MissilePlacement".
    platform::QFModel missileSilo;
    platform::QFModel gridHighlightBattleship;
    platform::QFModel gridHighlightCarrier;
    platform::QFModel gridHighlightDestroyer;
    platform::QFModel gridHighlightPatrolBoat;
    platform::QFModel gridHighlightSubmarine;
    platform::QFModel attackButtonVisualsAvailable;
    platform::QFModel attackButtonVisualsHit;
    platform::QFModel attackButtonVisualsMiss;
    platform::QFModel attackButtonVisualsSunk;
    platform::QFModel attackButtonVisualsPressed;
    platform::QFModel attackButtonVisualsTargetRing;
    platform::QFModel attackButtonVisualsPressRipple;
    platform::QFModel attackButtonVisualsExplosion;
    // The fleet's and two missiles' places for the opening ("pCube1", the material's, detached).
    platform::QFModel introEntities;
    // The box the fleet comes out of; its clip swings its child "Lid".
    platform::QFModel introGameBox;
    std::shared_ptr<const host::AnimationResource> animationMissileSiloOpen;
    std::shared_ptr<const host::AnimationResource> animationMissileSiloClose;
    std::shared_ptr<const host::AnimationResource> animationIntroGameBoxIdleClosed;
    std::shared_ptr<const host::AnimationResource> animationIntroGameBoxOpen;
    std::shared_ptr<const host::AnimationResource> animationIntroShipsAndMissilesReset;
    std::shared_ptr<const host::AnimationResource> animationIntroShipsAndMissiles;
    std::shared_ptr<platform::QFAudioGroup> audioGroupIntro;
    std::shared_ptr<platform::QFAudioGroup> audioGroupLakeAmbience;
    std::shared_ptr<platform::QFAudioGroup> audioGroupGrabShip;
    std::shared_ptr<platform::QFAudioGroup> audioGroupDropShipOnDock;
    std::shared_ptr<platform::QFAudioGroup> audioGroupDropShipOnGrid;
    std::shared_ptr<platform::QFAudioGroup> audioGroupRotateShip;
    std::shared_ptr<platform::QFAudioGroup> audioGroupShipRotateFail;
    std::shared_ptr<platform::QFAudioGroup> audioGroupShotFired;
    std::shared_ptr<platform::QFAudioGroup> audioGroupShotHitShip;
    std::shared_ptr<platform::QFAudioGroup> audioGroupShipHitDebris;
    std::shared_ptr<platform::QFAudioGroup> audioGroupShotLandInWater;
    std::shared_ptr<platform::QFAudioGroup> audioGroupShipSunk;
    std::shared_ptr<platform::QFAudioGroup> audioGroupHatchOpen;
    std::shared_ptr<platform::QFAudioGroup> audioGroupHatchClose;
    std::shared_ptr<platform::QFAudioGroup> audioGroupLowerGrid;
    std::shared_ptr<platform::QFAudioGroup> audioGroupSoftWaterSplash;
    // The particle effects' models, in the order explosion, big explosion, smoke trail, splash.
    std::array<platform::QFModel, 4> particleAssets;

    // The table's own pieces beside those: the player's pool (the water with its grid), the
    // pegs marking the other seat's shots in it, the cell highlight, and a bot's face for each
    // emotion (in the order of SeaBattleBotEmotion).
    platform::QFModel ownPool;
    platform::QFModel missPeg;
    platform::QFModel hitPeg;
    platform::QFModel cellHighlight;
    std::array<platform::QFModel, 8> emojis;
    SeaBattleConfiguration configuration;
};

} // namespace seabattle
