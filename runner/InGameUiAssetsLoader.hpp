#pragma once

#include "platform/widgets3d/BasicUiAssets.hpp"
#include "runner/SessionAssetLoader.hpp"

#include "host/async/Task.hpp"

#include <memory>

namespace runner {

// Loads the shared 3D interface assets of a match from the interface and shadow catalogues:
// the runner's `loadInGameUIAssets` hook. Sounds load through a catalogue loader only (other
// loaders leave the widgets silent). A load that fails is logged and gives an empty set, so the
// match still starts.
host::Task<std::shared_ptr<const platform::InGameUIAssetSet>>
loadInGameUiAssets(std::shared_ptr<runner::SessionAssetLoader> loader);

} // namespace runner
