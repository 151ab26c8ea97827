#include "games/klondike/assets/KlondikeAssetManifest.hpp"

#include "platform/foundation/FatalError.hpp"

#include <string>

namespace klondike {

const std::shared_ptr<host::Entity>& KlondikeAssetManifest::cardModelEntity(const cards::RankAndSuit& card) const {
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

std::shared_ptr<host::Entity> KlondikeAssetManifest::placeholderEntity(KlondikePile pile) const {
    const platform::QFModel* model = nullptr;
    switch (pile) {
    case KlondikePile::stock:
        model = &stockPilePlaceholder;
        break;
    case KlondikePile::foundationClubs:
        model = &foundationPileIdleClubs;
        break;
    case KlondikePile::foundationHearts:
        model = &foundationPileIdleHearts;
        break;
    case KlondikePile::foundationSpades:
        model = &foundationPileIdleSpades;
        break;
    case KlondikePile::foundationDiamonds:
        model = &foundationPileIdleDiamonds;
        break;
    default:
        return nullptr;
    }
    return model->entity ? model->entity->clone(true) : nullptr;
}

} // namespace klondike
