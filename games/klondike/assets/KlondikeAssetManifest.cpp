/*
 * Finds the manifest's entities by card or by pile: a card gives a reference to the shared model
 * entity, a pile a separate clone of its marker.
 */
#include "games/klondike/assets/KlondikeAssetManifest.hpp"

namespace klondike {

const std::shared_ptr<host::Entity>&
KlondikeAssetManifest::cardModelEntity(const cards::RankAndSuit& card) const {
    return cards::cardModelEntity(cards, card);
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
    // A model without an entity gives null just as an unmarked pile does, so callers check the
    // result; cloning keeps their changes off the manifest's own entity.
    return model->entity ? model->entity->clone(true) : nullptr;
}

} // namespace klondike
