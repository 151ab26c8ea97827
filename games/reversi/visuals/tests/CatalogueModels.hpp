#pragma once

// The board's catalogue models for pictures of the table (see platform/pictures).

#include "games/reversi/assets/catalogue/Reversi3DAssetsSmall.hpp"
#include "games/reversi/visuals/ReversiBoardPresentation.hpp"

#include "core3dassets/AO3DAssetsSmall/AO3DAssetsSmall.hpp"
#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"
#include "platform/pictures/CatalogueModels.hpp"

namespace reversi::testing {

inline ReversiBoardModels catalogueBoardModels() {
    namespace catalogue = Reversi3DAssetsSmall;
    return {platform::loadCatalogueModel(catalogue::reversiClassicBoardReversiBoardSimpleModelModel()),
            platform::loadCatalogueModel(assets3d::AO3DAssetsSmall::aoaoaoChessBoardModel()),
            platform::loadCatalogueModel(assets3d::UI3DAssetsSmall::uiOpponentsLastMovecirclecircleModel()),
            platform::loadCatalogueModel(catalogue::reversiUIScoreplateReversiScoreplateModel()),
            platform::loadCatalogueModel(catalogue::reversiUITileUnlitReversiTileModel()),
            platform::loadCatalogueModel(catalogue::reversiUITileUnlitOpponentReversiTileModel()),
            platform::loadCatalogueModel(catalogue::reversiClassicDiskReversiDiskClassicModel()),
            nullptr,
            nullptr};
}

} // namespace reversi::testing
