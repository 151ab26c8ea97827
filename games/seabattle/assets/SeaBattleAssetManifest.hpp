#pragma once

#include "games/seabattle/rules/SeaBattleConfiguration.hpp"

#include "platform/assets/QFModelAsset.hpp"
#include "platform/entities/QFAudioGroup.hpp"

#include "host/scene/AnimationResource.hpp"

#include <array>
#include <memory>

namespace seabattle {

struct SeaBattle;

// Everything a sea battle puts on the table, loaded once per session before the game instance
// is made: the two pools, the five hulls afloat and sunk (in the order of SeaBattleShipType),
// the pegs, the radar's attack buttons, the cell highlight, the missile, the two impact effects, the opening's game box with
// its clip and its locators with their flight, the missile silo with its clips, the bot's faces and the sounds.
struct SeaBattleAssetManifest {
    using Game = SeaBattle;

    platform::QFModel ownPool;
    platform::QFModel targetPool;
    std::array<platform::QFModel, 5> ships;
    std::array<platform::QFModel, 5> sunkShips;
    platform::QFModel missPeg;
    platform::QFModel hitPeg;
    // The looks of a radar cell's attack button: available, pressed, miss, hit and sunk.
    platform::QFModel attackButtonAvailable;
    platform::QFModel attackButtonPressed;
    platform::QFModel attackButtonMiss;
    platform::QFModel attackButtonHit;
    platform::QFModel attackButtonSunk;
    platform::QFModel cellHighlight;
    platform::QFModel missile;
    platform::QFModel splash;
    platform::QFModel burst;
    // Loaded with its hierarchy: the clip swings its child "Lid".
    platform::QFModel gameBox;
    // The lid swinging open; null when the model carries no such clip (the box stays shut).
    std::shared_ptr<const host::AnimationResource> animationIntroGameBoxOpen;
    // The opening's locators (loaded with their hierarchy) and the flight of the fleet and two
    // missiles on them; null when the model carries no clip.
    platform::QFModel introEntities;
    std::shared_ptr<const host::AnimationResource> animationIntroShipsAndMissiles;
    // Loaded with its hierarchy: its clips move the hatch and the missile's placement by name.
    platform::QFModel missileSilo;
    std::shared_ptr<const host::AnimationResource> animationMissileSiloOpen;
    std::shared_ptr<const host::AnimationResource> animationMissileSiloClose;
    // Each side's places on the table (its "Cube", which only holds the material, detached).
    platform::QFModel locator;
    // A bot's face for each emotion, in the order of SeaBattleBotEmotion.
    std::array<platform::QFModel, 8> emojis;
    // The sounds of the opening, the lake, handling ships, the silo and the fight, each null
    // when the loader is silent.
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
    SeaBattleConfiguration configuration;
};

} // namespace seabattle
