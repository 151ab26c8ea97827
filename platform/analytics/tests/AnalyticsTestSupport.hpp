/*
 * Gives the analytics tests a session environment on temporary files, a service that keeps
 * reported records for inspection, and a miniature game to instantiate the generic contexts with.
 * The game's types refer to one another through aliases, and the encodeCoded overloads write JSON
 * keys that tests read back through RecordingService::json. DailyBoards::dailyDate is just
 * declared here; its definition is in GameServiceFeatureTests.cpp, so a program that uses it has
 * to link that file.
 */
#pragma once

#include "host/async/TestMainLoop.hpp"
#include "host/gameservice/FakeGameService.hpp"
#include "host/json/Codable.hpp"
#include "host/log/Log.hpp"
#include "host/storage/CloudKeyValueStore.hpp"
#include "host/storage/tests/TemporaryHome.hpp"
#include "platform/analytics/AnalyticsSessionContext.hpp"
#include "platform/analytics/Leaderboards.hpp"
#include "platform/analytics/TelemetrySendEvent.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/EmberwickGame.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <vector>

namespace analyticstest {

// A temporary folder that is removed afterwards.
struct TempFolder {
    host::testing::TemporaryFolder folder{"playden-analytics"};
    // Refers to the path of folder, so folder has to be declared first, and a copy of this struct
    // would still refer to the original's path.
    const std::filesystem::path& path = folder.path();
};

// What a test's analytics session runs on, kept in `folder`: its settings and cloud values in
// files there, a fake game service, and a clock stopped at a fixed time in UTC.
inline platform::AnalyticsEnvironment fixedEnvironment(const std::filesystem::path& folder,
                                                       host::Executor* mainQueue) {
    platform::AnalyticsEnvironment environment;
    environment.settings = std::make_shared<platform::AppSettings>(
        std::make_shared<host::KeyValueStore>(folder / "defaults.json"), mainQueue);
    environment.cloudStore = std::make_shared<host::CloudKeyValueStore>(folder / "cloud.json");
    environment.gameService = std::make_shared<host::FakeGameService>();
    // The same instant on each call, 00:16:40 on 1 January 1970, so durations measured with it are
    // 0.
    environment.now = [] {
        return host::Date::fromUnixSeconds(1000);
    };
    environment.timeZoneOffset = [](host::Date) {
        return 0.0;
    };
    return environment;
}

// Points PLAYDEN_HOME at a temporary folder for the test's lifetime.
using ScopedPlaydenHome = ::TemporaryHome;

// Keeps every record it is given.
class RecordingService final : public platform::AnalyticsService {
public:
    platform::Analytics::TrackingMode mode = platform::Analytics::TrackingMode::collectionOnly;
    std::vector<platform::TelemetrySendEventData> records;
    int submissions = 0;

    platform::Analytics::TrackingMode trackingMode() const override { return mode; }
    void setTrackingMode(platform::Analytics::TrackingMode m) override { mode = m; }
    // The mode is not consulted: records are kept in every mode.
    void track(const platform::TelemetrySendEventData& record) override { records.push_back(record); }
    // Counts the request and sends nothing. The co_return turns the function into a coroutine and
    // so supplies the returned Task.
    host::Task<void> submitSavedBatches() override {
        ++submissions;
        co_return;
    }
    // The record's JSON object.
    nlohmann::json json(std::size_t index) const {
        // The wrapper's id, version and time are fixed, and at() throws for an index past the last
        // record.
        platform::TelemetrySendEvent event{"ID", "game_event", "1", records.at(index), 0};
        return nlohmann::json::parse(event.jsonString());
    }
};

// A small daily game for the generic contexts and the ledger.
struct DailyConfigAnalytics {
    std::string theme;
};
inline void encodeCoded(host::Encoder& encoder, const DailyConfigAnalytics& data) {
    auto object = encoder.keyed();
    // A key of its own, apart from the "theme" that match start records also carry.
    object.encode("daily_config_theme", data.theme);
}
struct DailyGame;
struct DailyConfiguration {
    using AnalyticsData = DailyConfigAnalytics;
    // Without a day there is no leaderboard and no date, so a default configuration describes a
    // game that is not a daily one.
    std::optional<std::int64_t> day;
    std::string theme = "green";
    DailyConfigAnalytics analyticsData() const { return {theme}; }
};
struct DailyEvent {
    std::int64_t wordsFound = 0;
};
inline void encodeCoded(host::Encoder& encoder, const DailyEvent& event) {
    auto object = encoder.keyed();
    object.encode("ingame_event_type", std::string("foundWord"));
    object.encode("ingame_daily_words_found", event.wordsFound);
}
struct DailyBoards {
    using Game = DailyGame;
    // All days share one board id; the day decides just whether there is a board.
    static std::optional<DailyBoards> leaderboard(const DailyConfiguration& config) {
        return config.day ? std::optional<DailyBoards>(DailyBoards{}) : std::nullopt;
    }
    static std::optional<host::Date> dailyDate(const DailyConfiguration& config);
    std::string leaderboardId() const { return "dailyGame1"; }
};
struct DailyGame {
    using AiConfigurationType = platform::EmberwickAIConfiguration;
    using ConfigurationType = DailyConfiguration;
    using AnalyticsType = DailyEvent;
    using Leaderboards = DailyBoards;
    static platform::GameMetaDataRecord metaData() {
        platform::GameMetaDataRecord data;
        data.analyticsNameString = "dailygame";
        return data;
    }
};

} // namespace analyticstest
