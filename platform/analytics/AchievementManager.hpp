#pragma once

#include "host/async/Async.hpp"
#include "host/gameservice/GameService.hpp"
#include "host/storage/KeyValueStore.hpp"
#include "platform/analytics/AchievementIdentifier.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One achievement as the service knows it now.
struct AchievementData {
    AchievementIdentifier id{};
    std::string title;
    double currentPercent = 0;
    bool isHidden = false;
    bool isCompleted = false;
    std::string unachievedDescription;
    std::string achievedDescription;
};

class AchievementHandler {
public:
    virtual ~AchievementHandler() = default;
    virtual host::Task<void> report(AchievementIdentifier id, std::int64_t value) = 0;
    virtual host::Task<std::optional<AchievementData>> achievementData(AchievementIdentifier id) = 0;
};

// Reports made while the player is signed out wait here, kept in the user defaults
// ("pendingAchievementReports"), and are sent, in order, at the next sign-in. Confined to the
// main loop.
class AchievementReportBacklog : public std::enable_shared_from_this<AchievementReportBacklog> {
public:
    struct Pending {
        AchievementIdentifier id{};
        std::int64_t value = 0;
        friend bool operator==(const Pending&, const Pending&) = default;
    };

    static std::shared_ptr<AchievementReportBacklog> create(std::shared_ptr<host::GameService> gameService,
                                                            std::shared_ptr<host::KeyValueStore> store);
    ~AchievementReportBacklog();

    void keep(AchievementIdentifier id, std::int64_t value);
    std::vector<Pending> pending() const;
    // Sends every kept report (at sign-in; also callable directly). Reports that cannot be
    // answered stay kept.
    host::Task<void> flush();

private:
    AchievementReportBacklog(std::shared_ptr<host::GameService> gameService,
                             std::shared_ptr<host::KeyValueStore> store);
    void store(const std::vector<Pending>& pending);

    std::shared_ptr<host::GameService> gameService_;
    std::shared_ptr<host::KeyValueStore> store_;
    std::optional<host::GameService::ObserverId> observer_;
    bool flushing_ = false;
};

// The game service's achievements: loads the server's descriptions and the player's progress
// on every request (nothing is cached), turns units into percent and reports it.
class GameKitAchievementHandler final : public AchievementHandler {
public:
    explicit GameKitAchievementHandler(std::shared_ptr<host::GameService> gameService,
                                       std::shared_ptr<AchievementReportBacklog> backlog = nullptr);

    host::Task<void> report(AchievementIdentifier id, std::int64_t value) override;
    host::Task<std::optional<AchievementData>> achievementData(AchievementIdentifier id) override;

    // The answer a report sends; nothing when it must not be sent (logged).
    static std::optional<double> newPercent(const AchievementData& data, std::int64_t value);
    // Reports the progress to the service; false when the service refused it.
    host::Task<bool> reportGamekitAchivement(AchievementData data, std::int64_t value);
    host::Task<std::optional<std::vector<AchievementData>>> loadAchievementData();

private:
    host::Task<std::optional<std::vector<host::AchievementDescription>>> loadGamekitAchivementsDescriptions();
    host::Task<std::optional<std::vector<host::Achievement>>> loadGamekitAchivements();

    std::shared_ptr<host::GameService> gameService_;
    std::shared_ptr<AchievementReportBacklog> backlog_;
};

// Reports progress through a handler, one job at a time in the order asked, each after the
// service answered the previous one. Jobs hold the manager weakly: once it is gone they do
// nothing.
class AchievementManager : public std::enable_shared_from_this<AchievementManager> {
public:
    explicit AchievementManager(std::shared_ptr<AchievementHandler> handler)
        : achievementHandler_(std::move(handler)) {}

    // Returns at once; the report runs later on the main loop.
    void report(AchievementIdentifier id, std::int64_t value);
    host::Task<std::optional<AchievementData>> achievementData(AchievementIdentifier id);

private:
    host::AsyncJobQueue asyncQueue_;
    std::shared_ptr<AchievementHandler> achievementHandler_;
};

} // namespace platform
