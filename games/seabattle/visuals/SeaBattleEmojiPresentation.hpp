#pragma once

#include "games/seabattle/session/SeaBattleBotVisuals.hpp"

#include "host/scene/Entity.hpp"

#include <map>
#include <memory>

namespace seabattle {

// A seat's avatar as a face over its side of the table: one drawn face per mood, shown one at a
// time under `root`, 0.15 above it and three times its modelled size. The root is seen only
// while the seat holds a bot and the table has placed it. Main loop only.
class EmojiSeaBattleBotPresentation final : public AnySeaBattleBotPresentation {
public:
    using Faces = std::map<SeaBattleBotEmotion, std::shared_ptr<host::Entity>>;

    EmojiSeaBattleBotPresentation(std::shared_ptr<host::Entity> root, std::int64_t seat, Faces emojis);

    void setActive(bool active) override;
    void showEmotion(SeaBattleBotEmotion emotion) override;
    // Nothing moves by itself, and nothing counts the emotion's time down.
    void tick(double) override {}
    host::FrameDue secondsUntilDue() const override { return host::notDue; }

    // Whether the table shows this seat's side at all (a seat it has no place for stays hidden).
    void setPlaced(bool placed);

    // The face of a mood; one the presentation was not given stops the program.
    const std::shared_ptr<host::Entity>& emoji(SeaBattleBotEmotion emotion) const;
    const std::shared_ptr<host::Entity>& root() const { return root_; }
    std::int64_t seat() const { return seat_; }
    bool isActive() const { return isActive_; }
    SeaBattleBotEmotion currentEmotion() const { return currentEmotion_; }

    static constexpr float faceScale = 3.0f;
    static constexpr float faceLift = 0.15f;

private:
    void updateEnabled();

    std::shared_ptr<host::Entity> root_;
    std::int64_t seat_;
    Faces emojis_;
    bool isActive_ = false;
    bool placed_ = true;
    double emotionTimer_ = 0.0;
    SeaBattleBotEmotion currentEmotion_ = SeaBattleBotEmotion::neutral;
};

} // namespace seabattle
