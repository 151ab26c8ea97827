#include "games/klondike/visuals/KlondikeCardGlow.hpp"

#include "platform/animation/LinearValue.hpp"
#include "platform/animation/MetaRigs.hpp"
#include "platform/entities/EntityHelpers.hpp"

#include <algorithm>

namespace klondike {

namespace {

// The emissive colour of a lit material, or null for one that has none.
host::EmissiveColorParameter* emissiveOf(host::Material& material) {
    if (auto* lit = std::get_if<host::PhysicallyBasedMaterial>(&material)) {
        return &lit->emissiveColor;
    }
    if (auto* custom = std::get_if<host::CustomMaterial>(&material)) {
        return &custom->emissiveColor;
    }
    return nullptr;
}

platform::MetaRigPtr glowRamp(const std::vector<std::shared_ptr<host::Entity>>& cards, double seconds, bool rising) {
    const auto easing = rising ? platform::EasingMode::easeIn(platform::EasingType::cubic{})
                               : platform::EasingMode::easeOut(platform::EasingType::cubic{});
    return std::make_shared<platform::LinearValue<double>>(seconds, 0.0, 1.0, platform::Easer{easing},
                                                           [cards, rising](double v) {
                                                               const float strength = static_cast<float>(rising ? v : 1.0 - v);
                                                               for (const auto& card : cards) {
                                                                   setRefusalGlow(*card, strength);
                                                               }
                                                           });
}

} // namespace

void setRefusalGlow(host::Entity& card, float strength) {
    const float red = std::clamp(strength, 0.0f, 1.0f);
    for (const auto& model : platform::allModelEntities(card)) {
        const host::ModelComponent* current = model->model();
        if (!current) {
            continue;
        }
        host::ModelComponent changed = *current;
        bool touched = false;
        for (auto& material : changed.materials) {
            if (auto* emissive = emissiveOf(material)) {
                emissive->color = host::Color{red, 0.0f, 0.0f, 1.0f};
                touched = true;
            }
        }
        if (touched) {
            model->set(std::move(changed));
        }
    }
}

float refusalGlowOf(host::Entity& card) {
    for (const auto& model : platform::allModelEntities(card)) {
        if (const host::ModelComponent* current = model->model()) {
            for (host::Material material : current->materials) {
                if (const auto* emissive = emissiveOf(material)) {
                    return emissive->color.r;
                }
            }
        }
    }
    return 0.0f;
}

platform::MetaRigPtr refusalGlowPulse(const std::vector<std::shared_ptr<host::Entity>>& cards) {
    return platform::metaInSequence({glowRamp(cards, 0.1, true), platform::metaDelay(0.05), glowRamp(cards, 0.3, false)});
}

} // namespace klondike
