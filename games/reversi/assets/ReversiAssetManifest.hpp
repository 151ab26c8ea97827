#pragma once

#include "games/reversi/rules/ReversiGameConfiguration.hpp"

#include "host/scene/TextureResource.hpp"
#include "platform/assets/QFModel.hpp"
#include "platform/entities/QFAudioGroup.hpp"

#include <memory>

namespace runner {
class SessionAssetLoader;
}

namespace reversi {

struct Reversi;

// Everything a reversi match puts on the table, loaded once per session before the game
// instance is made. Both board and disc styles are always loaded: the configuration does not
// choose assets, the instance does.
struct ReversiAssetManifest {
    using Game = Reversi;

    platform::QFModel diskPlacementIndicator;
    platform::QFModel classicBoard;
    platform::QFModel classicDisk;
    platform::QFModel boardWithSlots;
    platform::QFModel diskCircle;
    platform::QFModel tile;
    platform::QFModel tileOpponent;
    platform::QFModel boardAO;
    platform::QFModel scoreplate;
    std::shared_ptr<host::TextureResource> tileHighlightBaseColor;
    std::shared_ptr<host::TextureResource> tileHighlightOpacity;
    std::shared_ptr<host::TextureResource> tileHighlightOpponentBaseColor;
    std::shared_ptr<host::TextureResource> tileHighlightOpponentOpacity;
    std::shared_ptr<platform::QFAudioGroup> diskPutdownAudio;
    std::shared_ptr<platform::QFAudioGroup> diskFlipAudio;
    // The loader the manifest was loaded with, and the configuration it was loaded for.
    std::shared_ptr<runner::SessionAssetLoader> assetLoader;
    ReversiGameConfiguration configuration;
};

} // namespace reversi
