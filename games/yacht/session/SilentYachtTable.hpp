#pragma once

#include "games/yacht/assets/YachtAssetManifest.hpp"

#include "host/scene/Entity.hpp"
#include "host/scene/Scene.hpp"

#include <memory>

namespace yacht {

// One device's yacht table for a headless match: the real table on a scene of its own that no
// one draws (the dice fly and land as on screen), with the catalogue's models.
struct SilentYachtTable {
    SilentYachtTable();
    std::shared_ptr<host::Scene> scene;
    std::shared_ptr<host::Entity> root;
    std::shared_ptr<const YachtAssetManifest> assets;
};

} // namespace yacht
