#include "games/cards/catalogue/Card3DAssetsSmall.hpp"
#include "games/cards/visuals/CardModels.hpp"
#include "games/cards/visuals/DeckModels.hpp"

#include "core3dassets/support/CatalogueCheck.hpp"

#include <gtest/gtest.h>

#include <set>

namespace cards {
namespace {

namespace Catalogue = Card3DAssetsSmall;
using Theme = CardAssetDatabase::Theme;

TEST(Card3DAssetsSmall, EveryEntryResolvesToAGeneratedFile) {
    for (const auto& problem : assets3d::checkCatalogueFiles(Catalogue::contents())) {
        ADD_FAILURE() << problem;
    }
}

TEST(Card3DAssetsSmall, TwoInterfaceMeshesShareAFileNameInDifferentFolders) {
    EXPECT_NE(Catalogue::cardBlueIdleUICardDropHintMesh().url,
              Catalogue::cardYellowIdleUICardDropHintMesh().url);
    EXPECT_TRUE(Catalogue::cardBlueIdleUICardDropHintMesh().url.ends_with(
        "Card/UI/CardBlueIdle/UICard_DropHint.usdc"));
    EXPECT_TRUE(Catalogue::cardsUIFXTexture().url.ends_with("Card/Decks/CardsUIFX.png"));
}

// Each theme has its 52 models; a card's mesh is shared by every theme, its material is the theme's.
TEST(CardModels, EveryThemeHas52ModelsOnSharedMeshesWithItsOwnMaterial) {
    std::set<std::string> names;
    for (const Theme theme : CardAssetDatabase::allThemes) {
        const auto deck = deckModelAssets(theme);
        ASSERT_EQ(deck.size(), 52u);
        for (const auto& model : deck) {
            names.insert(model.name);
            ASSERT_EQ(model.modelDefinition.materialNames.size(), 1u);
            EXPECT_FALSE(model.modelDefinition.colliderGroupName.has_value());
        }
    }
    EXPECT_EQ(names.size(), 5u * 52u);
    struct Case {
        Theme theme;
        Suit suit;
        Rank rank;
        const char* name;
    };
    const std::vector<Case> cases = {
        {Theme::artsy, Suit::clubs, Rank::ten, "CardDecks/CardDecksArtsyClub10Model"},
        {Theme::bold, Suit::hearts, Rank::four, "CardDecks/CardDecksClassicSimpleHeart4Model"},
        {Theme::thickBold, Suit::spades, Rank::queen, "CardDecks/CardDecksThickBoldSpadeQueenModel"},
        {Theme::classic, Suit::diamonds, Rank::ace, "CardDecks/CardDecksClassicDiamondAceModel"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cardModelAsset(c.theme, c.suit, c.rank).name, c.name);
    }
    EXPECT_EQ(cardModelAsset(Theme::artsy, Suit::clubs, Rank::ten).modelDefinition.meshName,
              cardModelAsset(Theme::classic, Suit::clubs, Rank::ten).modelDefinition.meshName);
    EXPECT_NE(cardModelAsset(Theme::artsy, Suit::clubs, Rank::ten).modelDefinition.materialNames,
              cardModelAsset(Theme::classic, Suit::clubs, Rank::ten).modelDefinition.materialNames);
}

// Every card is asked for once, with its own model, into its own place in the deck.
TEST(DeckModels, EachCardIsAskedForWithItsOwnModel) {
    DeckModels deck;
    int asked = 0;
    askDeckModels(Theme::artsy, deck, [&](platform::QFModel& field, const platform::QFModelAsset& asset) {
        field = {asset.modelDefinition, host::Entity::make(asset.name)};
        ++asked;
    });
    EXPECT_EQ(asked, 52);
    for (const Rank rank : allRanks)
        for (const Suit suit : allSuits)
            EXPECT_EQ(cardModelEntity(deck, {rank, suit})->name(),
                      cardModelAsset(Theme::artsy, suit, rank).name);
}

} // namespace
} // namespace cards
