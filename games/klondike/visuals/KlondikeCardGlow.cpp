#include "games/klondike/visuals/KlondikeCardGlow.hpp"

#include "platform/animation/LinearValue.hpp"
#include "platform/animation/MetaRigs.hpp"
#include "host/scene/ModelComponent.hpp"

#include <algorithm>

namespace klondike {

namespace {

// The base colour and emissive colour of a lit material, or nulls for one that has none.
struct LitLanes {
    host::BaseColorParameter* base = nullptr;
    host::EmissiveColorParameter* emissive = nullptr;
};
LitLanes lanesOf(host::Material& material) {
    if (auto* lit = std::get_if<host::PhysicallyBasedMaterial>(&material)) {
        return {&lit->baseColor, &lit->emissiveColor};
    }
    if (auto* custom = std::get_if<host::CustomMaterial>(&material)) {
        return {&custom->baseColor, &custom->emissiveColor};
    }
    return {};
}

// The tints a model had before it first glowed, one per material, so that the glow going out
// gives them back exactly.
struct RefusalGlowBase {
    std::vector<host::Color> tints;
};

// Every entity of the subtree that draws a model, the entity itself first.
void collectModels(host::Entity& entity, std::vector<host::Entity*>& models) {
    if (entity.get<host::ModelComponent>()) {
        models.push_back(&entity);
    }
    for (const auto& child : entity.children()) {
        collectModels(*child, models);
    }
}

std::vector<host::Entity*> modelsOf(host::Entity& card) {
    std::vector<host::Entity*> models;
    collectModels(card, models);
    return models;
}

platform::MetaRigPtr glowRamp(const std::vector<std::shared_ptr<host::Entity>>& cards, double seconds,
                              bool rising) {
    const auto easing = rising ? platform::EasingMode::easeIn(platform::EasingType::cubic{})
                               : platform::EasingMode::easeOut(platform::EasingType::cubic{});
    return std::make_shared<platform::LinearValue<double>>(
        seconds, 0.0, 1.0, platform::Easer{easing}, [cards, rising](double v) {
            const float strength = static_cast<float>(rising ? v : 1.0 - v);
            for (const auto& card : cards) {
                setRefusalGlow(*card, strength);
            }
        });
}

} // namespace

void setRefusalGlow(host::Entity& card, float strength) {
    // A white face cannot turn red by light added alone: the glow takes green and blue out of
    // the colour and adds a red light.
    const float red = std::clamp(strength, 0.0f, 1.0f);
    for (host::Entity* model : modelsOf(card)) {
        host::ModelComponent changed = *model->get<host::ModelComponent>();
        if (!model->get<RefusalGlowBase>()) {
            RefusalGlowBase base;
            for (host::Material& material : changed.materials) {
                const LitLanes lanes = lanesOf(material);
                base.tints.push_back(lanes.base ? lanes.base->tint : host::Color::white());
            }
            model->set(std::move(base));
        }
        const RefusalGlowBase& base = *model->get<RefusalGlowBase>();
        bool touched = false;
        for (std::size_t i = 0; i < changed.materials.size() && i < base.tints.size(); ++i) {
            const LitLanes lanes = lanesOf(changed.materials[i]);
            if (!lanes.base) {
                continue;
            }
            const host::Color tint = base.tints[i];
            const float keep = 1.0f - 0.6f * red;
            lanes.base->tint = host::Color{tint.r, tint.g * keep, tint.b * keep, tint.a};
            lanes.emissive->color = host::Color{0.35f * red, 0.0f, 0.0f, 1.0f};
            touched = true;
        }
        if (touched) {
            model->set(std::move(changed));
        }
    }
}

float refusalGlowOf(host::Entity& card) {
    for (host::Entity* model : modelsOf(card)) {
        for (host::Material material : model->get<host::ModelComponent>()->materials) {
            if (const LitLanes lanes = lanesOf(material); lanes.emissive) {
                return lanes.emissive->color.r / 0.35f;
            }
        }
    }
    return 0.0f;
}

platform::MetaRigPtr refusalGlowPulse(const std::vector<std::shared_ptr<host::Entity>>& cards) {
    return platform::metaInSequence(
        {glowRamp(cards, 0.1, true), platform::metaDelay(0.05), glowRamp(cards, 0.3, false)});
}

} // namespace klondike
