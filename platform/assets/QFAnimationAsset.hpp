#pragma once

#include "platform/assets/types/QFModelAsset.hpp"

#include <functional>
#include <optional>

namespace platform {

// The time window kept of a source animation, in seconds from its start.
struct QFAnimationTrimmingDefinition {
    double beginSecond = 0.0;
    double endSecond = 0.0;
    bool operator==(const QFAnimationTrimmingDefinition&) const = default;
};

// An animation taken from a model file: how the model is loaded to find it (skinned: flattened,
// the first joint-transform animation; hierarchical: kept with its hierarchy, the first
// animation), an optional window, and whether it repeats for ever.
struct QFAnimationDefinition {
    enum class AnimationType { skinned, hierarchical };

    QFModelAsset sourceFile;
    std::optional<QFAnimationTrimmingDefinition> trim;
    AnimationType animationType = AnimationType::skinned;
    bool loop = false;

    QFAnimationDefinition(QFModelAsset source,
                          std::optional<QFAnimationTrimmingDefinition> trim = std::nullopt,
                          AnimationType type = AnimationType::skinned, bool loop = false)
        : sourceFile(std::move(source)), trim(trim), animationType(type), loop(loop) {}
    QFAnimationDefinition(QFModelAsset source, AnimationType type)
        : sourceFile(std::move(source)), animationType(type) {}

    // The source counts by its model name alone, like the model asset itself.
    bool operator==(const QFAnimationDefinition&) const = default;
};

// The key of the loader's animation cache and of a klump's animation table.
struct QFAnimationAsset {
    QFAnimationDefinition animationDefinition;
    bool operator==(const QFAnimationAsset&) const = default;
};

} // namespace platform

template <> struct std::hash<platform::QFAnimationDefinition> {
    std::size_t operator()(const platform::QFAnimationDefinition& d) const noexcept {
        std::size_t seed = std::hash<platform::QFModelAsset>{}(d.sourceFile);
        const auto mix = [&seed](std::size_t value) {
            seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
        };
        if (d.trim) {
            mix(1);
            mix(std::hash<double>{}(d.trim->beginSecond));
            mix(std::hash<double>{}(d.trim->endSecond));
        } else {
            mix(0);
        }
        mix(static_cast<std::size_t>(d.animationType));
        mix(d.loop ? 1 : 0);
        return seed;
    }
};
template <> struct std::hash<platform::QFAnimationAsset> {
    std::size_t operator()(const platform::QFAnimationAsset& a) const noexcept {
        return std::hash<platform::QFAnimationDefinition>{}(a.animationDefinition);
    }
};
