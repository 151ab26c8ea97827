#pragma once

#include "games/seabattle/rules/SeaBattleConfiguration.hpp"

#include "platform/assets/QFModelAsset.hpp"

#include <array>

namespace seabattle {

struct SeaBattle;

// Everything a sea battle puts on the table, loaded once per session before the game instance
// is made: the two pools, the five hulls afloat and sunk (in the order of SeaBattleShipType),
// the pegs, the cell highlight, the missile and the two impact effects.
struct SeaBattleAssetManifest {
    using Game = SeaBattle;

    platform::QFModel ownPool;
    platform::QFModel targetPool;
    std::array<platform::QFModel, 5> ships;
    std::array<platform::QFModel, 5> sunkShips;
    platform::QFModel missPeg;
    platform::QFModel hitPeg;
    platform::QFModel cellHighlight;
    platform::QFModel missile;
    platform::QFModel splash;
    platform::QFModel burst;
    SeaBattleConfiguration configuration;
};

} // namespace seabattle
