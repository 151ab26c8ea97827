#pragma once

#include <glm/vec4.hpp>

namespace cards {

// The colours a card may glow in.
enum class CardGlowColor { red, orange, green };

// The colour as the card surface shader reads it: 0, 0.5 and 1.
float shaderValue(CardGlowColor color);

// A card's glow: an outline, a glow over the whole card, or none, in a colour and a strength
// (1 is full).
struct CardGlow {
    enum class Kind { border, filled, none };
    Kind kind = Kind::none;
    CardGlowColor color = CardGlowColor::red;
    float strength = 0.0f;

    static CardGlow border(CardGlowColor color, float strength) { return {Kind::border, color, strength}; }
    static CardGlow filled(CardGlowColor color, float strength) { return {Kind::filled, color, strength}; }
    static CardGlow none() { return {}; }
    friend bool operator==(const CardGlow&, const CardGlow&) = default;
};

// The four lanes of the card surface shader's custom value: x the glow's strength, y 1 for a
// glow over the whole card (0 an outline), z how far the face is blanked out, w the glow's
// colour. Without a glow the strength is 0 and the colour lane 0.5.
glm::vec4 cardShaderLanes(const CardGlow& glow, float blankAmount);

} // namespace cards
