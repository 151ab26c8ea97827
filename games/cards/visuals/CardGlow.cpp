/*
 * Packs a card's glow and blanking into the four numbers its surface shader reads.
 */
#include "games/cards/visuals/CardGlow.hpp"

namespace cards {

float shaderValue(CardGlowColor color) {
    switch (color) {
    case CardGlowColor::red:
        return 0.0f;
    case CardGlowColor::orange:
        return 0.5f;
    case CardGlowColor::green:
        return 1.0f;
    }
    // Reached only by a value outside the three enumerators.
    return 0.0f;
}

glm::vec4 cardShaderLanes(const CardGlow& glow, float blankAmount) {
    switch (glow.kind) {
    case CardGlow::Kind::border:
        return {glow.strength, 0.0f, blankAmount, shaderValue(glow.color)};
    case CardGlow::Kind::filled:
        return {glow.strength, 1.0f, blankAmount, shaderValue(glow.color)};
    case CardGlow::Kind::none:
        break;
    }
    // The glow's own strength and colour are ignored here; blankAmount still passes through.
    return {0.0f, 0.0f, blankAmount, 0.5f};
}

} // namespace cards
