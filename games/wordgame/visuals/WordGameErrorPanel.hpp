#pragma once

#include "host/scene/Entity.hpp"
#include "host/scene/FrameDue.hpp"
#include "platform/foundation/QFString.hpp"
#include "platform/widgets3d/QFLabel.hpp"

#include <memory>
#include <variant>

namespace wordgame {

// The pop-up box that tells why a word was refused: it scales in, holds, and scales out, and is
// disabled while hidden. A new text while it holds holds it again; while it scales in or out the
// text changes and the scaling goes on. Advances only through `update`. Main loop only.
class WordGameErrorPanel {
public:
    static constexpr double scaleSeconds = 0.2;
    static constexpr double holdSeconds = 1.5;
    static constexpr float hiddenScale = 0.0001f;
    // Shown larger than the box as modelled, so that the reason's letters stand 11 pixels high
    // and more in a 1280 x 800 window, over the platen.
    static constexpr float shownScale = 2.2f;

    enum class Direction { appear, disappear };
    struct Animating {
        double elapsed = 0;
        float from = 0, to = 0;
        Direction direction = Direction::appear;
    };
    struct Waiting {
        double elapsed = 0;
    };
    struct Idle {};
    using Animation = std::variant<Animating, Waiting, Idle>;

    // `box` is cloned.
    explicit WordGameErrorPanel(const std::shared_ptr<host::Entity>& box);

    void show(const platform::QFString& text);
    void update(double deltaTime);
    // Due while it scales, and when its hold ends.
    host::FrameDue secondsUntilDue() const {
        if (std::holds_alternative<Animating>(*animation_))
            return 0.0;
        if (const auto* holding = std::get_if<Waiting>(animation_.get()))
            return std::max(holdSeconds - holding->elapsed, 0.0);
        return host::notDue;
    }

    const std::shared_ptr<host::Entity>& entity() const { return entity_; }
    const std::shared_ptr<platform::QFLabel>& label() const { return label_; }
    const Animation& animation() const { return *animation_; }

private:
    std::shared_ptr<host::Entity> entity_;
    std::shared_ptr<platform::QFLabel> label_;
    // Shared with the label's completion, which may run after the panel is gone.
    std::shared_ptr<Animation> animation_ = std::make_shared<Animation>(Idle{});
};

} // namespace wordgame
