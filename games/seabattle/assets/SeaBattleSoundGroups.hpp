#pragma once

#include "platform/assets/QFAudioGroupAsset.hpp"

// The sea battle's own sound groups over the files of its catalogue's "SeaBattle/Audio" folder.
// Each is made once, at first use (from any thread), and keeps its identity for the program's
// life, so every match loads the same groups.
namespace seabattle::SeaBattleSoundGroups {

const platform::QFAudioGroupAsset& intro();
const platform::QFAudioGroupAsset& lakeAmbience(); // loops
const platform::QFAudioGroupAsset& dropShipOnGrid();
const platform::QFAudioGroupAsset& rotateShip();
const platform::QFAudioGroupAsset& shotFired();
const platform::QFAudioGroupAsset& shotHitShip();
const platform::QFAudioGroupAsset& shipHitDebris();
const platform::QFAudioGroupAsset& shotLandInWater();
const platform::QFAudioGroupAsset& hatchOpen();
const platform::QFAudioGroupAsset& hatchClose();
// One file listed twice: a random playlist needs two entries, and so always plays that one.
const platform::QFAudioGroupAsset& lowerGrid();
const platform::QFAudioGroupAsset& softWaterSplash();

} // namespace seabattle::SeaBattleSoundGroups
