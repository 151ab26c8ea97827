#pragma once

#include "games/reversi/assets/ReversiAssetManifest.hpp"
#include "games/reversi/assets/catalogue/Reversi3DAssetsSmall.hpp"

#include "core3dassets/AO3DAssetsSmall/AO3DAssetsSmall.hpp"
#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"
#include "platform/assets/QFAudioGroupAsset.hpp"
#include "platform/assets/loader/QFAssetKlump.hpp"

namespace reversi {

// Asks `request` for every model (with its hierarchy) and sound of the manifest, each into its
// field: in a session the runner's asset request, which loads them all in one klump with the
// highlight textures; in tests and pictures a loader of catalogue models
// (platform::CatalogueModelRequest).
template <typename Request> void askForAssets(ReversiAssetManifest& manifest, Request& request) {
    namespace Catalogue = Reversi3DAssetsSmall;
    request.modelWithHierarchy(manifest.diskPlacementIndicator,
                               assets3d::UI3DAssetsSmall::uiOpponentsLastMovecirclecircleModel());
    request.modelWithHierarchy(manifest.classicBoard,
                               Catalogue::reversiClassicBoardReversiBoardSimpleModelModel());
    request.modelWithHierarchy(manifest.classicDisk, Catalogue::reversiClassicDiskReversiDiskClassicModel());
    request.modelWithHierarchy(manifest.boardWithSlots,
                               Catalogue::reversiWithSlotsBoardReversiBoardWithSlotsModel());
    request.modelWithHierarchy(manifest.diskCircle,
                               Catalogue::reversiWithSlotsDiskReversiDiskCircleIndentModel());
    request.modelWithHierarchy(manifest.tile, Catalogue::reversiUITileUnlitReversiTileModel());
    request.modelWithHierarchy(manifest.tileOpponent,
                               Catalogue::reversiUITileUnlitOpponentReversiTileModel());
    request.modelWithHierarchy(manifest.boardAO, assets3d::AO3DAssetsSmall::aoaoaoChessBoardModel());
    request.modelWithHierarchy(manifest.scoreplate, Catalogue::reversiUIScoreplateReversiScoreplateModel());
    request.audioGroup(manifest.diskPutdownAudio, platform::QFAudioGroupAsset::placeDiskPiece());
    request.audioGroup(manifest.diskFlipAudio, platform::QFAudioGroupAsset::flipDiskPiece());
    // The highlight textures, all four (the opacities too) as colour, where the request loads
    // textures.
    if constexpr (requires {
                      request.texture(manifest.tileHighlightBaseColor, platform::QFKlumpTexture{});
                  }) {
        request.texture(manifest.tileHighlightBaseColor, {Catalogue::reversiTileBaseColorTexture()});
        request.texture(manifest.tileHighlightOpacity, {Catalogue::reversiTileOpacityTexture()});
        request.texture(manifest.tileHighlightOpponentBaseColor,
                        {Catalogue::reversiTileOpponentBaseColorTexture()});
        request.texture(manifest.tileHighlightOpponentOpacity,
                        {Catalogue::reversiTileOpponentOpacityTexture()});
    }
}

} // namespace reversi
