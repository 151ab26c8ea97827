#pragma once

#include "platform/widgets3d/BasicUiAssets.hpp"

#include "platform/entities/PerComponentSystem.hpp"

#include "host/scene/Scene.hpp"

#include <array>
#include <memory>
#include <unordered_set>
#include <vector>

namespace platform {

enum class FeedbackType { hidden, available, cancel, warning };

// A marker's state: what the game wants shown (type, hovered) and what the system has drawn so
// far (the fade value t and the hover clock). The service writes it, QFFeedbackSystem animates it.
struct FeedbackComponent {
    std::int64_t id = 0;
    std::int64_t subId = 0;
    QFModel baseAvailableModel;
    QFModel baseAvailableHighlightModel;
    QFModel baseCancelModel;
    QFModel baseCancelHighlightModel;
    QFModel baseWarningModel;
    double animSpeed = 6.0;
    double scale = 1.0;
    FeedbackType type = FeedbackType::hidden;
    bool hovered = false;
    double t = 0;
    double timeHovered = 0;

    // Hides the available, cancel and warning looks (the highlights stay as they are).
    FeedbackComponent(std::int64_t id, std::int64_t subId, QFModel available, QFModel availableHighlight,
                      QFModel cancel, QFModel cancelHighlight, QFModel warning, double animSpeed);
};

// A created marker: its number, root entity and five look entities (available, available
// highlight, cancel, cancel highlight, warning). The game places the root.
struct QFFeedback {
    std::int64_t componentId = 0;
    std::shared_ptr<host::Entity> entity;
    std::array<std::shared_ptr<host::Entity>, 5> models;
};

// How games show where something can go: markers by the game's sub-identifiers.
class AnyFeedbackService {
public:
    virtual ~AnyFeedbackService() = default;
    virtual QFFeedback createFeedback(std::int64_t subId, const host::Vec3& position) = 0;
    // Cancel wins over available for an id in both lists; other markers keep their look.
    virtual void showAvailableAndCancel(host::Scene& scene,
                                        const std::unordered_set<std::int64_t>& availableIds,
                                        const std::unordered_set<std::int64_t>& cancelIds) = 0;
    virtual void showWarnings(host::Scene& scene, const std::unordered_set<std::int64_t>& ids) = 0;
    virtual void hideAvailableAndCancel(host::Scene& scene) = 0;
    virtual void hideWarnings(host::Scene& scene) = 0;
    virtual void setHovered(bool hovered, host::Scene& scene,
                            const std::unordered_set<std::int64_t>& ids) = 0;
};

class QFFeedbackService final : public AnyFeedbackService {
public:
    explicit QFFeedbackService(std::shared_ptr<const BasicUiAssets> uiAssets)
        : uiAssets_(std::move(uiAssets)) {}

    QFFeedback createFeedback(std::int64_t subId, const host::Vec3& position) override;
    void showAvailableAndCancel(host::Scene& scene, const std::unordered_set<std::int64_t>& availableIds,
                                const std::unordered_set<std::int64_t>& cancelIds) override;
    void showWarnings(host::Scene& scene, const std::unordered_set<std::int64_t>& ids) override;
    void hideAvailableAndCancel(host::Scene& scene) override;
    void hideWarnings(host::Scene& scene) override;
    void setHovered(bool hovered, host::Scene& scene, const std::unordered_set<std::int64_t>& ids) override;

private:
    std::shared_ptr<const BasicUiAssets> uiAssets_;
};

// Animates every marker of the scene each frame: model switching, the fade (every look's
// materials take the eased opacity, so all five fade alike) and the hover clock.
class QFFeedbackSystem final : public PerComponentSystem<FeedbackComponent, QFFeedbackSystem> {
public:
    using PerComponentSystem::PerComponentSystem;
    static void updateMarker(host::Entity& entity, double deltaTime);
    static void step(host::Entity& entity, double deltaTime) { updateMarker(entity, deltaTime); }
    // While a marker is hovered (its highlight pulses) or fades in or out.
    static bool isMoving(const FeedbackComponent& component);
};

// Registers the platform's custom systems for every scene; safe to call on every session load.
namespace SystemsAndComponentsRegistrator {
void registerAll();
}

} // namespace platform
