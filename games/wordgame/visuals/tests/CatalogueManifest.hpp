/*
 * Fills a set of model slots from the asset catalogue, one load for each slot, and turns them into
 * a manifest with a default Configuration. A picture test passes the result to
 * WordGameTypewriter::create, which builds the table from it.
 */
#pragma once

// The typewriter's own models from the asset catalogue, for pictures of the table.

#include "games/wordgame/assets/WordGameAssetManifest.hpp"
#include "games/wordgame/assets/catalogue/WordGame3DAssetsSmall.hpp"

#include "platform/pictures/CatalogueModels.hpp"

namespace wordgame::testing {

// Keeps no result of its own, so each call goes through the loads again; inline lets several test
// sources include this header.
inline WordGameAssetManifest catalogueManifest() {
    namespace Catalogue = WordGame3DAssetsSmall;
    WordGameAssetManifest::Models m;
    m.typewriter = platform::loadCatalogueModel(Catalogue::wordGameTypewriterTypewriterTypewriterModel());
    m.meter = platform::loadCatalogueModel(Catalogue::wordGameTypewriterTypewriterMeterModel());
    m.typewriterShadow = platform::loadCatalogueModel(
        Catalogue::wordGameTypewriterShadowTypewriterShadowTypewriterShadowModel());
    m.key = platform::loadCatalogueModel(Catalogue::wordGameKeysKeyKeyLetterModel());
    // The must-use key has a model of its own, apart from the one the other letter keys use.
    m.mustUseKey = platform::loadCatalogueModel(Catalogue::wordGameKeysKeyKeyLetterCenterModel());
    m.paper = platform::loadCatalogueModel(Catalogue::wordGamePaperPaperModel());
    m.shuffleButton = platform::loadCatalogueModel(Catalogue::wordGameKeysKeyKeyShuffleModel());
    // Slot and catalogue names differ here: the submit slot takes the Enter model.
    m.submitButton = platform::loadCatalogueModel(Catalogue::wordGameKeysKeyKeyEnterModel());
    m.deleteButton = platform::loadCatalogueModel(Catalogue::wordGameKeysKeyKeyDeleteModel());
    m.hintButton = platform::loadCatalogueModel(Catalogue::wordGameTypewriterTypewriterKeyHintModel());
    m.popupBox =
        platform::loadCatalogueModel(Catalogue::wordGameTypewriterTypewriterTypewriterPopupBoxModel());
    m.starParticle = platform::loadCatalogueModel(Catalogue::wordGameStarsStarsUnlitStarsModel());
    m.levelCircle = platform::loadCatalogueModel(Catalogue::wordGameTypewriterTypewriterLevelCircleModel());
    return WordGameAssetManifest::fromModels(m, Configuration{});
}

} // namespace wordgame::testing
