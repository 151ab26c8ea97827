#include "games/seabattle/assets/SeaBattleAnimationClips.hpp"

#include "games/seabattle/rules/SeaBattleLog.hpp"

namespace seabattle::SeaBattleAnimationClips {

std::shared_ptr<const host::AnimationResource> gameBoxOpen(const host::Entity& gameBox) {
    const auto& clips = gameBox.availableAnimations();
    if (clips.empty() || !clips.front()) {
        logGameError("the game box model carries no clip; its lid stays shut");
        return nullptr;
    }
    auto open = clips.front()->trimmed(gameBoxOpenBegin, gameBoxOpenEnd);
    if (!open)
        logGameError("the game box's clip is too short for its opening; its lid stays shut");
    return open;
}

} // namespace seabattle::SeaBattleAnimationClips
