#pragma once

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
    // Travel of a press, and its duration; the cap eases in and out of it.
    static constexpr float travel = 0.01f;
    static constexpr double pressSeconds = 0.08;
    // The ease of a travel at progress u (0 ... 1): u² / (2(u² − u) + 1). Symmetric, so a travel
    // reversed midway comes back through the points it passed.
    static float ease(float u);

    // `model` is cloned; the label (optional) lies flat on the cap's top at `labelHeight`.
    WordGameKeyCap(const std::shared_ptr<host::Entity>& model, std::shared_ptr<platform::QFLabel> label,
                   float labelHeight, std::shared_ptr<platform::QFAudioGroup> downSound,
                   std::shared_ptr<platform::QFAudioGroup> upSound);

    const std::shared_ptr<host::Entity>& root() const { return root_; }
    const std::shared_ptr<platform::QFLabel>& label() const { return label_; }
    void setLabel(std::shared_ptr<platform::QFLabel> label);

    void pressDown();
    void pressUp();
    // A press and release one after the other (a key of the physical keyboard).
    void tap();
    void update(double deltaTime);
    // Due while it travels, and when a tap's release is.
    host::FrameDue secondsUntilDue() const {
        return host::earliestDue(host::dueWhile(progress_ != targetProgress_),
                                 releaseIn_ ? std::max(*releaseIn_, 0.0) : host::notDue);
    }

private:
    std::shared_ptr<host::Entity> root_;
    std::shared_ptr<host::Entity> cap_;
    std::shared_ptr<platform::QFLabel> label_;
    float labelHeight_;
    std::shared_ptr<platform::QFAudioGroup> downSound_, upSound_;
    float progress_ = 0;              // 0 at rest, 1 pressed; the cap sits ease(progress_) of `travel` down
    float targetProgress_ = 0;        // where the cap is going
    std::optional<double> releaseIn_; // a tap's release
};

} // namespace wordgame
