#pragma once

#include "host/scene/Entity.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/Scene.hpp"
#include "host/scene/SceneBackground.hpp"

#include <memory>

namespace tools {

// What the benchmark adds to the table.
struct DemoTableExtras {
    int texturedObjects = 0; // extra textured PBR objects on the table
    int decals = 0;          // extra transparent decals
    bool skinnedMesh = false;
};

// A table to look at without any asset files: a warm wooden table top, a checkers board, a few
// turned pieces with soft contact shadows (transparent decals), a glossy die, under a sky that
// also lights the scene. Textures are drawn procedurally. Used by scenepreview and the render
// benchmark.
struct DemoTable {
    std::shared_ptr<host::Scene> scene;
    std::shared_ptr<host::Entity> root;
    std::shared_ptr<host::Entity> camera;
    host::SceneBackground background;

    static DemoTable make(const DemoTableExtras& extras = DemoTableExtras());
};

// A solid of revolution around +y from a profile of (radius, height) points, bottom to top.
std::shared_ptr<const host::MeshResource> makeLathe(const std::vector<host::Vec2>& profile,
                                                    int segments = 32);

// A bending bar of `joints` bones along +y, skinned smoothly between them.
std::shared_ptr<const host::MeshResource> makeSkinnedBar(int joints, float height, float radius);

} // namespace tools
