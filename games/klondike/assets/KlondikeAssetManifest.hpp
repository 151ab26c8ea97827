#pragma once

#include "games/cards/RankAndSuit.hpp"
#include "games/cards/visuals/DeckModels.hpp"
#include "games/klondike/rules/KlondikeGameConfiguration.hpp"
#include "games/klondike/rules/KlondikePile.hpp"

#include "platform/assets/QFModel.hpp"
#include "platform/entities/QFAudioGroup.hpp"

#include <map>
#include <memory>

namespace klondike {

struct Klondike;

// Everything a Klondike match puts on the table, loaded once per session before the game
// instance is made. Only the cards depend on the configuration (its deck theme). Sound groups
// left empty play nothing.
struct KlondikeAssetManifest {
    using Game = Klondike;

    // The deck theme's model of every card.
    cards::DeckModels cards;
    platform::QFModel cancelSpot;
    platform::QFModel dropSpot;
    platform::QFModel hoverDropSpot;
    platform::QFModel stockPilePlaceholder;
    platform::QFModel foundationPileIdleHearts;
    platform::QFModel foundationPileIdleSpades;
    platform::QFModel foundationPileIdleClubs;
    platform::QFModel foundationPileIdleDiamonds;
    std::shared_ptr<platform::QFAudioGroup> pickupSound;
    std::shared_ptr<platform::QFAudioGroup> placeSound;
    std::shared_ptr<platform::QFAudioGroup> flipSound;
    std::shared_ptr<platform::QFAudioGroup> dealSound;
    // A drop spot under dragged cards; many cards riffled together (a turnover of the waste,
    // the foundations' celebration) and the riffle's end.
    std::shared_ptr<platform::QFAudioGroup> hoverSound;
    std::shared_ptr<platform::QFAudioGroup> shuffleStartSound;
    std::shared_ptr<platform::QFAudioGroup> shuffleStopSound;
    // The interface's click, as cards are selected.
    std::shared_ptr<platform::QFAudioGroup> selectSound;
    KlondikeGameConfiguration configuration;

    // The model entity of a card; a card without a model is a broken invariant of loading.
    const std::shared_ptr<host::Entity>& cardModelEntity(const cards::RankAndSuit& card) const;
    // A fresh clone of the model marking the pile's place: the stock's and each foundation's;
    // the waste and the tableau show nothing when empty.
    std::shared_ptr<host::Entity> placeholderEntity(KlondikePile pile) const;
};

} // namespace klondike
