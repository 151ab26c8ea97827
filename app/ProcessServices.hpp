#pragma once

#include <string>
#include <vector>

#include "app/MadeLater.hpp"
#include "app/SessionAssetLoaders.hpp"

#include "host/async/MainLoop.hpp"
#include "host/gameservice/GameService.hpp"
#include "host/reactive/Cancellable.hpp"
#include "platform/analytics/AnalyticsSessionContext.hpp"
#include "platform/analytics/CorvaneTelemetryService.hpp"
#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "platform/foundation/QFString.hpp"
#include "platform/assets/audio/MusicPlayer.hpp"
#include "runner/SessionServices.hpp"

#include <memory>

namespace app {

// The leaderboards of the daily challenges (Klondike's deal, the word puzzle), which the game
// service's pages list.
const std::vector<std::string>& dailyLeaderboardIdentifiers();
// The daily leaderboards' names, by identifier.
const std::vector<std::pair<std::string, platform::QFString>>& dailyLeaderboardTitles();

// What the first screen does not need: telemetry, the analytics session and the game service's
// declarations (its achievements in the player's language, the daily leaderboards).
struct ServicesAfterFirstScreen {
    std::shared_ptr<platform::CorvaneTelemetryService> telemetry;
    std::shared_ptr<platform::AnalyticsSessionContext> analytics;
    // Names the game service's achievements anew when the player changes the language.
    std::shared_ptr<host::AnyCancellable> achievementNames;
};

// The services that live as long as the process, made in the order the start-up needs them.
struct ProcessServices {
    // The sound device opens at the first sound, or once the first screen is up.
    std::shared_ptr<platform::AudioEnginePlayer> audioEngine;
    std::shared_ptr<platform::MusicPlayer> musicPlayer;
    std::shared_ptr<host::GameService> gameService;
    std::shared_ptr<SessionAssetLoaders> assetLoaders;
    // Made by completeAfterFirstScreen, or when first asked for.
    MadeLater<ServicesAfterFirstScreen> later;

    const std::shared_ptr<platform::AnalyticsSessionContext>& analytics() const {
        return later.get().analytics;
    }
};

ProcessServices makeProcessServices(host::MainLoop& loop);

// Does what the start-up left until its first screen was drawn: the services after it, and
// the sound device opened ahead of the first sound. The application calls it right after that
// frame, before any input is handled; calling it again does nothing new.
void completeAfterFirstScreen(const ProcessServices& services);

// What one game session gets from the process: a loader of its own, the sound, the game service.
runner::SessionServices makeSessionServices(const ProcessServices& services);

} // namespace app
