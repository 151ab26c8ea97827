#pragma once

#include "games/yacht/rules/YachtGameConfiguration.hpp"

#include "host/scene/Material.hpp"
#include "platform/assets/QFModelAsset.hpp"
#include "platform/input/DiceAssetManifest.hpp"

#include <memory>

namespace yacht {

struct Yacht;

// Everything a yacht match puts on the table, loaded once per session before the game instance
// is made: the dice of the configured theme with their two looks, the padlock, the score pad and
// its markers. Sounds stay empty where no sound group is loaded; the table then plays silently.
struct YachtAssetManifest final : platform::DiceAssetManifest {
    using Game = Yacht;

    YachtGameConfiguration configuration;
    platform::QFModel dice;
    platform::QFModel diceLock;
    host::Material unlockedMaterial;
    host::Material lockedMaterial;
    platform::QFModel scoresheetPadModel;
    platform::QFModel scoresheetPointerModel;
    platform::QFModel scoresheetHoverModel;
    platform::QFModel yachtDiceTrayModel;
    // The table's throw button: default, hovered and disabled looks.
    platform::QFModel throwButton;
    platform::QFModel throwButtonHovered;
    platform::QFModel throwButtonDisabled;
    std::shared_ptr<platform::QFAudioGroup> scoresheetMarkScoreAudio;

    platform::DiceTheme diceTheme() const override { return configuration.theme; }
    const platform::QFModel& diceModel() const override { return dice; }
    const platform::QFModel& diceLockModel() const override { return diceLock; }
    const host::Material& diceUnlockedMaterial() const override { return unlockedMaterial; }
    const host::Material& diceLockedMaterial() const override { return lockedMaterial; }
    std::shared_ptr<platform::QFAudioGroup> diceLockAudio() const override { return nullptr; }
    std::shared_ptr<platform::QFAudioGroup> diceUnlockAudio() const override { return nullptr; }
    std::shared_ptr<platform::QFAudioGroup> diceRespawnAudio() const override { return nullptr; }
    std::shared_ptr<platform::QFAudioGroup> diceThrow1Audio() const override { return nullptr; }
    std::shared_ptr<platform::QFAudioGroup> diceThrow2Audio() const override { return nullptr; }
    std::shared_ptr<platform::QFAudioGroup> diceThrow3Audio() const override { return nullptr; }
    std::shared_ptr<platform::QFAudioGroup> diceThrow4Audio() const override { return nullptr; }
    std::shared_ptr<platform::QFAudioGroup> diceThrow5Audio() const override { return nullptr; }
    std::shared_ptr<platform::QFAudioGroup> diceAlignAudio() const override { return nullptr; }
    std::shared_ptr<platform::QFAudioGroup> diceShakeAudio() const override { return nullptr; }
    std::shared_ptr<platform::QFAudioGroup> dicePickUpAudio() const override { return nullptr; }
};

} // namespace yacht
