/*
 * Turns the highlight requested for a piece into a visible look, once per change.
 * ChessPieceUISystem::update() compares the request with the recorded state and picks one
 * highlight type. A model with a custom material is tinted through the highlighter, any other only
 * changes size, and a piece that was given a halo by addGlow() shows that as well. Requests are
 * not cleared here: a look stays until a request differs from the record.
 */
#include "games/chess/visuals/ChessPieceHighlight.hpp"

#include "games/chess/assets/ChessCosmetics.hpp"

#include "platform/entities/EntityComponents.hpp"
#include "platform/entities/EntityHelpers.hpp"
#include "platform/entities/ScalerComponent.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/TextureResource.hpp"

#include <algorithm>
#include <cmath>
#include <variant>

namespace chess {

namespace {

// One custom material among those of the first model entity is enough; an entity without a model
// counts as having none.
bool hasCustomMaterial(host::Entity& entity) {
    auto model = platform::firstModelEntity(entity);
    if (!model || !model->model())
        return false;
    for (const auto& material : model->model()->materials) {
        if (std::holds_alternative<host::CustomMaterial>(material))
            return true;
    }
    return false;
}

// What the highlighter does to the piece's scale: hovered and selected pieces are big.
void growWithHighlight(host::Entity& piece, platform::EntityHighlightType type) {
    // A piece without a scaler keeps its size. Threat is not one of the big types, so a hovered
    // king that comes into check stops being big.
    if (const auto* scaler = piece.get<platform::ScalerComponent>()) {
        platform::ScalerComponent changed = *scaler;
        changed.big =
            type == platform::EntityHighlightType::hover || type == platform::EntityHighlightType::selected;
        piece.set(changed);
    }
}

// Full in the middle, fading out over the outer half: drawn once, shared by every halo.
const std::shared_ptr<host::TextureResource>& haloTexture() {
    static const std::shared_ptr<host::TextureResource> texture = [] {
        constexpr int size = 64;
        host::RgbaBitmap bitmap{size, size, std::vector<std::uint8_t>(size * size * 4)};
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Pixel centres are mapped into -1...1, which keeps the disc symmetric: column 0
                // gives -63/64 and column 63 gives 63/64.
                const float dx = (static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f;
                // Distance 1 is the middle of the bitmap's edge. Up to 0.55 the fade is 1; at
                // 0.775 it is 0.5, which squares to 0.25 and is stored as 64. The corners lie
                // beyond 1, and the clamp keeps them at 0 instead of letting the square turn a
                // negative fade positive.
                const float fade = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) / 0.45f, 0.0f, 1.0f);
                const auto value = static_cast<std::uint8_t>(std::lround(fade * fade * 255.0f));
                auto* pixel = &bitmap.pixels[static_cast<std::size_t>((y * size + x) * 4)];
                // The same value in all four channels, so the fade is the same whichever channel
                // the opacity is read from.
                pixel[0] = pixel[1] = pixel[2] = pixel[3] = value;
            }
        }
        return host::TextureResource::make(std::move(bitmap), host::TextureSemantic::raw,
                                           host::TextureWrap::clampToEdge);
    }();
    return texture;
}

host::UnlitMaterial haloMaterial(platform::EntityHighlightType type) {
    host::UnlitMaterial material;
    float opacity = 0.0f;
    switch (type) {
    case platform::EntityHighlightType::none:
        break;
    case platform::EntityHighlightType::hover:
        material.color.tint = host::Color{1.0f, 0.95f, 0.8f, 1.0f};
        opacity = 0.65f;
        break;
    case platform::EntityHighlightType::selected:
        material.color.tint = host::Color{1.0f, 0.8f, 0.3f, 1.0f};
        opacity = 0.9f;
        break;
    case platform::EntityHighlightType::threat:
        material.color.tint = host::Color{1.0f, 0.15f, 0.1f, 1.0f};
        opacity = 0.9f;
        break;
    }
    material.blending = host::Blending::transparent(opacity, host::MaterialTexture{haloTexture()});
    return material;
}

void showHalo(host::Entity& halo, platform::EntityHighlightType type) {
    halo.setEnabled(type != platform::EntityHighlightType::none);
    if (const auto* model = halo.get<host::ModelComponent>()) {
        host::ModelComponent changed = *model;
        changed.materials = {haloMaterial(type)};
        halo.set(std::move(changed));
    }
}

} // namespace

// The plane's half size is 1.8 radii and the texture is full up to 0.55 of that, 0.99 radii, so
// the fade starts almost exactly at the piece's edge.
void ChessPieceUISystem::addGlow(host::Entity& piece, float radius) {
    // Reaching 0.8 of the piece's radius beyond its edge, just above the board under it.
    const float size = radius * 3.6f;
    auto halo = host::ModelEntity::make(
        glowEntityName, host::ModelComponent{host::MeshResource::generateHorizontalPlane(size, size),
                                             {haloMaterial(platform::EntityHighlightType::hover)}});
    halo->setPosition({0.0f, 0.0005f, 0.0f});
    halo->setEnabled(false);
    // As a child of the piece the halo follows its movement and scale, and update() finds it again
    // by its name.
    piece.addChild(halo);
}

ChessPieceUIComponent ChessPieceUISystem::componentFor(host::Entity& piece) {
    ChessPieceUIComponent component;
    // Without an entity of that name this stays empty and update() tints the piece itself. The new
    // component requests none but records undefined, so the first update sees a difference and
    // applies the resting look.
    component.defaultModelEntity = piece.findEntity(ChessCosmetics::staticModelEntityName);
    return component;
}

void ChessPieceUISystem::update(host::Entity& piece) {
    // Every piece gets its component when it is made: one without is a fault of the table.
    auto* component = &platform::requiredComponent<ChessPieceUIComponent>(piece);
    // Both fields have to match: when a check ends while the hover or grab stays the same, the
    // ordinary highlight still has to be put back.
    if (component->nextHighlightState == component->currentHighlightState &&
        component->nextIsThreatened == component->currentIsThreatened)
        return;
    std::optional<platform::EntityHighlightType> type;
    if (component->nextIsThreatened) {
        type = platform::EntityHighlightType::threat;
    } else {
        switch (component->nextHighlightState) {
        // The type stays empty, which skips the tint, the size change and the halo alike.
        case ChessPieceUIComponent::HighlightState::undefined:
            break;
        case ChessPieceUIComponent::HighlightState::none:
            type = platform::EntityHighlightType::none;
            break;
        case ChessPieceUIComponent::HighlightState::hover:
            type = platform::EntityHighlightType::hover;
            break;
        case ChessPieceUIComponent::HighlightState::grabbed:
            type = platform::EntityHighlightType::selected;
            break;
        }
    }
    host::Entity& model = component->defaultModelEntity ? *component->defaultModelEntity : piece;
    if (type && hasCustomMaterial(model)) {
        highlighter_.highlight(piece, model, *type);
    } else if (type) {
        // A look without a custom value to tint (the flat tokens) would stop the highlighter's
        // material animation; the piece still grows and shrinks with the highlight as it would.
        growWithHighlight(piece, *type);
    }
    if (auto halo = piece.findEntity(glowEntityName); halo && type)
        showHalo(*halo, *type);
    // Recorded even when no type was chosen; otherwise an undefined request would be taken up
    // again on every update.
    component->currentHighlightState = component->nextHighlightState;
    component->currentIsThreatened = component->nextIsThreatened;
}

} // namespace chess
