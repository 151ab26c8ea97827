/*
 * Checks the small card catalogue, the theme models named from it, and the filling and reading
 * back of a DeckModels. The drop hint test loads real meshes through the host's loader, while the
 * deck test stands bare entities in for models and so needs no mesh.
 */
#include "games/cards/catalogue/Card3DAssetsSmall.hpp"
#include "games/cards/visuals/CardModels.hpp"
#include "games/cards/visuals/DeckModels.hpp"

#include "core3dassets/support/CatalogueCheck.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/ModelLoader.hpp"
#include "host/storage/ResourceURL.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace cards {
namespace {

namespace Catalogue = Card3DAssetsSmall;
using Theme = CardAssetDatabase::Theme;

TEST(Card3DAssetsSmall, EveryEntryResolvesToAGeneratedFile) {
    // Adds one failure for each problem, so a single run lists them all instead of stopping at the
    // first.
    for (const auto& problem : assets3d::checkCatalogueFiles(Catalogue::contents())) {
        ADD_FAILURE() << problem;
    }
}

TEST(Card3DAssetsSmall, TwoInterfaceMeshesShareAFileNameInDifferentFolders) {
    // The two hints end in the same file name, so only the folder keeps their URLs apart; a lookup
    // by file name alone would mix them up.
    EXPECT_NE(Catalogue::cardBlueIdleUICardDropHintMesh().url,
              Catalogue::cardYellowIdleUICardDropHintMesh().url);
    EXPECT_TRUE(Catalogue::cardBlueIdleUICardDropHintMesh().url.ends_with(
        "Card/UI/CardBlueIdle/UICard_DropHint.usdc"));
    EXPECT_TRUE(Catalogue::cardsUIFXTexture().url.ends_with("Card/Decks/CardsUIFX.png"));
}

// Only the drop hints' materials name an entity, "Card", and each drop hint's mesh has its one
// model entity under that name: loaded with its hierarchy, a hint takes its material there.
TEST(Card3DAssetsSmall, TheDropHintsDressTheEntityNamedCard) {
    const struct {
        const platform::QFMaterialAsset& material;
        std::optional<std::string> entityName;
    } materials[] = {
        {Catalogue::cardUICardBlueHoverUICardDropHintHoverMaterial0(), "Card"},
        {Catalogue::cardUICardBlueIdleUICardDropHintMaterial0(), "Card"},
        {Catalogue::cardUICardYellowIdleUICardDropHintMaterial0(), "Card"},
        {Catalogue::cardUIUICardPlacementNormalMaterial(), std::nullopt},
        {Catalogue::cardDecksArtsyMaterial(), std::nullopt},
        {Catalogue::cardDecksClassicMaterial(), std::nullopt},
        {Catalogue::cardDecksClassicSimpleMaterial(), std::nullopt},
        {Catalogue::cardDecksSimpleMaterial(), std::nullopt},
        {Catalogue::cardDecksThickBoldMaterial(), std::nullopt},
    };
    // An empty entityName is compared too, so a deck material that began to name an entity would
    // fail here.
    for (const auto& m : materials) {
        EXPECT_EQ(m.material.materialDefinition.entityName, m.entityName) << m.material.name;
    }
    for (const platform::QFModelAsset& hint : {Catalogue::cardUICardBlueHoverUICardDropHintHoverModel(),
                                               Catalogue::cardUICardBlueIdleUICardDropHintModel(),
                                               Catalogue::cardUICardYellowIdleUICardDropHintModel()}) {
        SCOPED_TRACE(hint.name);
        auto loaded = host::loadModel(host::resourceFilePath(hint.modelDefinition.meshName.url).string());
        // Stops the test when loading fails, because the entity is dereferenced below.
        ASSERT_TRUE(loaded.entity) << loaded.error;
        std::vector<std::string> modelEntities;
        // A std::function, since the lambda has to call itself by name to go down the hierarchy.
        std::function<void(const host::Entity&)> visit = [&](const host::Entity& entity) {
            if (entity.isModelEntity()) {
                const auto* model = static_cast<const host::ModelEntity&>(entity).model();
                // A model entity without a model counts as having 0 materials, so it is reported
                // as a failure rather than dereferenced.
                EXPECT_EQ(model ? model->materials.size() : 0u, 1u) << entity.name();
                modelEntities.push_back(entity.name());
            }
            for (const auto& child : entity.children()) {
                visit(*child);
            }
        };
        visit(*loaded.entity);
        // Comparing the whole list checks the count and the name at once: a second model entity
        // anywhere in the hierarchy fails, even if it is also called "Card".
        EXPECT_EQ(modelEntities, std::vector<std::string>{"Card"});
    }
}

// Each theme has its 52 models; a card's mesh is shared by every theme, its material is the theme's.
TEST(CardModels, EveryThemeHas52ModelsOnSharedMeshesWithItsOwnMaterial) {
    // Gathers the names over all themes; a name used twice is stored once and shows up as a
    // smaller count below.
    std::set<std::string> names;
    for (const Theme theme : CardAssetDatabase::allThemes) {
        const auto deck = deckModelAssets(theme);
        ASSERT_EQ(deck.size(), 52u);
        for (const auto& model : deck) {
            names.insert(model.name);
            // Exactly one material per model.
            ASSERT_EQ(model.modelDefinition.materialNames.size(), 1u);
            EXPECT_FALSE(model.modelDefinition.colliderGroupName.has_value());
        }
    }
    // Five themes of 52 cards give 260 names. Two themes sharing one card's name would leave 259,
    // so this proves the names distinct across themes as well as within one.
    EXPECT_EQ(names.size(), 5u * 52u);
    struct Case {
        Theme theme;
        Suit suit;
        Rank rank;
        const char* name;
    };
    // One card from each of four themes, covering all four suits, a number, a court card and the
    // ace. Theme::bold is the case to watch: its models are named after ClassicSimple, not after
    // the theme.
    const std::vector<Case> cases = {
        {Theme::artsy, Suit::clubs, Rank::ten, "CardDecks/CardDecksArtsyClub10Model"},
        {Theme::bold, Suit::hearts, Rank::four, "CardDecks/CardDecksClassicSimpleHeart4Model"},
        {Theme::thickBold, Suit::spades, Rank::queen, "CardDecks/CardDecksThickBoldSpadeQueenModel"},
        {Theme::classic, Suit::diamonds, Rank::ace, "CardDecks/CardDecksClassicDiamondAceModel"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cardModelAsset(c.theme, c.suit, c.rank).name, c.name);
    }
    // The same card in two themes: equal meshes here and unequal materials next show that only the
    // surface changes with the theme.
    EXPECT_EQ(cardModelAsset(Theme::artsy, Suit::clubs, Rank::ten).modelDefinition.meshName,
              cardModelAsset(Theme::classic, Suit::clubs, Rank::ten).modelDefinition.meshName);
    EXPECT_NE(cardModelAsset(Theme::artsy, Suit::clubs, Rank::ten).modelDefinition.materialNames,
              cardModelAsset(Theme::classic, Suit::clubs, Rank::ten).modelDefinition.materialNames);
}

// Every card is asked for once, with its own model, into its own place in the deck.
TEST(DeckModels, EachCardIsAskedForWithItsOwnModel) {
    DeckModels deck;
    int asked = 0;
    // Stands in for a session's asset request. Each entity is named after the asset asked for,
    // which lets the loop below tell which model landed in which place.
    askDeckModels(Theme::artsy, deck, [&](platform::QFModel& field, const platform::QFModelAsset& asset) {
        field = {asset.modelDefinition, host::Entity::make(asset.name)};
        ++asked;
    });
    // Catches a card asked for twice, which the lookups below would miss because the second answer
    // overwrites the first.
    EXPECT_EQ(asked, 52);
    // Reads every place back through cardModelEntity, which takes rank before suit, and compares
    // it with cardModelAsset, which takes suit before rank; a model stored under the wrong card
    // shows up as a wrong name.
    for (const Rank rank : allRanks)
        for (const Suit suit : allSuits)
            EXPECT_EQ(cardModelEntity(deck, {rank, suit})->name(),
                      cardModelAsset(Theme::artsy, suit, rank).name);
}

} // namespace
} // namespace cards
