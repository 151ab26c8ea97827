#include "games/seabattle/visuals/SeaBattleEmojiPresentation.hpp"

#include "games/seabattle/rules/SeaBattleLog.hpp"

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

std::shared_ptr<host::Entity> EmojiSeaBattleBotPresentation::emoji(SeaBattleBotEmotion emotion) const {
    const auto found = emojis_.find(emotion);
    return found == emojis_.end() ? nullptr : found->second;
}

void EmojiSeaBattleBotPresentation::showEmotion(SeaBattleBotEmotion emotion) {
    if (const auto old = emoji(currentEmotion_); old && old->parent() == root_.get())
        old->removeFromParent();
    currentEmotion_ = emotion;
    emotionTimer_ = emotionSeconds;
    const auto face = emoji(emotion);
    if (!face) {
        logGameError("seat " + std::to_string(seat_) + " has no face for the emotion " +
                     std::string(caseName(emotion)) + "; its avatar shows none");
        return;
    }
    root_->addChild(face);
    face->setPosition({0.0f, faceLift, 0.0f});
    face->setOrientation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    face->setScale(glm::vec3(0.001f));
    popElapsed_ = 0.0;
}

void EmojiSeaBattleBotPresentation::tick(double deltaTime) {
    emotionTimer_ = std::max(0.0, emotionTimer_ - deltaTime);
    if (popElapsed_ >= popSeconds)
        return;
    popElapsed_ = std::min(popSeconds, popElapsed_ + deltaTime);
    const auto face = emoji(currentEmotion_);
    if (!face)
        return;
    // Grows a little past its size and settles back (an ease-out with overshoot).
    const double k = popElapsed_ / popSeconds - 1.0;
    constexpr double back = 1.70158;
    const double grown = 1.0 + (back + 1.0) * k * k * k + back * k * k;
    face->setScale(glm::vec3(static_cast<float>(std::max(0.001, grown) * faceScale)));
}

} // namespace seabattle
