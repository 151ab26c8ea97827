/*
 * Plays a burst for each call of `play`: a clone of the star goes under the controller's own
 * entity, starts its clip and sound, and its playback is kept. `removeFinished` must be called
 * regularly, or ended clones stay in the scene and go on being counted as playing. The
 * controller's entity has to be in a scene before `play`, or the clip stops at once and the next
 * `removeFinished` takes the clone away.
 */
#include "games/wordgame/visuals/WordGameFoundWordEffectController.hpp"

#include "platform/entities/EntityAudio.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <numbers>

namespace wordgame {

namespace {

constexpr std::uint32_t rollSteps = 1u << 24;

// The range is closed, so `rollSteps` itself can be drawn and both ends of the roll can occur.
std::uint32_t systemDraw() {
    platform::PsuedoRandomNumberGenerator generator;
    return static_cast<std::uint32_t>(platform::randomInClosedRange(generator, 0, rollSteps));
}

} // namespace

WordGameFoundWordEffectController::WordGameFoundWordEffectController(
    std::shared_ptr<host::Entity> star, std::shared_ptr<platform::QFAudioGroup> sound, host::Transform place)
    : entity_(host::Entity::make("WordGameStars")), star_(std::move(star)), place_(place),
      sound_(std::move(sound)), draw_(systemDraw) {
    // The parameter `star` has been moved from, so the member is read here. The first clip with
    // the name wins, and null entries are skipped.
    for (const auto& clip : star_->availableAnimations()) {
        if (clip && clip->name() == clipName) {
            clip_ = clip;
            break;
        }
    }
    if (!clip_)
        platform::logGameMessage("[WORDGAME] - Star asset does not have required animation.",
                                 platform::SessionType::wordGame);
}

float WordGameFoundWordEffectController::rollFor(std::uint32_t draw) {
    constexpr double twoPi = 2 * std::numbers::pi;
    // A source set through `setRandomDraw` may return more than 2^24; such draws are held at 2π.
    if (draw >= rollSteps)
        return static_cast<float>(twoPi);
    // Draw 0 gives -2π, 2^22 gives -π and 2^23 gives 0. The cast keeps the division out of
    // integers.
    return static_cast<float>(-twoPi + 2 * twoPi * static_cast<double>(draw) / rollSteps);
}

void WordGameFoundWordEffectController::play() {
    if (clip_) {
        auto clone = star_->clone(true);
        entity_->addChild(clone);
        // The whole transform goes first, as it would overwrite the offset and the roll. The roll
        // multiplies from the right, so it turns the star about its own z axis.
        clone->setTransform(place_);
        clone->setPosition(clone->position() + host::Vec3{offsetX, 0, 0});
        clone->setOrientation(clone->orientation() * glm::angleAxis(rollFor(draw_()), host::Vec3{0, 0, 1}));
        // In the scene first: a clip played outside one stops at once.
        auto playback = clone->playAnimation(clip_);
        if (sound_)
            platform::playAudio(*clone, sound_);
        playbacks_.push_back(std::move(playback));
    } else if (sound_) {
        platform::playAudio(*entity_, sound_);
    }
}

void WordGameFoundWordEffectController::removeFinished() {
    // A play outside a scene stops at once; it counts as finished too.
    std::erase_if(playbacks_, [](const std::shared_ptr<host::AnimationPlaybackController>& playback) {
        if (!playback->isComplete() && !playback->isStopped())
            return false;
        // The playback is dropped from the list even if it no longer has an entity.
        if (auto star = playback->entity())
            star->removeFromParent();
        return true;
    });
}

} // namespace wordgame
