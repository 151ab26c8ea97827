#pragma once

#include "platform/assets/QFAudioGroupAsset.hpp"
#include "platform/entities/EntityHighlighter.hpp"

#include "host/scene/Entity.hpp"

#include <memory>
#include <optional>

namespace chess {

// The highlight a piece asks for and the one it shows. The table writes the requests ("next");
// ChessPieceUISystem applies a change once, on the frame it sees it, and records it ("current").
struct ChessPieceUIComponent {
    enum class HighlightState { undefined, none, hover, grabbed };

    // The model that is tinted: the piece's resting look; none for the piece itself (which
    // would otherwise hold itself alive).
    std::shared_ptr<host::Entity> defaultModelEntity;
    HighlightState nextHighlightState = HighlightState::none;
    HighlightState currentHighlightState = HighlightState::undefined;
    // A king in check glows as threatened, over any hover or grab.
    bool nextIsThreatened = false;
    bool currentIsThreatened = false;
};

// Every piece carries one; a sound a highlight may play, none for chess pieces so far.
struct EntityHighlightComponent {
    std::optional<platform::QFAudioGroupAsset> highlightAudio;
};

// Turns a piece's requested highlight into the tint of its model, once per change: threatened
// first, else hover, grabbed (shown as selected) or none; undefined records the change and
// leaves the tint as it is. A piece with a glow (the flat tokens, seen from straight above,
// whose rim never faces the viewer) shows the highlight as a halo of its colour around it.
class ChessPieceUISystem {
public:
    static constexpr const char* glowEntityName = "Chess Highlight Glow";
    // The component a new piece starts with: its resting look is the model to tint.
    static ChessPieceUIComponent componentFor(host::Entity& piece);
    // Gives a piece of this radius the halo it shows its highlight with (hidden at first).
    static void addGlow(host::Entity& piece, float radius);
    // A piece without the component is a fault of the table: it stops with the entity's name.
    void update(host::Entity& piece);

private:
    platform::EntityHighlighter highlighter_;
};

} // namespace chess
