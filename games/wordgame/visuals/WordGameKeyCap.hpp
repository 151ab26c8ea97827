#pragma once

#include "games/wordgame/visuals/WordGamePressAnimation.hpp"

#include "host/scene/Entity.hpp"
#include "host/scene/FrameDue.hpp"
#include "platform/entities/QFAudioGroup.hpp"
#include "platform/widgets3d/QFLabel.hpp"

#include <memory>
#include <optional>

namespace wordgame {

// One pressable part of the typewriter: a letter key or a function key. Its root carries the
// collision shape and stays where the scene placed it; its cap travels down when pressed and
// back up when released, and clicks both ways. Main loop only.
class WordGameKeyCap {
public:
    static constexpr float travel = WordGamePressAnimation::distance;
    static constexpr double pressSeconds = WordGamePressAnimation::duration;
    // How the pointer's rays find the key: a letter key by the convex hull of its model's mesh,
    // a function key by the box around its model.
    enum class HitShape { meshHull, bounds };

    // `model` is cloned; the label (optional) lies flat on the cap's top at `labelHeight`.
    // `mustUse`: a letter key that carries a must-use letter (the centre key).
    WordGameKeyCap(const std::shared_ptr<host::Entity>& model, HitShape hitShape,
                   std::shared_ptr<platform::QFLabel> label, float labelHeight,
                   std::shared_ptr<platform::QFAudioGroup> downSound,
                   std::shared_ptr<platform::QFAudioGroup> upSound, bool mustUse = false);

    bool isMustUse() const { return mustUse_; }
    // How high a label lies over the model's cap: just above the top of what it draws.
    static float topOf(const host::Entity& model);

    const std::shared_ptr<host::Entity>& root() const { return root_; }
    const std::shared_ptr<host::Entity>& cap() const { return cap_; }
    const std::shared_ptr<platform::QFLabel>& label() const { return label_; }
    // Shows this label on the cap in place of the one it shows.
    void setLabel(std::shared_ptr<platform::QFLabel> label);

    void pressDown();
    void pressUp();
    // A press and its release a travel later (a key of the physical keyboard).
    void tap();
    void update(double deltaTime);
    // Due while it travels, and when a tap's release is.
    host::FrameDue secondsUntilDue() const {
        return host::earliestDue(host::dueWhile(!press_.isIdle()),
                                 releaseIn_ ? std::max(*releaseIn_, 0.0) : host::notDue);
    }

private:
    std::shared_ptr<host::Entity> root_;
    std::shared_ptr<host::Entity> cap_;
    std::shared_ptr<platform::QFLabel> label_;
    float labelHeight_;
    std::shared_ptr<platform::QFAudioGroup> downSound_, upSound_;
    WordGamePressAnimation press_;
    std::optional<double> releaseIn_; // a tap's release
    bool mustUse_ = false;
};

} // namespace wordgame
