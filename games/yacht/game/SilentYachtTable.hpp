#pragma once

#include "games/yacht/assets/YachtAssetManifest.hpp"
#include "games/yacht/visuals/YachtTablePresentation.hpp"

#include "host/scene/Entity.hpp"
#include "host/scene/Scene.hpp"

#include <memory>

namespace yacht {

// One device's yacht table for a headless match: the real table on a scene of its own that no
// one draws (the dice fly and land as on screen), with the catalogue's models. The dice's
// queue of actions lives in the 3D table, so a headless device runs it too.
struct SilentYachtTable {
    SilentYachtTable();
    std::shared_ptr<host::Scene> scene;
    std::shared_ptr<host::Entity> root;
    std::shared_ptr<const YachtAssetManifest> assets;
    // How the 3D table is made besides its assets and root: on a headless device a blank pad and
    // possible scores without text (nobody looks); a test may draw, shade or seat a viewer.
    YachtTablePresentation::Setup looks;
    // The 3D table the device's instance made on `root`, once made.
    std::shared_ptr<YachtTablePresentation> presentation;
};

} // namespace yacht
