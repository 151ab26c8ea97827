#pragma once

#include "host/scene/AnimationPlaybackController.hpp"
#include "host/scene/Entity.hpp"
#include "host/scene/Transform.hpp"
#include "platform/entities/QFAudioGroup.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace wordgame {

// The burst of stars near the meter's text when a word is accepted: each found word plays one
// clone of the star model's clip, turned by a random roll, with the bell; a clone leaves the
// scene on the first frame after its clip ends. Main loop only.
class WordGameFoundWordEffectController {
public:
    static constexpr const char* clipName = "default subtree animation";
    // Bursts appear this far along the text place's x axis.
    static constexpr float offsetX = 0.095f;

    // A star model without the clip logs once at creation; its bursts then only ring.
    WordGameFoundWordEffectController(std::shared_ptr<host::Entity> star,
                                      std::shared_ptr<platform::QFAudioGroup> sound, host::Transform place);

    void play();
    void removeFinished();

    const std::shared_ptr<host::Entity>& entity() const { return entity_; }
    std::size_t playing() const { return playbacks_.size(); }

    // The roll of a burst: a draw r in 0...2^24 spread evenly over -2π...2π (2^24 gives 2π).
    static float rollFor(std::uint32_t draw);
    // Where rolls come from (the system's random source unless a test sets its own).
    void setRandomDraw(std::function<std::uint32_t()> draw) { draw_ = std::move(draw); }

private:
    std::shared_ptr<host::Entity> entity_;
    std::shared_ptr<host::Entity> star_;
    std::shared_ptr<const host::AnimationResource> clip_;
    host::Transform place_;
    std::shared_ptr<platform::QFAudioGroup> sound_;
    std::vector<std::shared_ptr<host::AnimationPlaybackController>> playbacks_;
    std::function<std::uint32_t()> draw_;
};

} // namespace wordgame
