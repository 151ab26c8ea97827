#pragma once

#include "platform/animation/Easer.hpp"

#include <variant>

namespace platform {

// A fade of a sound or an authored animation: a length shaped by an easing, or none.
struct Fade {
    struct fade {
        double duration; // seconds
        EasingType easing;
    };
    struct none {};
    std::variant<fade, none> value = none{};

    static Fade withDuration(double duration, EasingType easing = EasingType::linear{}) {
        return Fade{fade{duration, easing}};
    }
    static Fade noFade() { return Fade{none{}}; }
    const fade* asFade() const { return std::get_if<fade>(&value); }
};

} // namespace platform
