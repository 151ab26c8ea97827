#pragma once

#include "games/cards/RankAndSuit.hpp"
#include "games/cards/visuals/DeckModels.hpp"
#include "games/hearts/rules/HeartsGameConfiguration.hpp"

#include "platform/assets/QFModel.hpp"
#include "platform/entities/QFAudioGroup.hpp"

#include <map>
#include <memory>

namespace hearts {

struct Hearts;

// Everything a hearts match puts on the table, loaded once per session before the game
// instance is made. Only the cards depend on the configuration (its deck theme). Sound groups
// left empty play nothing.
struct HeartsAssetManifest {
    using Game = Hearts;

    // The deck theme's model of every card.
    cards::DeckModels cards;
    platform::QFModel cancelSpot;
    platform::QFModel dropSpot;
    platform::QFModel hoverDropSpot;
    platform::QFModel cardTray;
    // A card pointed at over a pile that takes it; lifted; laid down; turned face up as it is
    // laid down; the two-card shuffle's start and stop (the taken cards spread out; a pass
    // exchanged, the cards gathered); a trick gathered.
    std::shared_ptr<platform::QFAudioGroup> canDropSound;
    std::shared_ptr<platform::QFAudioGroup> grabSound;
    std::shared_ptr<platform::QFAudioGroup> placeSound;
    std::shared_ptr<platform::QFAudioGroup> flipSound;
    std::shared_ptr<platform::QFAudioGroup> shuffle2StartSound;
    std::shared_ptr<platform::QFAudioGroup> shuffle2StopSound;
    std::shared_ptr<platform::QFAudioGroup> collectSound;
    // The heart in the middle of the table breaking; the moon trophy springing up and going.
    std::shared_ptr<platform::QFAudioGroup> heartBreakSound;
    std::shared_ptr<platform::QFAudioGroup> shootTheMoonAppearSound;
    std::shared_ptr<platform::QFAudioGroup> shootTheMoonDisappearSound;
    // A gathered card landing on its taker's pile; the deal of a round; the trick trays fading
    // in and out; a playable card lifted by the pointer (the interface click); each point card
    // counted at a round's end (the same group as canDropSound).
    std::shared_ptr<platform::QFAudioGroup> scoreAfterCollectSound;
    std::shared_ptr<platform::QFAudioGroup> dealSound;
    std::shared_ptr<platform::QFAudioGroup> showTraySound;
    std::shared_ptr<platform::QFAudioGroup> hideTraySound;
    std::shared_ptr<platform::QFAudioGroup> selectSound;
    std::shared_ptr<platform::QFAudioGroup> pointSound;
    // The broken-heart sign ("HeartBase", "HeartBrokenL", "HeartBrokenR") and the moon trophy
    // with its clip, loaded with their hierarchy. A model left empty shows nothing.
    platform::QFModel brokenHeartsModel;
    platform::QFModel shootTheMoonModel;
    HeartsGameConfiguration configuration;

    // The model entity of a card; a card without a model is a broken invariant of loading.
    const std::shared_ptr<host::Entity>& cardModelEntity(const cards::RankAndSuit& card) const;
};

} // namespace hearts
