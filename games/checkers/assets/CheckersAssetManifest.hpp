#pragma once

#include "games/checkers/rules/CheckersGameConfiguration.hpp"

#include "platform/assets/QFModel.hpp"
#include "platform/entities/QFAudioGroup.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <vector>

namespace checkers {

struct Checkers;

// The places beside the board where captured pieces rest, twelve a colour, in the board's
// space: entry i is the place of locator i + 1. Black's pieces are the red ones.
struct CheckersBoneyardPlaces {
    std::vector<glm::vec3> blackPositions;
    std::vector<glm::vec3> whitePositions;
    std::vector<glm::quat> blackOrientations;
    std::vector<glm::quat> whiteOrientations;

    // Reads the places from the board model's locators "Taken_Red/locator_red_1" ... and
    // "Taken_White/locator_white_1" ...; a board without one of them is a damaged file
    // (`boardFile`, the one it was loaded from): it throws QFAssetLoadError's internalError naming
    // that file and the first missing entity, so that the game fails to load as it does for any
    // file it cannot read.
    static CheckersBoneyardPlaces fromBoard(host::Entity& board, const std::string& boardFile = {});
};

// Everything a checkers match puts on the table for the configured theme, loaded once per
// session before the game instance is made.
struct CheckersAssetManifest {
    using Game = Checkers;

    // The board with its hierarchy (it carries the boneyard locators).
    platform::QFModel board;
    platform::QFModel whitePiece;
    // Black plays the red pieces.
    platform::QFModel blackPiece;
    CheckersBoneyardPlaces boneyard;
    // Without sounds the table plays silently.
    std::shared_ptr<platform::QFAudioGroup> dropPieceSounds;
    std::shared_ptr<platform::QFAudioGroup> positiveSounds;
    platform::QFModel selectedTile;
    platform::QFModel selectedHighlightedTile;
    platform::QFModel warningTile;
    platform::QFModel boardAmbientOcclusion;
    CheckersGameConfiguration configuration;
};

// The theme's three models: board, white piece and red piece.
struct CheckersThemeModels {
    const platform::QFModelAsset& board;
    const platform::QFModelAsset& whitePiece;
    const platform::QFModelAsset& redPiece;

    static CheckersThemeModels of(CheckersTheme theme);
};

} // namespace checkers
