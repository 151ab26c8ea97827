#pragma once
// A hearts asset manifest of bare named entities, for tests of what the table does rather than
// how it looks: a card for every rank and suit, a tray and the cancel spot.

#include "games/cards/Rank.hpp"
#include "games/cards/Suit.hpp"
#include "games/hearts/assets/HeartsAssetManifest.hpp"
#include "host/scene/Entity.hpp"

namespace hearts::testing {

inline HeartsAssetManifest plainCards() {
    HeartsAssetManifest manifest;
    for (const cards::Rank rank : cards::allRanks) {
        for (const cards::Suit suit : cards::allSuits) {
            manifest.cards[rank][suit].entity = host::Entity::make("card");
        }
    }
    manifest.cardTray.entity = host::Entity::make("tray");
    manifest.cancelSpot.entity = host::Entity::make("cancel spot");
    return manifest;
}

} // namespace hearts::testing
