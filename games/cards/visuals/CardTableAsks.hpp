#pragma once

#include "games/cards/catalogue/Card3DAssetsSmall.hpp"
#include "games/cards/visuals/DeckModels.hpp"

namespace cards {

// Asks for what every card table shows beside its own models: the theme's deck into the
// manifest's `cards`, and the drop hints into its `cancelSpot` (where a dragged card goes back),
// `dropSpot` (where it may go) and `hoverDropSpot` (that place under the pointer). `ask(field,
// asset)` once a model, as a session's asset request fills a manifest.
template <typename Manifest, typename Ask>
void askDeckAndDropSpots(CardAssetDatabase::Theme theme, Manifest& manifest, Ask&& ask) {
    askDeckModels(theme, manifest.cards, ask);
    ask(manifest.cancelSpot, Card3DAssetsSmall::cardUICardYellowIdleUICardDropHintModel());
    ask(manifest.dropSpot, Card3DAssetsSmall::cardUICardBlueIdleUICardDropHintModel());
    ask(manifest.hoverDropSpot, Card3DAssetsSmall::cardUICardBlueHoverUICardDropHintHoverModel());
}

} // namespace cards
