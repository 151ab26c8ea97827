/*
 * Plays a capture as a timeline driven by the elapsed time: begin fixes starts, targets and looks,
 * approach moves and turns both pieces, strike lands the hit, finish ends the attack. Flags keep
 * begin, strike and finish from running twice, so a call that jumps far ahead still goes through
 * them in order. A look is a named entity inside the piece, shown by disabling the resting one and
 * enabling it, while effects are found by a marker in their names. The captured piece stays in its
 * breaking look until restoreCaptured is called.
 */
#include "games/chess/visuals/ChessCaptureFight.hpp"

#include "games/chess/assets/ChessCosmetics.hpp"

#include "host/scene/AnimationResource.hpp"
#include "platform/entities/EntityAudio.hpp"
#include "platform/foundation/Logging.hpp"

#include <glm/gtx/quaternion.hpp>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace chess {

namespace {

using ChessCosmetics::attackReferenceEntityName;
using ChessCosmetics::shatterReferenceEntityName;
using ChessCosmetics::staticModelEntityName;
using ChessCosmetics::vfxEntityNameMarker;

// Collects depth first, parent before children. The starting entity is tested too, and a match
// does not end the descent, so effects nested in effects are found.
void effectsOf(const std::shared_ptr<host::Entity>& entity,
               std::vector<std::shared_ptr<host::Entity>>& into) {
    if (entity->name().find(vfxEntityNameMarker) != std::string::npos)
        into.push_back(entity);
    for (const auto& child : entity->children())
        effectsOf(child, into);
}

// The piece must be owned by a shared_ptr, as shared_from_this throws std::bad_weak_ptr otherwise.
std::vector<std::shared_ptr<host::Entity>> effectsOf(host::Entity& piece) {
    std::vector<std::shared_ptr<host::Entity>> effects;
    effectsOf(piece.shared_from_this(), effects);
    return effects;
}

// Plays a part's clips: its own, or the piece's clips named after the part (a model loaded
// whole keeps its file's clips at its root, their tracks naming the parts). A part that is no
// model is a fault of the skin's file: it is told and plays nothing, and the capture goes on.
void playClipsOf(host::Entity& piece, host::Entity& part, double transition) {
    if (!part.isModelEntity()) {
        platform::logMessage("Not a model entity", platform::LogCategory::guruMeditation);
        return;
    }
    // The part's own clips win and are all started; the piece's clips are looked at when the part
    // has none.
    if (!part.availableAnimations().empty()) {
        for (const auto& clip : part.availableAnimations())
            part.playAnimation(clip, transition);
        return;
    }
    for (const auto& clip : piece.availableAnimations()) {
        if (clip->name() == part.name())
            piece.playAnimation(clip, transition);
    }
}

// Switches a piece from its resting look to `look` and plays the look's clips.
void showLook(host::Entity& piece, const std::string& look, double transition) {
    auto resting = piece.findEntity(staticModelEntityName);
    auto shown = piece.findEntity(look);
    // Both looks must exist before either is touched; otherwise a piece lacking one would be left
    // with nothing shown.
    if (!resting || !shown)
        return;
    resting->setEnabled(false);
    shown->setEnabled(true);
    playClipsOf(piece, *shown, transition);
}

void showResting(host::Entity& piece, const std::string& look) {
    auto resting = piece.findEntity(staticModelEntityName);
    auto shown = piece.findEntity(look);
    if (!resting || !shown)
        return;
    shown->setEnabled(false);
    resting->setEnabled(true);
}

void play(const std::shared_ptr<platform::QFAudioGroup>& sound, host::Entity& entity) {
    if (sound)
        platform::playAudio(entity, sound);
}

// The turn that makes +z face along the horizontal direction `towards`, or none without one.
std::optional<host::Quat> facing(host::Vec3 towards) {
    towards.y = 0.0f;
    const float length = glm::length(towards);
    // Written as a negation so that a NaN length is turned away as well as one too short to divide
    // by.
    if (!(length > 1e-6f))
        return std::nullopt;
    const host::Quat turn = glm::rotation(host::Vec3(0.0f, 0.0f, 1.0f), towards / length);
    // The vector part's length is the sine of half the angle and w its cosine. Towards +x both are
    // about 0.707, so the angle is 2 * atan2(0.707, 0.707), a quarter turn.
    const float angle = 2.0f * std::atan2(glm::length(host::Vec3(turn.x, turn.y, turn.z)), turn.w);
    return angle > 0.0f ? std::optional(turn) : std::nullopt;
}

// Maps 0 to 0, 0.25 to about 0.15, 0.5 to 0.5 and 1 to 1, with no speed at either end.
float easeInOutSine(float t) {
    return 0.5f - 0.5f * std::cos(3.14159265f * t);
}

} // namespace

bool ChessCaptureFight::canFight(host::Entity& capturing, host::Entity& captured) {
    return capturing.findEntity(attackReferenceEntityName) && captured.findEntity(shatterReferenceEntityName);
}

// The helper calls are qualified because this member hides the two-argument function of the same
// name.
void ChessCaptureFight::showResting(host::Entity& piece) {
    if (!piece.findEntity(staticModelEntityName))
        return;
    ::chess::showResting(piece, attackReferenceEntityName);
    ::chess::showResting(piece, shatterReferenceEntityName);
    for (const auto& effect : effectsOf(piece))
        effect->setEnabled(false);
}

