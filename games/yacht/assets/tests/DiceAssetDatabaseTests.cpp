/*
 * Checks the dice catalogue by looking up themes, lock states and sounds and comparing the answers
 * with written-out names or with the catalogue's own entries. Loops over the lists of all themes,
 * states and sounds bring a newly listed case under test without further edits. The last tests pin
 * the JSON form of the two enums, both what is written and what is refused.
 */
#include "games/yacht/assets/DiceAssetDatabase.hpp"

#include "games/yacht/assets/catalogue/Yacht3DAssetsSmall.hpp"

#include "host/json/Json.hpp"

#include <gtest/gtest.h>

namespace yacht {
namespace {

namespace Dice = DiceAssetDatabase;
using platform::DiceTheme;

// Gold and red dress the classic die; gold has no held look of its own and wears the classic one.
TEST(DiceAssetDatabase, ThemesShareModelsAndTheGoldThemeBorrowsTheClassicLockedLook) {
    // One row per theme: the expected model, then the free and the locked material. The gold row
    // repeats the classic model and the classic locked name, and the red row repeats the model
    // only.
    const struct {
        DiceTheme theme;
        const char* model;
        const char* unlocked;
        const char* locked;
    } cases[] = {
        {DiceTheme::classic, "YachtDiceClassicUnlocked/YachtDiceClassicUnlockedDiceModel",
         "Custom.YachtDiceClassicUnlocked", "Custom.YachtDiceClassicLocked"},
        {DiceTheme::woodGold, "YachtDiceWoodGoldUnlocked/YachtDiceWoodGoldUnlockedDiceWoodGoldModel",
         "Custom.YachtDiceWoodGoldUnlocked", "Custom.YachtDiceWoodGoldLocked"},
        {DiceTheme::gold, "YachtDiceClassicUnlocked/YachtDiceClassicUnlockedDiceModel",
         "Custom.YachtDiceGoldUnlocked", "Custom.YachtDiceClassicLocked"},
        {DiceTheme::red, "YachtDiceClassicUnlocked/YachtDiceClassicUnlockedDiceModel",
         "Custom.YachtDiceRedUnlocked", "Custom.YachtDiceRedLocked"},
    };
    for (const auto& c : cases) {
        // The free material's name differs in every row, so it identifies the theme in a failure
        // message.
        SCOPED_TRACE(c.unlocked);
        EXPECT_EQ(Dice::diceModel(c.theme).name, c.model);
        EXPECT_EQ(Dice::diceMaterial(c.theme, Dice::LockState::unlocked).name, c.unlocked);
        EXPECT_EQ(Dice::diceMaterial(c.theme, Dice::LockState::locked).name, c.locked);
    }
    // Compares the whole asset, where the table above compares just the names.
    EXPECT_EQ(Dice::diceModel(DiceTheme::red), Yacht3DAssetsSmall::yachtDiceClassicUnlockedDiceModel());
}

// Every material is the catalogue's physically based look: the free ones colour, relief,
// roughness and metal; the held ones glow, fade and wear a sheen as well. Their faces' pictures
// are essential.
TEST(DiceAssetDatabase, MaterialsAreTheCataloguesPhysicallyBasedLooks) {
    using Channel = platform::QFMaterialTextureChannel;
    for (const DiceTheme theme : platform::allDiceThemes) {
        for (const auto state : Dice::allLockStates) {
            const auto& material = Dice::diceMaterial(theme, state);
            SCOPED_TRACE(material.name);
            const auto& definition = material.materialDefinition;
            // The materials are built without an entity name, so the optional must be empty.
            EXPECT_FALSE(definition.entityName);
            EXPECT_TRUE(
                std::holds_alternative<platform::QFMaterialType::physicallyBased>(definition.type.value));
            const bool locked = state == Dice::LockState::locked;
            // The count and the loop below work together: a free look has four textures and none
            // of the three extra channels, and a locked look has seven including all three.
            EXPECT_EQ(definition.textures.size(), locked ? 7u : 4u);
            for (const Channel channel : {Channel::emissive, Channel::opacity, Channel::sheen})
                EXPECT_EQ(definition.textures.contains(channel), locked);
            // Stops the test here if the colour is missing, because the lookup on the next line
            // needs the entry to exist.
            ASSERT_TRUE(definition.textures.contains(Channel::baseColor));
            EXPECT_TRUE(definition.textures.at(Channel::baseColor).essential);
        }
    }
    // The locked red look has a colour of its own but takes its roughness from the classic locked
    // look; one channel of each kind is checked.
    const auto& redLocked = Dice::diceMaterial(DiceTheme::red, Dice::LockState::locked).materialDefinition;
    EXPECT_EQ(redLocked.textures.at(Channel::baseColor), Yacht3DAssetsSmall::diceRedLockedBaseColorTexture());
    EXPECT_EQ(redLocked.textures.at(Channel::roughness), Yacht3DAssetsSmall::diceLockedRoughnessTexture());
}

// All themes rattle, line up and land alike; throwN is the group for N dice.
TEST(DiceAssetDatabase, EveryThemeGivesTheSameSevenSoundGroups) {
    using Groups = platform::QFAudioGroupAsset;
    // Indexed by the sound's identifier, so the order must match the Sound enum: shake is 0 and
    // takes the first entry, throw3 is 4 and takes the fifth, the group for three dice.
    const platform::QFAudioGroupAsset* expected[] = {
        &Groups::diceMovePhysics(), &Groups::arrangeDice(),    &Groups::oneDieThrow(),
        &Groups::twoDiceThrow(),    &Groups::threeDiceThrow(), &Groups::fourDiceThrow(),
        &Groups::fiveDiceThrow(),
    };
    for (const DiceTheme theme : platform::allDiceThemes)
        for (const auto sound : Dice::allSounds)
            EXPECT_EQ(Dice::diceSound(theme, sound), *expected[Dice::id(sound)]) << Dice::description(sound);
}

TEST(DiceAssetDatabase, StatesAndSoundsHaveTheirPositionsAndDescriptions) {
    // Identifiers are positions in the enum, so inserting or reordering cases shifts them. The
    // first state and the last sound are pinned here: with seven sounds, throw5 is 6.
    EXPECT_EQ(Dice::id(Dice::LockState::unlocked), 0);
    EXPECT_EQ(Dice::id(Dice::Sound::throw5), 6);
    EXPECT_EQ(Dice::description(Dice::LockState::locked), "Dice.State.Locked");
    EXPECT_EQ(Dice::description(Dice::Sound::shake), "Dice.Sound.Shake");
    EXPECT_EQ(Dice::description(Dice::Sound::throw3), "Dice.Sound.Throw3");
    EXPECT_EQ(localizedName(DiceTheme::woodGold), platform::QFString::localized("Yacht.DiceSkin.WoodGold"));
}

TEST(DiceAssetDatabase, StatesAndSoundsCodeAsOneKeyCaseObjects) {
    // A case is written as an object whose single key is the case name and whose value is an empty
    // object.
    EXPECT_EQ(host::encodeJson(Dice::LockState::locked), R"({"locked":{}})");
    EXPECT_EQ(host::decodeJson<Dice::LockState>(R"({"locked":{}})"), Dice::LockState::locked);
    // Encoding and decoding must bring back each sound; the literal below fixes the text itself,
    // which a round trip alone would not.
    for (const auto sound : Dice::allSounds)
        EXPECT_EQ(host::decodeJson<Dice::Sound>(host::encodeJson(sound)), sound);
    EXPECT_EQ(host::encodeJson(Dice::Sound::throw2), R"({"throw2":{}})");
}

TEST(DiceAssetDatabase, DecodingRefusesAnythingButExactlyOneKnownKey) {
    // Runs a decoder that is expected to throw. Passing takes both an exception and the right
    // message, so a failure for some other reason, such as malformed text, does not count as a
    // refusal.
    const auto refused = [](auto decode, const char* text) {
        try {
            decode(text);
            // Reached only when the decoder returned normally; it records the failure and lets the
            // remaining texts be tried.
            ADD_FAILURE() << text << " was accepted";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find("Invalid number of keys found, expected one."),
                      std::string::npos)
                << text << ": " << error.what();
        }
    };
    // The two lambdas fix the type to decode, so that refused can take either as an ordinary
    // argument.
    const auto state = [](const char* text) {
        (void)host::decodeJson<Dice::LockState>(text);
    };
    const auto sound = [](const char* text) {
        (void)host::decodeJson<Dice::Sound>(text);
    };
    // No key, two known keys, and one unknown key. The last has exactly one key yet gets the same
    // message, so unknown names do not count as keys found.
    for (const char* text : {R"({})", R"({"locked":{},"unlocked":{}})", R"({"held":{}})"})
        refused(state, text);
    // The same three situations for sounds; throw6 is one past the last throw.
    for (const char* text : {R"({})", R"({"throw6":{}})", R"({"shake":{},"align":{}})"})
        refused(sound, text);
    // The value under the key must be an object; the decoder's own error says so.
    EXPECT_ANY_THROW((void)host::decodeJson<Dice::LockState>(R"({"locked":1})"));
}

} // namespace
} // namespace yacht
