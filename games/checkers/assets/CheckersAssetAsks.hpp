#pragma once

#include "games/checkers/assets/CheckersAssetManifest.hpp"
#include "games/checkers/assets/catalogue/Checkers3DAssetsSmall.hpp"

#include "core3dassets/AO3DAssetsSmall/AO3DAssetsSmall.hpp"
#include "platform/assets/QFAudioGroupAsset.hpp"

namespace checkers {

// Asks `request` for every model and sound of the manifest, each into its field: in a session the
// runner's asset request, which loads them all in one klump; in tests and pictures a loader of
// catalogue models (platform::CatalogueModelRequest). The boneyard places are read from the loaded board
// afterwards.
template <typename Request>
void askForAssets(CheckersAssetManifest& manifest, CheckersTheme themeOfTable, Request& request) {
    namespace Catalogue = Checkers3DAssetsSmall;
    const CheckersThemeModels theme = CheckersThemeModels::of(themeOfTable);
    request.modelWithHierarchy(manifest.board, theme.board);
    request.modelWithHierarchy(manifest.boardAmbientOcclusion,
                               assets3d::AO3DAssetsSmall::aoaoaoChessBoardModel());
    request.modelFlattened(manifest.whitePiece, theme.whitePiece);
    request.modelFlattened(manifest.blackPiece, theme.redPiece);
    request.modelFlattened(manifest.selectedTile,
                           Catalogue::checkersFeedbackTileSelectedCheckersHighlightModel());
    request.modelFlattened(manifest.selectedHighlightedTile,
                           Catalogue::checkersFeedbackTileSelectedHighlightCheckersHighlightModel());
    request.modelFlattened(manifest.warningTile,
                           Catalogue::checkersFeedbackTileWarningCheckersHighlightModel());
    request.audioGroup(manifest.dropPieceSounds, platform::QFAudioGroupAsset::placingPiece());
    request.audioGroup(manifest.positiveSounds, platform::QFAudioGroupAsset::positive());
}

} // namespace checkers
