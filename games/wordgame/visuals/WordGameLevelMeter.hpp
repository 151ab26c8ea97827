#pragma once

#include "games/wordgamecore/Models.hpp"

#include "host/scene/Entity.hpp"
#include "host/scene/FrameDue.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/Transform.hpp"
#include "platform/widgets3d/QFLabel.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace wordgame {

// What the meter and the marker read of a puzzle's state.
struct WordGameProgress {
    std::vector<wordgamecore::Level> levels; // ascending minimum scores
    wordgamecore::Level highestLevel;
    std::int64_t points = 0;

    template <class State> static WordGameProgress of(const State& state) {
        return {state.levels, state.highestLevel, state.points};
    }
    // Where the reached level stands among the levels; none when it is not one of them.
    std::optional<int> levelIndex() const;
    // How far along the bar the points reach, 0 to 1: one equal segment per level step, each
    // filled in proportion to the points between its level's minimum and the next one's.
    // None when there are fewer than two levels or the reached level is not one of them.
    std::optional<float> fill() const;
};

// The level meter on the typewriter's deck: a bar whose end joint slides from the bar's start
// to its full length as the points grow, with the reached level's name and the points beside
// it. A new fill eases in over `fillSeconds`. Advances only through `update`. Main loop only.
class WordGameLevelMeter {
public:
    static constexpr float fillSeconds = 0.8f;
    static constexpr const char* endJoint = "MeterJointRoot/MeterJointStart/MeterJointEnd";

    struct Idle {
        float current = 0;
    };
    struct Animating {
        float from = 0, to = 0, elapsed = 0;
    };

    // `meter` is cloned; the labels sit on `textPlace`. A meter model without its jointed bar
    // ("MeterJointRoot") shows the labels and logs once; its bar does not move.
    WordGameLevelMeter(const WordGameProgress& progress, const std::shared_ptr<host::Entity>& meter,
                       const host::Transform& textPlace);

    // Shows the level's name and the points and eases the bar towards the new fill.
    void setState(const WordGameProgress& progress);
    void update(double deltaTime);
    host::FrameDue secondsUntilDue() const {
        return host::dueWhile(std::holds_alternative<Animating>(animation_));
    }
    // Writes the end joint's translation, keeping its rotation and scale.
    void setEndJointTranslation(host::Vec3 translation);

    const std::shared_ptr<host::Entity>& entity() const { return entity_; }
    const std::variant<Idle, Animating>& animation() const { return animation_; }
    const std::shared_ptr<platform::QFLabel>& levelNameLabel() const { return levelNameLabel_; }
    const std::shared_ptr<platform::QFLabel>& pointLabel() const { return pointLabel_; }
    // The end joint's translation at a full bar, once read from the model.
    const std::optional<host::Vec3>& fullTranslation() const { return jointMaxPosition_; }

private:
    std::optional<std::size_t> endJointIndex() const;
    // Once, as soon as the bar's joints are known: the end joint's place at a full bar.
    void readFullLength();
    void showFill(float fill);

    std::shared_ptr<host::Entity> entity_;
    std::shared_ptr<host::ModelEntity> jointEntity_;
    std::shared_ptr<platform::QFLabel> levelNameLabel_;
    std::shared_ptr<platform::QFLabel> pointLabel_;
    std::variant<Idle, Animating> animation_{Idle{0.0f}};
    host::Vec3 jointMinPosition_{0.0f};
    std::optional<host::Vec3> jointMaxPosition_;
    bool reportedMissingJoint_ = false;
};

} // namespace wordgame
