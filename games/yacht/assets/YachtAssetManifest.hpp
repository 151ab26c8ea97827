#pragma once

#include "games/yacht/assets/YachtScoreSheetTemplates.hpp"
#include "games/yacht/rules/YachtCategory.hpp"
#include "games/yacht/rules/YachtGameConfiguration.hpp"

#include "host/scene/Material.hpp"
#include "platform/assets/QFModel.hpp"
#include "platform/input/DiceAssetManifest.hpp"

#include <map>
#include <memory>
#include <optional>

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
    // The pad's markers, one unit large (the pad scales them to its cells): the pointer over the
    // seat on turn, the hovered row, the latest mark, the lit column and row, the frame round a
    // selected cell and the glow behind it. Empty: the pad makes plain plates.
    platform::QFModel scoresheetPointerModel;
    platform::QFModel scoresheetHoverModel;
    platform::QFModel scoresheetHighlightBGModel;
    platform::QFModel scoresheetHighlightColumnModel;
    platform::QFModel scoresheetHighlightRowModel;
    platform::QFModel scoresheetHighlightFrameModel;
    platform::QFModel scoresheetHighlightFrameBGModel;
    // Shapes the lit column and row's translucency (soft at the edges).
    std::shared_ptr<host::TextureResource> scoresheetScoreHighlightOpacityTexture;
    // "Custom.YachtScoreHighlight": what the lit column and row are made of. None: plain.
    std::optional<host::Material> scoresheetScoreHighlightMaterial;
    // The empty page in its five channels at half the catalogue pictures' size, and the frame
    // round a seat's picture. None: the page is drawn on plain paper.
    std::shared_ptr<const YachtScoreSheetTemplates> scoresheetTemplates;
    platform::QFModel yachtDiceTrayModel;
    // The table's throw button: default, hovered and disabled looks.
    platform::QFModel throwButton;
    platform::QFModel throwButtonHovered;
    platform::QFModel throwButtonDisabled;
    std::shared_ptr<platform::QFAudioGroup> scoresheetMarkScoreAudio;
    // The score pad picked up (the camera turns to it) and put down again.
    std::shared_ptr<platform::QFAudioGroup> scoresheetPickUpAudio, scoresheetPutDownAudio;
    // The dice: locked, freed, brought back to the table, thrown (by how many), lined up,
    // rattled while held, picked up.
    std::shared_ptr<platform::QFAudioGroup> lockAudio, unlockAudio, respawnAudio;
    std::shared_ptr<platform::QFAudioGroup> throwAudio[5];
    std::shared_ptr<platform::QFAudioGroup> alignAudio, shakeAudio, pickUpAudio;
    // A notable roll's jingle; a category without one plays nothing.
    std::map<YachtCategory, std::shared_ptr<platform::QFAudioGroup>> notableRollAudio;

    platform::DiceTheme diceTheme() const override { return configuration.theme; }
    const platform::QFModel& diceModel() const override { return dice; }
    const platform::QFModel& diceLockModel() const override { return diceLock; }
    const host::Material& diceUnlockedMaterial() const override { return unlockedMaterial; }
    const host::Material& diceLockedMaterial() const override { return lockedMaterial; }
    std::shared_ptr<platform::QFAudioGroup> diceLockAudio() const override { return lockAudio; }
    std::shared_ptr<platform::QFAudioGroup> diceUnlockAudio() const override { return unlockAudio; }
    std::shared_ptr<platform::QFAudioGroup> diceRespawnAudio() const override { return respawnAudio; }
    std::shared_ptr<platform::QFAudioGroup> diceThrow1Audio() const override { return throwAudio[0]; }
    std::shared_ptr<platform::QFAudioGroup> diceThrow2Audio() const override { return throwAudio[1]; }
    std::shared_ptr<platform::QFAudioGroup> diceThrow3Audio() const override { return throwAudio[2]; }
    std::shared_ptr<platform::QFAudioGroup> diceThrow4Audio() const override { return throwAudio[3]; }
    std::shared_ptr<platform::QFAudioGroup> diceThrow5Audio() const override { return throwAudio[4]; }
    std::shared_ptr<platform::QFAudioGroup> diceAlignAudio() const override { return alignAudio; }
    std::shared_ptr<platform::QFAudioGroup> diceShakeAudio() const override { return shakeAudio; }
    std::shared_ptr<platform::QFAudioGroup> dicePickUpAudio() const override { return pickUpAudio; }
};

} // namespace yacht
