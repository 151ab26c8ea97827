/*
 * Keeps one face under a root entity that is visible only while the seat is both active and
 * placed. setActive and setPlaced each store a flag for updateEnabled to combine, while
 * showEmotion swaps the face without touching visibility, so a mood set while hidden is there when
 * the root appears.
 */
#include "games/seabattle/visuals/SeaBattleEmojiPresentation.hpp"

#include "platform/foundation/FatalError.hpp"

#include <algorithm>
#include <string>

namespace seabattle {

namespace {

// How long a face counts as new.
constexpr double emotionSeconds = 3.0;

} // namespace

EmojiSeaBattleBotPresentation::EmojiSeaBattleBotPresentation(std::shared_ptr<host::Entity> root,
                                                             std::int64_t seat, Faces emojis)
    : root_(root ? std::move(root) : host::Entity::make("SeaBattle Emoji Root")), seat_(seat),
      emojis_(std::move(emojis)) {
    // isActive_ starts false, so the root stays hidden until setActive(true).
    updateEnabled();
}

void EmojiSeaBattleBotPresentation::setActive(bool active) {
    isActive_ = active;
    updateEnabled();
}

void EmojiSeaBattleBotPresentation::setPlaced(bool placed) {
    placed_ = placed;
    updateEnabled();
}

void EmojiSeaBattleBotPresentation::updateEnabled() {
    root_->setEnabled(isActive_ && placed_);
}

const std::shared_ptr<host::Entity>& EmojiSeaBattleBotPresentation::emoji(SeaBattleBotEmotion emotion) const {
    const auto found = emojis_.find(emotion);
    if (found == emojis_.end() || !found->second)
        platform::fatalError("No emoji for emotion " + std::string(caseName(emotion)));
    return found->second;
}

void EmojiSeaBattleBotPresentation::showEmotion(SeaBattleBotEmotion emotion) {
    // The first call looks up neutral here, so the map must hold that face even if it is never
    // shown.
    emoji(currentEmotion_)->removeFromParent();
    const auto& face = emoji(emotion);
    root_->addChild(face);
    face->setPosition({0.0f, faceLift, 0.0f});
    face->setScale(glm::vec3(faceScale));
    face->setOrientation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    emotionTimer_ = emotionSeconds;
    currentEmotion_ = emotion;
}

} // namespace seabattle
