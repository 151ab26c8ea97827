#pragma once

#include "host/scene/Entity.hpp"

#include <glm/glm.hpp>

#include <memory>

namespace backgammon {

// The highlight tints of the table's pieces, dice and cube: none, the red of a blot the other
// side may hit, and the yellow of a piece held or chosen, of a die the held piece's move would
// use and of a cube that may be offered.
enum class BackgammonTint { none, threat, yellow };

// One model's tint, moved to a new one over 0.2 s from what it shows. A tint shows as a glow of
// its colour, over a base colour drawn towards red for the threat (the glow alone would not show
// on a light piece), and as the custom value of the models' glow shaders, which pulse in its
// colour while it is not none.
class BackgammonHighlightTint {
public:
    static constexpr double fadeSeconds = 0.2;

    explicit BackgammonHighlightTint(std::shared_ptr<host::Entity> model);

    // Starts a fade when the tint differs from the one last wanted; nothing otherwise, so that
    // asking again every frame never restarts it.
    void want(BackgammonTint tint);
    BackgammonTint wanted() const { return wanted_; }
    // One frame of `deltaTime` seconds of the fade.
    void step(double deltaTime);
    bool isSettled() const { return progress_ >= 1.0f; }

    // The glow and the base colour the tint ends at.
    static glm::vec3 glowOf(BackgammonTint tint);
    static glm::vec3 baseOf(BackgammonTint tint);
    // The tint as the glow shaders take it (rgb of their custom value).
    static glm::vec3 pulseOf(BackgammonTint tint);

private:
    void apply();

    std::shared_ptr<host::Entity> model_;
    BackgammonTint wanted_ = BackgammonTint::none;
    glm::vec3 glowFrom_{0.0f}, baseFrom_{1.0f}, pulseFrom_{0.0f};
    glm::vec3 glow_{0.0f}, base_{1.0f}, pulse_{0.0f};
    float progress_ = 1.0f;
};

// Sends the entity big or small when it carries a ScalerComponent (brought by its asset); an
// entity without one keeps its size. Nothing changes while the flag already is `big`.
void setScaledUp(host::Entity& entity, bool big);

// What a piece, a die or the cube is asked to show next and what it shows now. Highlights are
// lazy: callers write the next state (and whether it is threatened) and ask for it to be shown,
// which does nothing while it is the one shown. Nothing is shown before the first request.
enum class BackgammonPieceHighlightState { undefined, none, hover, grabbed };
enum class BackgammonDiceHighlightState { undefined, none, hover, hoveringOverPoint };
enum class BackgammonCubeHighlightState { undefined, none, selectable };

template <typename State> struct BackgammonHighlight {
    State next = State::none;
    State current = State::undefined;
    bool nextIsThreatened = false;
    bool currentIsThreatened = false;

    // Records the next state as the one shown; false when it already was.
    bool take() {
        if (next == current && nextIsThreatened == currentIsThreatened) {
            return false;
        }
        current = next;
        currentIsThreatened = nextIsThreatened;
        return true;
    }
};

// The tint a highlight shows: the threat's red over anything, the yellow of a grabbed piece, of a
// die the held piece's move would use and of a cube that may be offered, else none.
BackgammonTint tintOf(BackgammonPieceHighlightState state, bool threatened);
BackgammonTint tintOf(BackgammonDiceHighlightState state, bool threatened);
BackgammonTint tintOf(BackgammonCubeHighlightState state);

// Shows the next state when it is not the one shown: the tint fades to it over 0.2 s, and the
// entity goes big (hovered, grabbed, hovering over a point, selectable) or small (none, or
// threatened); undefined is recorded and changes neither.
void updateHighlight(BackgammonHighlight<BackgammonPieceHighlightState>& highlight,
                     BackgammonHighlightTint& tint, host::Entity& entity);
void updateHighlight(BackgammonHighlight<BackgammonDiceHighlightState>& highlight,
                     BackgammonHighlightTint& tint, host::Entity& entity);
void updateHighlight(BackgammonHighlight<BackgammonCubeHighlightState>& highlight,
                     BackgammonHighlightTint& tint, host::Entity& entity);

} // namespace backgammon
