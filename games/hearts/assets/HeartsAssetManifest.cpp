#include "games/hearts/assets/HeartsAssetManifest.hpp"

#include "platform/foundation/FatalError.hpp"

#include <string>

namespace hearts {

const std::shared_ptr<host::Entity>& HeartsAssetManifest::cardModelEntity(const cards::RankAndSuit& card) const {
    const auto rank = cards.find(card.rank);
    if (rank != cards.end()) {
        const auto suit = rank->second.find(card.suit);
        if (suit != rank->second.end() && suit->second.entity) {
            return suit->second.entity;
        }
    }
    platform::fatalError("could not get loaded asset for " + std::string(cards::shortName(card.rank)) + " " +
                         std::string(cards::symbol(card.suit)));
}

} // namespace hearts
