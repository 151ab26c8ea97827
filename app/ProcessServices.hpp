#pragma once

#include <string>
#include <vector>

#include "app/SessionAssetLoaders.hpp"

#include "host/async/MainLoop.hpp"
#include "host/gameservice/GameService.hpp"
#include "host/reactive/Cancellable.hpp"
#include "platform/analytics/AnalyticsSessionContext.hpp"
#include "platform/analytics/CorvaneTelemetryService.hpp"
#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "platform/assets/audio/MusicPlayer.hpp"
#include "runner/SessionServices.hpp"

#include <memory>

namespace app {

// The leaderboards of the daily challenges (Klondike's deal, the word puzzle), which the game
// service's pages list.
const std::vector<std::string>& dailyLeaderboardIdentifiers();
// The string keys of the daily leaderboards' names, by identifier.
const std::vector<std::pair<std::string, std::string>>& dailyLeaderboardTitleKeys();

// The services that live as long as the process, made in the order the start-up needs them.
struct ProcessServices {
    std::shared_ptr<platform::AudioEnginePlayer> audioEngine;
    std::shared_ptr<platform::CorvaneTelemetryService> telemetry;
    std::shared_ptr<platform::AnalyticsSessionContext> analytics;
    std::shared_ptr<platform::MusicPlayer> musicPlayer;
    std::shared_ptr<host::GameService> gameService;
    std::shared_ptr<SessionAssetLoaders> assetLoaders;
    // Names the game service's achievements anew when the player changes the language.
    std::shared_ptr<host::AnyCancellable> achievementNames;
};

ProcessServices makeProcessServices(host::MainLoop& loop);

// What one game session gets from the process: a loader of its own, the sound, the game service.
runner::SessionServices makeSessionServices(const ProcessServices& services);

} // namespace app
