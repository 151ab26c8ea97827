#include "games/chess/visuals/ChessPieceHighlight.hpp"

#include "games/chess/assets/ChessCosmetics.hpp"

#include "platform/entities/EntityHelpers.hpp"
#include "host/scene/ModelEntity.hpp"

#include <variant>

namespace chess {

namespace {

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

} // namespace

ChessPieceUIComponent ChessPieceUISystem::componentFor(host::Entity& piece) {
    ChessPieceUIComponent component;
    component.defaultModelEntity = piece.findEntity(ChessCosmetics::staticModelEntityName);
    return component;
}

void ChessPieceUISystem::update(host::Entity& piece) {
    auto* component = piece.get<ChessPieceUIComponent>();
    if (!component)
        return;
    if (component->nextHighlightState == component->currentHighlightState &&
        component->nextIsThreatened == component->currentIsThreatened)
        return;
    std::optional<platform::EntityHighlightType> type;
    if (component->nextIsThreatened) {
        type = platform::EntityHighlightType::threat;
    } else {
        switch (component->nextHighlightState) {
        case ChessPieceUIComponent::HighlightState::undefined: break;
        case ChessPieceUIComponent::HighlightState::none: type = platform::EntityHighlightType::none; break;
        case ChessPieceUIComponent::HighlightState::hover: type = platform::EntityHighlightType::hover; break;
        case ChessPieceUIComponent::HighlightState::grabbed: type = platform::EntityHighlightType::selected; break;
        }
    }
    host::Entity& model = component->defaultModelEntity ? *component->defaultModelEntity : piece;
    if (type && hasCustomMaterial(model))
        highlighter_.highlight(piece, model, *type);
    component->currentHighlightState = component->nextHighlightState;
    component->currentIsThreatened = component->nextIsThreatened;
}

} // namespace chess
