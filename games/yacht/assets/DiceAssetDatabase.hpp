#pragma once

#include "host/json/CodableMacros.hpp"
#include "platform/assets/QFAudioGroupAsset.hpp"
#include "platform/assets/types/QFMaterialDefinition.hpp"
#include "platform/assets/types/QFModelAsset.hpp"
#include "platform/contract/DiceTheme.hpp"
#include "platform/foundation/QFString.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace yacht {

// What the five dice of each theme are made of: the die model, its material free and locked,
// and the dice's seven sound groups. Catalogue entries only; the asset manifest loads them.
// The tables are made once, on first use, from any thread, and never change.
namespace DiceAssetDatabase {

// The look of a die.
enum class LockState { unlocked, locked };
HOST_CODABLE_CASES(LockState, unlocked, locked)
inline constexpr std::array<LockState, 2> allLockStates{LockState::unlocked, LockState::locked};

// The sound slots of the dice: rattling while held, lining up, and one to five dice thrown.
enum class Sound { shake, align, throw1, throw2, throw3, throw4, throw5 };
HOST_CODABLE_CASES(Sound, shake, align, throw1, throw2, throw3, throw4, throw5)
inline constexpr std::array<Sound, 7> allSounds{Sound::shake,  Sound::align,  Sound::throw1, Sound::throw2,
                                                Sound::throw3, Sound::throw4, Sound::throw5};

// The identifier: the case's position.
inline constexpr std::int64_t id(LockState state) {
    return static_cast<std::int64_t>(state);
}
inline constexpr std::int64_t id(Sound sound) {
    return static_cast<std::int64_t>(sound);
}

// "Dice.State.Unlocked", "Dice.Sound.Throw1" and so on.
std::string_view description(LockState state);
std::string_view description(Sound sound);

// A theme, lock state or sound missing from its table ends the program, named; every theme
// has all its entries.
const platform::QFModelAsset& diceModel(platform::DiceTheme theme);
const platform::QFMaterialAsset& diceMaterial(platform::DiceTheme theme, LockState lockState);
const platform::QFAudioGroupAsset& diceSound(platform::DiceTheme theme, Sound sound);

} // namespace DiceAssetDatabase

// A theme's display name ("Yacht.DiceSkin.Classic" ...); the theme picker shows pictures instead.
platform::QFString localizedName(platform::DiceTheme theme);

} // namespace yacht
