/*
 * Turns highlight states into a fading colour and a size. An updateHighlight call takes the next
 * state, hands its tint to want and sets the scaler's flag at once, while the colour moves only as
 * step is called on later frames. Each step blends glow, base and pulse from where the fade began
 * towards the wanted tint and writes all three to the model.
 */
#include "games/backgammon/visuals/BackgammonHighlightTint.hpp"

#include "platform/entities/ScalerComponent.hpp"

#include "platform/entities/EntityHelpers.hpp"
#include "platform/entities/MaterialAnimation.hpp"

#include <algorithm>

namespace backgammon {

namespace {
// (253, 242, 127) / 255
constexpr glm::vec3 yellow{0.99215686f, 0.9490196f, 0.49803922f};
} // namespace

// Starts settled on none, with the field defaults equal to what glowOf, baseOf and pulseOf give
// for none. Keep them equal: asking for none first returns early in want, so a difference would
// not be corrected. The model must not be null once a fade steps, as apply dereferences it.
BackgammonHighlightTint::BackgammonHighlightTint(std::shared_ptr<host::Entity> model)
    : model_(std::move(model)) {}

glm::vec3 BackgammonHighlightTint::glowOf(BackgammonTint tint) {
    switch (tint) {
    case BackgammonTint::none:
        break;
    case BackgammonTint::threat:
        return {0.6f, 0.0f, 0.0f};
    case BackgammonTint::yellow:
        // Less than the full yellow: over a light piece a full glow would only show white.
        return yellow * 0.4f;
    }
    return glm::vec3(0.0f);
}

glm::vec3 BackgammonHighlightTint::baseOf(BackgammonTint tint) {
    switch (tint) {
    case BackgammonTint::none:
        break;
    case BackgammonTint::threat:
        return {1.0f, 0.3f, 0.3f};
    case BackgammonTint::yellow:
        return yellow;
    }
    return glm::vec3(1.0f);
}

// Yellow goes out in full here, unlike in glowOf, which dims it to 0.4 of its strength.
glm::vec3 BackgammonHighlightTint::pulseOf(BackgammonTint tint) {
    switch (tint) {
    case BackgammonTint::none:
        break;
    case BackgammonTint::threat:
        return {0.6f, 0.0f, 0.0f};
    case BackgammonTint::yellow:
        return yellow;
    }
    return glm::vec3(0.0f);
}

void BackgammonHighlightTint::want(BackgammonTint tint) {
    if (tint == wanted_) {
        return;
    }
    wanted_ = tint;
    // The fade starts from the colours shown now, not from the old target, so interrupting one
    // causes no jump. Halfway to yellow the glow is 0.2 of yellow; a request for none then fades
    // from there and again takes the full time.
    glowFrom_ = glow_;
    baseFrom_ = base_;
    pulseFrom_ = pulse_;
    progress_ = 0.0f;
}

void BackgammonHighlightTint::step(double deltaTime) {
    // Once the last step has written the exact target, further frames leave the model's materials
    // alone.
    if (isSettled()) {
        return;
    }
    // A frame of 0.05 s adds 0.25, so four of them finish the fade. A negative time counts as
    // zero, and a long frame stops at 1 instead of overshooting the colour.
    progress_ = std::min(1.0f, progress_ + static_cast<float>(std::max(deltaTime, 0.0) / fadeSeconds));
    glow_ = glm::mix(glowFrom_, glowOf(wanted_), progress_);
    base_ = glm::mix(baseFrom_, baseOf(wanted_), progress_);
    pulse_ = glm::mix(pulseFrom_, pulseOf(wanted_), progress_);
    apply();
}

void BackgammonHighlightTint::apply() {
    platform::setEmissiveColor(*model_, host::Color{glow_.r, glow_.g, glow_.b, 1.0f});
    platform::setTint(*model_, host::Color{base_.r, base_.g, base_.b, 1.0f});
    platform::setShaderVectorRecursively(*model_, glm::vec4(pulse_, 0.0f));
}

void setScaledUp(host::Entity& entity, bool big) {
    if (const auto* scaler = entity.get<platform::ScalerComponent>(); scaler && scaler->big != big) {
        // The component is read through a const pointer, so a changed copy is set back on the
        // entity.
        platform::ScalerComponent changed = *scaler;
        changed.big = big;
        entity.set(changed);
    }
}

BackgammonTint tintOf(BackgammonPieceHighlightState state, bool threatened) {
    if (threatened) {
        return BackgammonTint::threat;
    }
    // Hover gives no tint; it shows through size alone.
    return state == BackgammonPieceHighlightState::grabbed ? BackgammonTint::yellow : BackgammonTint::none;
}

BackgammonTint tintOf(BackgammonDiceHighlightState state, bool threatened) {
    if (threatened) {
        return BackgammonTint::threat;
    }
    return state == BackgammonDiceHighlightState::hoveringOverPoint ? BackgammonTint::yellow
                                                                    : BackgammonTint::none;
}

BackgammonTint tintOf(BackgammonCubeHighlightState state) {
    return state == BackgammonCubeHighlightState::selectable ? BackgammonTint::yellow : BackgammonTint::none;
}

namespace {

template <typename State, typename Big>
void showHighlight(BackgammonHighlight<State>& highlight, BackgammonHighlightTint& tint, host::Entity& entity,
                   BackgammonTint shown, Big big) {
    // take must run first: it moves next into current, which the second test and the size below
    // then read. An undefined state is thus recorded but leaves tint and size as they were.
    if (!highlight.take() || highlight.current == State::undefined) {
        return;
    }
    tint.want(shown);
    // A threat overrides the state's size as well as its colour: a hovered piece that becomes
    // threatened turns red and goes small.
    setScaledUp(entity, !highlight.currentIsThreatened && big(highlight.current));
}

} // namespace

void updateHighlight(BackgammonHighlight<BackgammonPieceHighlightState>& highlight,
                     BackgammonHighlightTint& tint, host::Entity& entity) {
    using State = BackgammonPieceHighlightState;
    // The tint is worked out from next before take runs; both describe the same state, since take
    // copies next into current.
    showHighlight(highlight, tint, entity, tintOf(highlight.next, highlight.nextIsThreatened),
                  [](State state) { return state == State::hover || state == State::grabbed; });
}

void updateHighlight(BackgammonHighlight<BackgammonDiceHighlightState>& highlight,
                     BackgammonHighlightTint& tint, host::Entity& entity) {
    using State = BackgammonDiceHighlightState;
    showHighlight(highlight, tint, entity, tintOf(highlight.next, highlight.nextIsThreatened),
                  [](State state) { return state == State::hover || state == State::hoveringOverPoint; });
}

void updateHighlight(BackgammonHighlight<BackgammonCubeHighlightState>& highlight,
                     BackgammonHighlightTint& tint, host::Entity& entity) {
    using State = BackgammonCubeHighlightState;
    // The cube's tint ignores the threat flag, though showHighlight would still keep a cube
    // flagged as threatened small.
    showHighlight(highlight, tint, entity, tintOf(highlight.next),
                  [](State state) { return state == State::selectable; });
}

} // namespace backgammon
