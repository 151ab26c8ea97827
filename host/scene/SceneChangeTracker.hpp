#pragma once

#include "host/scene/Entity.hpp"
#include "host/scene/Material.hpp"
#include "host/scene/Scene.hpp"
#include "host/scene/SceneBackground.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace host {

// Tells whether a view of a scene would look different from the last time it was asked:
// the camera, the background, the view's size, and every enabled entity's place in the
// hierarchy, transform, mesh, materials, joints and the content of the textures they use.
// It compares against a copy of what it saw, so a change made through any path (a setter,
// a component edited in place, a live texture replaced) is noticed; after the first look,
// asking about an unchanged scene allocates nothing.
//     SceneChangeTracker tracker;
//     scene.update(dt);
//     if (tracker.changed(scene, *camera, background, width, height)) draw();
class SceneChangeTracker {
public:
    bool changed(const Scene& scene, const Entity& camera, const SceneBackground& background, int widthPx,
                 int heightPx);
    // The next question answers true (the picture was lost).
    void invalidate() { valid_ = false; }

private:
    struct Seen {
        Entity::ID id = 0;
        std::size_t depth = 0;
        Transform transform;
        const void* mesh = nullptr;
        std::vector<Material> materials;
        std::vector<std::uint64_t> textureGenerations;
        std::vector<Transform> joints;
    };
    void visit(const Entity& entity, std::size_t depth);
    Seen& next();

    std::vector<Seen> seen_;
    std::size_t count_ = 0;
    bool differs_ = false;
    bool valid_ = false;
    std::vector<std::uint64_t> generations_; // scratch
    Mat4 camera_{1.0f};
    float cameraNear_ = 0, cameraFar_ = 0, cameraFov_ = 0;
    std::size_t backgroundKind_ = 0;
    Color backgroundColor_;
    const void* backgroundEnvironment_ = nullptr;
    const void* backgroundLighting_ = nullptr;
    int width_ = 0, height_ = 0;
};

} // namespace host
