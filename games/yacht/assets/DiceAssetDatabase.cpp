/*
 * Looks up the model, material and sounds for a dice theme, and names themes for display. Each
 * kind of asset has its own table, built on first use and kept for the rest of the program, and
 * the lookups return references into it. A theme, lock state or sound without an entry ends the
 * program with a message instead of falling back to another asset. The display name is more
 * lenient and uses the classic one for themes it does not list.
 */
#include "games/yacht/assets/DiceAssetDatabase.hpp"

#include "games/yacht/assets/YachtCustomMaterials.hpp"
#include "games/yacht/assets/catalogue/Yacht3DAssetsSmall.hpp"

#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/FatalError.hpp"

#include <map>
#include <string>

namespace yacht {

namespace DiceAssetDatabase {

namespace {

using platform::DiceTheme;
using Materials = std::map<LockState, platform::QFMaterialAsset>;
using Sounds = std::map<Sound, platform::QFAudioGroupAsset>;

std::string caseName(DiceTheme theme) {
    switch (theme) {
    case DiceTheme::classic:
        return "classic";
    case DiceTheme::woodGold:
        return "woodGold";
    case DiceTheme::gold:
        return "gold";
    case DiceTheme::red:
        return "red";
    }
    // Reached only by a value outside the listed cases; the number keeps the error message useful.
    return "theme " + std::to_string(platform::id(theme));
}

// Must not return: the lookups use their iterator right after calling this, and it would still be
// the end iterator.
[[noreturn]] void themeNotFound(DiceTheme theme) {
    platform::fatalError("Theme " + caseName(theme) + " not found");
}

// The function-local static is initialized once, even with several threads, and is not changed
// afterwards, so references into it stay valid.
const std::map<DiceTheme, platform::QFModelAsset>& diceModels() {
    static const std::map<DiceTheme, platform::QFModelAsset> table = [] {
        // classic, gold and red share one model and differ only in material; woodGold has its own.
        // The model does not depend on the lock state, which shows in the material alone.
        const auto& classic = Yacht3DAssetsSmall::yachtDiceClassicUnlockedDiceModel();
        return std::map<DiceTheme, platform::QFModelAsset>{
            {DiceTheme::classic, classic},
            {DiceTheme::woodGold, Yacht3DAssetsSmall::yachtDiceWoodGoldUnlockedDiceWoodGoldModel()},
            {DiceTheme::gold, classic},
            {DiceTheme::red, classic},
        };
    }();
    return table;
}

// Every theme needs an entry for both lock states, because diceMaterial stops the program on a gap
// in either level of the table.
const std::map<DiceTheme, Materials>& diceMaterials() {
    namespace Custom = YachtCustomMaterials;
    static const std::map<DiceTheme, Materials> table{
        {DiceTheme::classic,
         {{LockState::unlocked, Custom::yachtDiceClassicUnlocked()},
          {LockState::locked, Custom::yachtDiceClassicLocked()}}},
        {DiceTheme::woodGold,
         {{LockState::unlocked, Custom::yachtDiceWoodGoldUnlocked()},
          {LockState::locked, Custom::yachtDiceWoodGoldLocked()}}},
        // There is no gold locked look: held gold dice wear the classic one.
        {DiceTheme::gold,
         {{LockState::unlocked, Custom::yachtDiceGoldUnlocked()},
          {LockState::locked, Custom::yachtDiceClassicLocked()}}},
        {DiceTheme::red,
         {{LockState::unlocked, Custom::yachtDiceRedUnlocked()},
          {LockState::locked, Custom::yachtDiceRedLocked()}}},
    };
    return table;
}

const std::map<DiceTheme, Sounds>& diceSounds() {
    static const std::map<DiceTheme, Sounds> table = [] {
        using Groups = platform::QFAudioGroupAsset;
        // One set of sounds serves all themes.
        const Sounds shared{
            {Sound::shake, Groups::diceMovePhysics()}, {Sound::align, Groups::arrangeDice()},
            {Sound::throw1, Groups::oneDieThrow()},    {Sound::throw2, Groups::twoDiceThrow()},
            {Sound::throw3, Groups::threeDiceThrow()}, {Sound::throw4, Groups::fourDiceThrow()},
            {Sound::throw5, Groups::fiveDiceThrow()},
        };
        std::map<DiceTheme, Sounds> byTheme;
        // Runs over the list of themes, so a theme added to allDiceThemes gets its sounds here
        // without further work, while the model and material tables need a new row by hand.
        for (const DiceTheme theme : platform::allDiceThemes)
            byTheme.emplace(theme, shared);
        return byTheme;
    }();
    return table;
}

// Lists the materials for an error message, for instance [Dice.State.Locked: x] for a single entry
// with a material named x.
std::string printed(const Materials& materials) {
    std::string text = "[";
    for (const auto& [state, material] : materials)
        text += (text.size() > 1 ? ", " : "") + std::string(description(state)) + ": " + material.name;
    return text + "]";
}

} // namespace

// The views point to string literals, so callers may keep them.
std::string_view description(LockState state) {
    switch (state) {
    case LockState::unlocked:
        return "Dice.State.Unlocked";
    case LockState::locked:
        return "Dice.State.Locked";
    }
    return "Dice.State.Unknown";
}

std::string_view description(Sound sound) {
    switch (sound) {
    case Sound::shake:
        return "Dice.Sound.Shake";
    case Sound::align:
        return "Dice.Sound.Align";
    case Sound::throw1:
        return "Dice.Sound.Throw1";
    case Sound::throw2:
        return "Dice.Sound.Throw2";
    case Sound::throw3:
        return "Dice.Sound.Throw3";
    case Sound::throw4:
        return "Dice.Sound.Throw4";
    case Sound::throw5:
        return "Dice.Sound.Throw5";
    }
    // Covers values outside the enum, so that building an error message cannot itself fail.
    return "Dice.Sound.Unknown";
}

const platform::QFModelAsset& diceModel(DiceTheme theme) {
    const auto& table = diceModels();
    const auto found = table.find(theme);
    if (found == table.end())
        themeNotFound(theme);
    return found->second;
}

const platform::QFMaterialAsset& diceMaterial(DiceTheme theme, LockState lockState) {
    const auto& table = diceMaterials();
    const auto materials = table.find(theme);
    if (materials == table.end())
        themeNotFound(theme);
    const auto found = materials->second.find(lockState);
    // The theme exists but lacks this lock state, so the message lists the materials it does have.
    if (found == materials->second.end())
        platform::fatalError("Lock state " + std::string(description(lockState)) + " not found in theme " +
                             printed(materials->second));
    return found->second;
}

// Searches in two steps, theme first and then sound, so the message tells which of the two is
// missing.
const platform::QFAudioGroupAsset& diceSound(DiceTheme theme, Sound sound) {
    const auto& table = diceSounds();
    const auto sounds = table.find(theme);
    if (sounds == table.end())
        themeNotFound(theme);
    const auto found = sounds->second.find(sound);
    if (found == sounds->second.end())
        platform::fatalError("Sound " + std::string(description(sound)) + " not found");
    return found->second;
}

} // namespace DiceAssetDatabase

platform::QFString localizedName(platform::DiceTheme theme) {
    switch (theme) {
    case platform::DiceTheme::woodGold:
        return loc::QFString::Yacht::DiceSkin::WoodGold();
    case platform::DiceTheme::gold:
        return loc::QFString::Yacht::DiceSkin::Gold();
    case platform::DiceTheme::red:
        return loc::QFString::Yacht::DiceSkin::Red();
    // Leaves the switch to share the return below with any value not listed. Unlike the asset
    // lookups, an unknown theme gets the classic name here and the program goes on.
    case platform::DiceTheme::classic:
        break;
    }
    return loc::QFString::Yacht::DiceSkin::Classic();
}

} // namespace yacht
