/*
 * Turns the first clip of a loaded model into the pieces the game plays. Each public function
 * either takes that clip whole or cuts a fixed window from it, and both ways share one lookup that
 * logs a missing clip. Nothing is cached, so each call with a window trims anew.
 */
#include "games/seabattle/assets/SeaBattleAnimationClips.hpp"

#include "games/seabattle/rules/SeaBattleLog.hpp"

#include <string>

namespace seabattle::SeaBattleAnimationClips {

namespace {

// An empty list and a null first entry count alike as no clip. The result shares ownership of the
// clip, so it stays valid after the model is gone.
std::shared_ptr<const host::AnimationResource> firstClip(const host::Entity& model, const std::string& what) {
    const auto& clips = model.availableAnimations();
    if (clips.empty() || !clips.front()) {
        logGameError("the " + what + " model carries no clip; it stays as it stands");
        return nullptr;
    }
    return clips.front();
}

std::shared_ptr<const host::AnimationResource> cut(const host::Entity& model, const std::string& what,
                                                   double begin, double end) {
    const auto clip = firstClip(model, what);
    // The missing clip is already logged by firstClip, so a second message about its length would
    // mislead.
    if (!clip)
        return nullptr;
    auto window = clip->trimmed(begin, end);
    if (!window)
        logGameError("the " + what + " model's clip is too short for " + std::to_string(begin) + "-" +
                     std::to_string(end) + " s; it stays as it stands");
    return window;
}

} // namespace

std::shared_ptr<const host::AnimationResource> gameBoxOpen(const host::Entity& gameBox) {
    return cut(gameBox, "game box", gameBoxOpenBegin, gameBoxOpenEnd);
}

std::shared_ptr<const host::AnimationResource> missileSiloOpen(const host::Entity& silo) {
    return cut(silo, "missile silo", siloOpenBegin, siloOpenEnd);
}

// Closing begins at 55/24 s, just where opening ends, so the hatch and missile don't jump between
// the two.
std::shared_ptr<const host::AnimationResource> missileSiloClose(const host::Entity& silo) {
    return cut(silo, "missile silo", siloCloseBegin, siloCloseEnd);
}

// A window from 0 s to 0 s is no clip to the host, so the first instant lasts a ten-thousandth
// of a second: played, it sets every part to where the clip starts.
constexpr double firstInstant = 1e-4;

std::shared_ptr<const host::AnimationResource> gameBoxIdleClosed(const host::Entity& gameBox) {
    return cut(gameBox, "game box", 0.0, firstInstant);
}

std::shared_ptr<const host::AnimationResource> introReset(const host::Entity& introLocators) {
    return cut(introLocators, "opening's locators", 0.0, firstInstant);
}

std::shared_ptr<const host::AnimationResource> introFlight(const host::Entity& introLocators) {
    return firstClip(introLocators, "opening's locators");
}

} // namespace seabattle::SeaBattleAnimationClips
