/*
 * Finds a card's model entity by handing the manifest's own deck to the card code's lookup.
 */
#include "games/hearts/assets/HeartsAssetManifest.hpp"

namespace hearts {

const std::shared_ptr<host::Entity>&
HeartsAssetManifest::cardModelEntity(const cards::RankAndSuit& card) const {
    // Before "::" the name cards means the namespace; as the argument it is the member.
    return cards::cardModelEntity(cards, card);
}

} // namespace hearts
