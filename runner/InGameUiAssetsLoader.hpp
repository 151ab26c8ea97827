#pragma once

#include "platform/widgets3d/BasicUiAssets.hpp"
#include "runner/SessionAssetLoader.hpp"

#include "host/async/Task.hpp"

#include <memory>

namespace runner {

// The one load of the shared 3D interface assets: the models of the widgets (the hint box with
// its joints, every other model flattened), the hover and click sounds, the arrow, label and
// custom-icon textures, and the twelve avatar faces.
SessionKlumpDefinition inGameUiAssetsKlumpDefinition();

// Loads the shared 3D interface assets of a match from the interface and shadow catalogues:
// the runner's `loadInGameUIAssets` hook. A load that fails is logged once, at error level with
// the file that could not be read, and its error is thrown on to the caller; no partial set is
// ever returned.
host::Task<std::shared_ptr<const platform::InGameUIAssetSet>>
loadInGameUiAssets(std::shared_ptr<runner::SessionAssetLoader> loader);

} // namespace runner
