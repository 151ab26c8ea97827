#pragma once

#include "platform/contract/DiceTheme.hpp"

#include "platform/assets/QFModel.hpp"
#include "platform/entities/QFAudioGroup.hpp"

#include "host/scene/Material.hpp"

#include <memory>

namespace platform {

// The dice assets a dice game hands the shared dice types: the die and lock models (cloned per
// die), the locked and unlocked materials, and the dice sounds. The dice game's own asset
// manifest implements it; the shared types only read it.
class DiceAssetManifest {
public:
    virtual ~DiceAssetManifest() = default;
    virtual DiceTheme diceTheme() const = 0;
    virtual const QFModel& diceModel() const = 0;
    virtual const QFModel& diceLockModel() const = 0;
    virtual const host::Material& diceUnlockedMaterial() const = 0;
    virtual const host::Material& diceLockedMaterial() const = 0;
    virtual std::shared_ptr<QFAudioGroup> diceLockAudio() const = 0;
    virtual std::shared_ptr<QFAudioGroup> diceUnlockAudio() const = 0;
    virtual std::shared_ptr<QFAudioGroup> diceRespawnAudio() const = 0;
    virtual std::shared_ptr<QFAudioGroup> diceThrow1Audio() const = 0;
    virtual std::shared_ptr<QFAudioGroup> diceThrow2Audio() const = 0;
    virtual std::shared_ptr<QFAudioGroup> diceThrow3Audio() const = 0;
    virtual std::shared_ptr<QFAudioGroup> diceThrow4Audio() const = 0;
    virtual std::shared_ptr<QFAudioGroup> diceThrow5Audio() const = 0;
    virtual std::shared_ptr<QFAudioGroup> diceAlignAudio() const = 0;
    // The rattle of held dice; must not loop.
    virtual std::shared_ptr<QFAudioGroup> diceShakeAudio() const = 0;
    virtual std::shared_ptr<QFAudioGroup> dicePickUpAudio() const = 0;
};

} // namespace platform
