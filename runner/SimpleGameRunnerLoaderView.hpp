#pragma once

#include "host/ui/UI.hpp"
#include "platform/contract/NetworkParticipantDatabase.hpp"
#include "platform/contract/PlayerData.hpp"
#include "runner/SimpleGameRunnerStage.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace runner {

// The runner's own artwork: the image behind the loading text.
struct GameRunnerAssets {
    // In the runner's bundle under the resources (drawn by `uigallery --runner-images`).
    static constexpr const char* heroArt = "Runner_Runner.bundle/HeroArt";
};

// What covers the 3D view while a session loads: the hero artwork filling the view (cropped,
// never stretched), the uppercase loading text centred 110 points above the bottom, and Back
// at the top leading corner (stop waiting for the others and leave). It follows the
// transport's participants with their loading flags while shown. When the session could not
// be built (`failure`), the text says that the game cannot open and which file is at fault.
host::ui::View SimpleGameRunnerLoaderView(std::shared_ptr<platform::NetworkParticipantDatabase> participants,
                                          std::vector<platform::NetworkPlayer> playersToLoad,
                                          std::function<void()> back,
                                          std::optional<SessionLoadError> failure = std::nullopt);

// The loading screen's first look, drawn in a moment: its warm backdrop without the artwork,
// the text or the 3D view. What answers a click at once while the rest is laid out and drawn.
host::ui::View SimpleGameRunnerLoaderCurtain();

} // namespace runner