// Reads nothing from the pieces yet; their places are taken at the first advanceTo. `space` is a
// plain pointer and must outlive the fight.
ChessCaptureFight::ChessCaptureFight(std::shared_ptr<host::Entity> capturing,
                                     std::shared_ptr<host::Entity> captured, const host::Entity* space,
                                     float restHeight, Sounds sounds,
                                     std::shared_ptr<runner::SimpleAmbientOcclusionHandler> shadows)
    : capturing_(std::move(capturing)), captured_(std::move(captured)), space_(space),
      restHeight_(restHeight), sounds_(std::move(sounds)), shadows_(std::move(shadows)) {}

// `elapsed` counts from the start and is not a step. A first call with 5.0 begins, approaches
// fully, strikes and finishes at once.
void ChessCaptureFight::advanceTo(double elapsed) {
    if (finished_)
        return;
    if (!begun_)
        begin();
    if (!approached_) {
        // Capping at 1 makes the last approach land exactly on the targets: 0.25 s gives 0.5, and
        // 0.7 s gives 1. The flag is set after that call, so a late frame cannot skip it.
        approach(static_cast<float>(std::min(elapsed / approachSeconds, 1.0)));
        approached_ = elapsed >= approachSeconds;
    }
    if (!hit_ && elapsed >= hitSeconds)
        strike();
    if (elapsed >= durationSeconds)
        finish();
}

void ChessCaptureFight::begin() {
    begun_ = true;
    capturingStart_ = capturing_->position(space_);
    capturedStart_ = captured_->position(space_);
    capturingTarget_ = {capturingStart_.x, restHeight_, capturingStart_.z};
    capturedTarget_ = {capturedStart_.x, restHeight_, capturedStart_.z};
    // Too close for a fight: both step apart to the smallest distance about their midpoint.
    const host::Vec3 between = capturedStart_ - capturingStart_;
    const float distance = glm::length(between);
    // Two pieces 0.02 apart get targets 0.02 either side of their midpoint, thus 0.04 apart. At
    // distance zero there is no direction to part along, and dividing by it would give NaN.
    if (distance < minimumDistance && distance != 0.0f) {
        const host::Vec3 middle = capturingStart_ + between / 2.0f, along = between / distance;
        capturedTarget_ = middle + along * (minimumDistance / 2);
        capturingTarget_ = middle - along * (minimumDistance / 2);
        capturedTarget_.y = capturingTarget_.y = restHeight_;
    }
    // Orientations are taken in the world, unlike the positions in `space_`, so the facing
    // direction below is measured in the world too.
    capturingFrom_ = capturing_->orientation(nullptr);
    capturedFrom_ = captured_->orientation(nullptr);
    const host::Vec3 worldBetween = captured_->position(nullptr) - capturing_->position(nullptr);
    if (auto turn = facing(worldBetween)) {
        capturingFacing_ = *turn;
        turnCapturing_ = true;
    }
    if (auto turn = facing(-worldBetween)) {
        capturedFacing_ = *turn;
        turnCaptured_ = true;
    }
    // The attack: the capturing piece's attacking look and effects, and its sound.
    showLook(*capturing_, attackReferenceEntityName, 0.0);
    play(sounds_.attack, *capturing_);
    for (const auto& effect : effectsOf(*capturing_)) {
        effect->setEnabled(true);
        playClipsOf(*capturing_, *effect, 0.3);
    }
    // The captured piece shows the look that breaks at the hit.
    showLook(*captured_, shatterReferenceEntityName, 0.3);
}

// Blends from the stored starts rather than the current pose, so the result depends on the
// fraction alone and not on the number of frames.
void ChessCaptureFight::approach(float fraction) {
    const float e = easeInOutSine(fraction);
    capturing_->setPosition(glm::mix(capturingStart_, capturingTarget_, e), space_);
    captured_->setPosition(glm::mix(capturedStart_, capturedTarget_, e), space_);
    if (turnCapturing_)
        capturing_->setOrientation(glm::slerp(capturingFrom_, capturingFacing_, e), nullptr);
    if (turnCaptured_)
        captured_->setOrientation(glm::slerp(capturedFrom_, capturedFacing_, e), nullptr);
}

void ChessCaptureFight::strike() {
    hit_ = true;
    play(sounds_.capture, *captured_);
    if (shadows_)
        shadows_->setEffectEnabled(captured_, false);
}

void ChessCaptureFight::finish() {
    finished_ = true;
    // With the present times the hit (about 1.83 s) comes before the end (3.5 s); this keeps the
    // hit from being lost if they are changed.
    if (!hit_)
        strike();
    ::chess::showResting(*capturing_, attackReferenceEntityName);
    for (const auto& effect : effectsOf(*capturing_))
        effect->setEnabled(false);
}

void ChessCaptureFight::restoreCaptured() {
    // Position and orientation are not put back here, just the clips, the look and the shadow.
    captured_->stopAllAnimations();
    ::chess::showResting(*captured_, shatterReferenceEntityName);
    if (shadows_)
        shadows_->setEffectEnabled(captured_, true);
}

} // namespace chess
