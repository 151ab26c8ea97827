/*
 * Finds the catalogue's model of a card by composing its name and looking that up in a map built
 * on first use. cardModelAsset is the shared path: cardModelToPlay and deckModelAssets both go
 * through it, so a name the catalogue lacks ends in the same fatalError for either.
 */
#include "games/cards/visuals/CardModels.hpp"

#include "games/cards/catalogue/Card3DAssetsSmall.hpp"

#include "platform/assets/EssentialFaces.hpp"
#include "platform/foundation/FatalError.hpp"

#include <array>
#include <unordered_map>

namespace cards {

namespace {

std::string_view suitWord(Suit suit) {
    // Indexed by caseIndex without a range check, so the words must keep the order of those
    // indices: 2 gives "Diamond".
    constexpr std::array<std::string_view, 4> words = {"Heart", "Spade", "Diamond", "Club"};
    return words[static_cast<std::size_t>(caseIndex(suit))];
}

std::string_view rankWord(Rank rank) {
    constexpr std::array<std::string_view, 13> words = {"Ace", "King", "Queen", "Jack", "10", "9", "8",
                                                        "7",   "6",    "5",     "4",    "3",  "2"};
    return words[static_cast<std::size_t>(caseIndex(rank))];
}

// Every model of the catalogue by name, built once.
const std::unordered_map<std::string, const platform::QFModelAsset*>& modelsByName() {
    // A function-local static: the first call fills the map and later calls reuse it. The values
    // are pointers, so the models they point to must outlive the map.
    static const auto models = [] {
        std::unordered_map<std::string, const platform::QFModelAsset*> byName;
        for (const platform::QFModelAsset* model : Card3DAssetsSmall::contents().models) {
            byName.emplace(model->name, model);
        }
        return byName;
    }();
    return models;
}

} // namespace

std::string cardModelName(CardAssetDatabase::Theme theme, Suit suit, Rank rank) {
    return "CardDecks/CardDecks" + std::string(catalogueThemeWord(theme)) + std::string(suitWord(suit)) +
           std::string(rankWord(rank)) + "Model";
}

const platform::QFModelAsset& cardModelAsset(CardAssetDatabase::Theme theme, Suit suit, Rank rank) {
    const std::string name = cardModelName(theme, suit, rank);
    const auto found = modelsByName().find(name);
    if (found == modelsByName().end()) {
        platform::fatalError("the card catalogue has no model " + name);
    }
    return *found->second;
}

platform::QFModelAsset cardModelToPlay(CardAssetDatabase::Theme theme, Suit suit, Rank rank) {
    return platform::withEssentialFaces(cardModelAsset(theme, suit, rank));
}

std::vector<platform::QFModelAsset> deckModelAssets(CardAssetDatabase::Theme theme) {
    std::vector<platform::QFModelAsset> models;
    // Rank is the outer loop: with four suits, the card at position r in allRanks and s in
    // allSuits lands at index 4 * r + s.
    for (const Rank rank : allRanks) {
        for (const Suit suit : allSuits) {
            models.push_back(cardModelAsset(theme, suit, rank));
        }
    }
    return models;
}

} // namespace cards
