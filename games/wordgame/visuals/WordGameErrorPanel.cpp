/*
 * Pops a box with a text in and out by stepping through idle, scaling in, holding and scaling out.
 * `show` only hands the text to the label; the label's completion starts the cycle or restarts the
 * hold, and `update` moves it on by the frame's time. Both change the same shared state, which the
 * completion holds weakly, so a text finished after the panel is gone changes nothing.
 */
#include "games/wordgame/visuals/WordGameErrorPanel.hpp"

#include "games/wordgame/visuals/WordGameEase.hpp"
#include "games/wordgame/visuals/WordGameTexts.hpp"

namespace wordgame {

WordGameErrorPanel::WordGameErrorPanel(const std::shared_ptr<host::Entity>& box) : entity_(box->clone(true)) {
    platform::QFLabel::Options options;
    // Inside the pop-up box's face (0.17 by 0.034), with a margin.
    options.maxWidth = 0.155f;
    options.maxHeight = 0.032f;
    options.lineWrapWidth = 240.0f;
    label_ =
        platform::QFLabel::initWithStyledString(platform::QFString::empty(), WordGameTexts::panel(), options);
    // Just in front of the box's face.
    label_->entity()->setPosition({0, 0, 0.0025f});
    // As a child the label takes the box's scale: its width limit of 0.155 becomes 0.341 at the
    // shown scale of 2.2.
    entity_->addChild(label_->entity());
    entity_->setEnabled(false);
}

void WordGameErrorPanel::show(const platform::QFString& text) {
    std::weak_ptr<Animation> panel = animation_;
    // The state changes only once the text is set, so an idle box does not open on the old one.
    label_->setTextThen(text, [panel] {
        auto animation = panel.lock();
        if (!animation)
            return;
        if (std::holds_alternative<Waiting>(*animation))
            *animation = Waiting{0};
        else if (std::holds_alternative<Idle>(*animation))
            *animation = Animating{0, hiddenScale, shownScale, Direction::appear};
    });
}

void WordGameErrorPanel::update(double deltaTime) {
    if (auto* scaling = std::get_if<Animating>(animation_.get())) {
        const double t = scaling->elapsed + deltaTime;
        if (t > scaleSeconds) {
            // `scaling` points into the variant, so its target and direction must be read before a
            // new state is assigned.
            entity_->setScale(host::Vec3(scaling->to));
            if (scaling->direction == Direction::disappear) {
                *animation_ = Idle{};
                entity_->setEnabled(false);
            } else {
                *animation_ = Waiting{0};
            }
            // The assignment above ended the `Animating` that `scaling` points to; the code below
            // must not run.
            return;
        }
        entity_->setEnabled(true);
        const float w = smoothEase(static_cast<float>(t / scaleSeconds));
        // Scaling in, at 0.05 s of 0.2 the weight is 0.1 and the scale about 0.22; at 0.1 s they
        // are 0.5 and about 1.1.
        entity_->setScale(host::Vec3(w * scaling->to + (1 - w) * scaling->from));
        scaling->elapsed = t;
    } else if (auto* holding = std::get_if<Waiting>(animation_.get())) {
        const double t = holding->elapsed + deltaTime;
        if (t > holdSeconds)
            *animation_ = Animating{0, shownScale, hiddenScale, Direction::disappear};
        else
            holding->elapsed = t;
    }
}

} // namespace wordgame
