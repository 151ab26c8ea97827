#pragma once

#include "games/reversi/assets/ReversiAssetManifest.hpp"
#include "games/reversi/assets/catalogue/Reversi3DAssetsSmall.hpp"

#include "core3dassets/AO3DAssetsSmall/AO3DAssetsSmall.hpp"
#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"
#include "platform/assets/QFAudioGroupAsset.hpp"

namespace reversi {

// Asks `request` for every model and sound of the manifest, each into its field: in a session the
// runner's asset request, which loads them all in one klump; in tests and pictures a loader of
// catalogue models (platform::CatalogueModelRequest). The highlight textures are read afterwards.
template <typename Request> void askForAssets(ReversiAssetManifest& manifest, Request& request) {
    namespace Catalogue = Reversi3DAssetsSmall;
    request.modelFlattened(manifest.diskPlacementIndicator,
                           assets3d::UI3DAssetsSmall::uiOpponentsLastMovecirclecircleModel());
    request.modelFlattened(manifest.classicBoard,
                           Catalogue::reversiClassicBoardReversiBoardSimpleModelModel());
    request.modelFlattened(manifest.classicDisk, Catalogue::reversiClassicDiskReversiDiskClassicModel());
    request.modelFlattened(manifest.boardWithSlots,
                           Catalogue::reversiWithSlotsBoardReversiBoardWithSlotsModel());
    request.modelFlattened(manifest.diskCircle,
                           Catalogue::reversiWithSlotsDiskReversiDiskCircleIndentModel());
    request.modelFlattened(manifest.tile, Catalogue::reversiUITileUnlitReversiTileModel());
    request.modelFlattened(manifest.tileOpponent, Catalogue::reversiUITileUnlitOpponentReversiTileModel());
    request.modelFlattened(manifest.boardAO, assets3d::AO3DAssetsSmall::aoaoaoChessBoardModel());
    request.modelFlattened(manifest.scoreplate, Catalogue::reversiUIScoreplateReversiScoreplateModel());
    request.audioGroup(manifest.diskPutdownAudio, platform::QFAudioGroupAsset::placeDiskPiece());
    request.audioGroup(manifest.diskFlipAudio, platform::QFAudioGroupAsset::flipDiskPiece());
}

} // namespace reversi
