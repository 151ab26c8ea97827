#pragma once

#include "games/cards/CardAssetDatabase.hpp"
#include "games/cards/Rank.hpp"
#include "games/cards/Suit.hpp"

#include "platform/assets/types/QFModelAsset.hpp"

#include <string>
#include <vector>

namespace cards {

// The deck catalogue's model of a card in a deck theme: "CardDecks/CardDecks" + the theme word
// + the suit word (Club, Diamond, Heart, Spade) + the rank word (2 ... 10, Jack, Queen, King,
// Ace) + "Model". The bold deck is drawn with the ClassicSimple models.
std::string cardModelName(CardAssetDatabase::Theme theme, Suit suit, Rank rank);
const platform::QFModelAsset& cardModelAsset(CardAssetDatabase::Theme theme, Suit suit, Rank rank);
// The model as a game asks for it to play: the deck picture (every face and the back) is
// essential, since a plain stand-in would leave no card telling which it is.
platform::QFModelAsset cardModelToPlay(CardAssetDatabase::Theme theme, Suit suit, Rank rank);

// The 52 models of a theme, ranks in Rank order and, within a rank, suits in Suit order: the
// order a card game loads them in.
std::vector<platform::QFModelAsset> deckModelAssets(CardAssetDatabase::Theme theme);

} // namespace cards
