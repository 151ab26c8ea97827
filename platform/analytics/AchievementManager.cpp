/*
 * Turns units of progress into percentages and reports them to the game service, keeping reports
 * made while signed out for later. The manager queues each request and passes it to a handler. The
 * handler loads the current state from the service, computes the new total and sends it, or hands
 * the report to the backlog when the player is signed out. At sign-in the backlog replays its
 * stored reports through a handler of its own. Service errors caught on the way are logged and
 * become an empty or false result.
 */
#include "platform/analytics/AchievementManager.hpp"

#include "platform/foundation/Logging.hpp"

#include <algorithm>
#include <array>
#include <charconv>

namespace platform {

namespace {

void log(const std::string& message) {
    logMessage(message, LogCategory::gamekitAchievements);
}

// Names the stored list; with another key, reports already saved by an installed copy would no
// longer be found.
constexpr const char* backlogKey = "pendingAchievementReports";

// A double in its default text form, the shortest that reads back as the same value: "10.0",
// "0.3", "33.333333333333336".
std::string doubleText(double value) {
    // The shortest form of a double takes at most 24 characters, so the conversion cannot run out
    // of room.
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), written.ptr);
    // Whole numbers come out without a point: 10 gives "10" and becomes "10.0". The 'e' spares
    // forms such as "1e+20", and the 'n' spares "nan" and "inf".
    if (text.find_first_of(".en") == std::string::npos) {
        text += ".0";
    }
    return text;
}

} // namespace

// MARK: manager

void AchievementManager::report(AchievementIdentifier id, std::int64_t value) {
    std::weak_ptr<AchievementManager> weakSelf = weak_from_this();
    asyncQueue_.add([weakSelf, id, value]() -> host::Task<void> {
        auto self = weakSelf.lock();
        if (!self) {
            co_return;
        }
        // Takes its own reference to the handler and lets go of the manager before waiting, so a
        // slow request does not keep the manager alive.
        auto handler = self->achievementHandler_;
        self.reset();
        co_await handler->report(id, value);
    });
}

// Uses the same queue as report(), so a read queued behind a report sees the service after that
// report was handled. Gives nothing if the manager is gone when the job's turn comes.
host::Task<std::optional<AchievementData>> AchievementManager::achievementData(AchievementIdentifier id) {
    std::weak_ptr<AchievementManager> weakSelf = weak_from_this();
    auto job = [weakSelf, id]() -> host::Task<std::optional<AchievementData>> {
        auto self = weakSelf.lock();
        if (!self) {
            co_return std::nullopt;
        }
        auto handler = self->achievementHandler_;
        self.reset();
        co_return co_await handler->achievementData(id);
    };
    auto handle = asyncQueue_.add(std::move(job));
    co_return co_await handle.value();
}

// MARK: handler

GameKitAchievementHandler::GameKitAchievementHandler(std::shared_ptr<host::GameService> gameService,
                                                     std::shared_ptr<AchievementReportBacklog> backlog)
    : gameService_(std::move(gameService)), backlog_(std::move(backlog)) {}

host::Task<std::optional<std::vector<host::AchievementDescription>>>
GameKitAchievementHandler::loadGamekitAchivementsDescriptions() {
    try {
        co_return co_await gameService_->loadAchievementDescriptions();
    } catch (const std::exception& error) {
        log("failed loading achivements descriptions with error: " + std::string(error.what()));
    }
    // Reached only after an exception; a service that answers with no entries gives an empty list
    // instead, which callers treat as success.
    co_return std::nullopt;
}

host::Task<std::optional<std::vector<host::Achievement>>>
GameKitAchievementHandler::loadGamekitAchivements() {
    try {
        co_return co_await gameService_->loadAchievements();
    } catch (const std::exception& error) {
        log("failed loading achivements with error: " + std::string(error.what()));
    }
    co_return std::nullopt;
}

host::Task<std::optional<std::vector<AchievementData>>> GameKitAchievementHandler::loadAchievementData() {
    if (!gameService_->localPlayer().isAuthenticated) {
        log("not authenticated so discarding achivement");
        co_return std::nullopt;
    }
    const auto descriptions = co_await loadGamekitAchivementsDescriptions();
    if (!descriptions) {
        log("failed to load achivements descriptors");
        co_return std::nullopt;
    }
    const auto achievements = co_await loadGamekitAchivements();
    if (!achievements) {
        log("failed to load achivements");
        co_return std::nullopt;
    }
    std::vector<AchievementData> list;
    // Walks the app's own identifiers, so the result follows enum order and service entries
    // unknown to the app are ignored.
    for (const auto id : allAchievementIdentifiers()) {
        const auto raw = rawValue(id);
        // Stands in when the service has no progress stored for this achievement: 0 percent, not
        // completed.
        host::Achievement achievement{std::string(raw), 0, false};
        const auto stored = std::find_if(achievements->begin(), achievements->end(),
                                         [&](const host::Achievement& a) { return a.identifier == raw; });
        if (stored != achievements->end()) {
            achievement = *stored;
        }
        const auto description =
            std::find_if(descriptions->begin(), descriptions->end(),
                         [&](const host::AchievementDescription& d) { return d.identifier == raw; });
        if (description == descriptions->end()) {
            log("achivement descriptor with id " + std::string(raw) + " is not available on the server");
            // Without a description the achievement is left out, so achievementData() finds
            // nothing for it and report() sends nothing.
            continue;
        }
        list.push_back(AchievementData{id, description->title, achievement.percentComplete,
                                       description->isHidden, achievement.isCompleted(),
                                       description->unachievedDescription, description->achievedDescription});
    }
    co_return list;
}

host::Task<std::optional<AchievementData>>
GameKitAchievementHandler::achievementData(AchievementIdentifier id) {
    const auto all = co_await loadAchievementData();
    if (!all) {
        co_return std::nullopt;
    }
    for (const auto& data : *all) {
        if (data.id == id) {
            co_return data;
        }
    }
    co_return std::nullopt;
}

host::Task<void> GameKitAchievementHandler::report(AchievementIdentifier id, std::int64_t value) {
    // Without a backlog a signed-out report goes on to loadAchievementData(), which logs it as
    // discarded.
    if (backlog_ && !gameService_->localPlayer().isAuthenticated) {
        log("not authenticated so keeping achivement " + std::string(rawValue(id)) + " for the next sign-in");
        backlog_->keep(id, value);
        co_return;
    }
    // The current percentage must be fetched first, because the service is sent a new total and
    // not an increment.
    const auto data = co_await achievementData(id);
    if (!data) {
        log("no achivement available");
        co_return;
    }
    co_await reportGamekitAchivement(*data, value);
}

// Adds the value's share of the units to the current percentage. With 10 units, 30 percent and a
// value of 2 the result is 30 + 2/10 * 100 = 50; from 95 percent a value of 1 gives 105, cut to
// 100.
std::optional<double> GameKitAchievementHandler::newPercent(const AchievementData& data, std::int64_t value) {
    const auto raw = std::string(rawValue(data.id));
    if (data.isCompleted) {
        log("achivement " + raw + " is already completed to ignore report");
        return std::nullopt;
    }
    // Refuses zero as well as negative values, so a report never lowers the progress.
    if (value < 1) {
        log("not possible to give negative point value in achivement: " + raw);
        return std::nullopt;
    }
    const double percent =
        data.currentPercent + (static_cast<double>(value) / static_cast<double>(units(data.id))) * 100.0;
    return std::clamp(percent, 0.0, 100.0);
}

// Takes the data by value, so the coroutine owns its copy while it waits. False also means that
// newPercent() found nothing to send.
host::Task<bool> GameKitAchievementHandler::reportGamekitAchivement(AchievementData data,
                                                                    std::int64_t value) {
    const auto percent = newPercent(data, value);
    if (!percent) {
        co_return false;
    }
    std::vector<host::Achievement> list(1);
    list[0].identifier = std::string(rawValue(data.id));
    list[0].percentComplete = *percent;
    list[0].showsCompletionBanner = true;
    try {
        co_await gameService_->reportAchievements(std::move(list));
    } catch (const std::exception& error) {
        log("failed reporting achivement with error: " + std::string(error.what()));
        co_return false;
    }
    log("reported achivement: " + std::string(caseName(data.id)) + " with percentage " +
        doubleText(*percent));
    co_return true;
}

// MARK: backlog

AchievementReportBacklog::AchievementReportBacklog(std::shared_ptr<host::GameService> gameService,
                                                   std::shared_ptr<host::KeyValueStore> store)
    : gameService_(std::move(gameService)), store_(std::move(store)) {}

std::shared_ptr<AchievementReportBacklog>
AchievementReportBacklog::create(std::shared_ptr<host::GameService> gameService,
                                 std::shared_ptr<host::KeyValueStore> store) {
    // The constructor is private, which rules out make_shared. The shared pointer must exist
    // before the observer is added, since the observer needs a weak pointer to it.
    auto backlog = std::shared_ptr<AchievementReportBacklog>(
        new AchievementReportBacklog(gameService, std::move(store)));
    std::weak_ptr<AchievementReportBacklog> weakBacklog = backlog;
    // Holds the backlog weakly: the backlog owns the service, so a strong reference here would
    // form a cycle and the destructor would never run.
    backlog->observer_ = gameService->addAuthenticationObserver([weakBacklog] {
        host::MainLoop::current().post([weakBacklog] {
            auto self = weakBacklog.lock();
            // Checked when the posted work runs, not when the observer is called, as the player or
            // the list may have changed in between.
            if (!self || !self->gameService_->localPlayer().isAuthenticated || self->pending().empty()) {
                return;
            }
            host::spawn([self]() -> host::Task<void> { co_await self->flush(); });
        });
    });
    return backlog;
}

AchievementReportBacklog::~AchievementReportBacklog() {
    // Empty if adding the observer did not complete in create().
    if (observer_) {
        gameService_->removeAuthenticationObserver(*observer_);
    }
}

std::vector<AchievementReportBacklog::Pending> AchievementReportBacklog::pending() const {
    std::vector<Pending> list;
    const auto stored = store_->object(backlogKey);
    if (!stored || !stored->is_array()) {
        return list;
    }
    // The key checks come before the reads because operator[] on a const JSON object requires the
    // key to exist.
    for (const auto& entry : *stored) {
        // Entries that do not read (an edited or corrupt file) are skipped, not fatal.
        if (!entry.is_object() || !entry.contains("id") || !entry.contains("value") ||
            !entry["id"].is_string() || !entry["value"].is_number_integer()) {
            continue;
        }
        // An identifier the table does not know is skipped too, and is gone from the store after
        // the next keep() or flush().
        if (const auto id = achievementIdentifier(entry["id"].get<std::string>())) {
            list.push_back(Pending{*id, entry["value"].get<std::int64_t>()});
        }
    }
    return list;
}

void AchievementReportBacklog::store(const std::vector<Pending>& pending) {
    auto array = nlohmann::json::array();
    for (const auto& entry : pending) {
        // Saves the service identifier and not the enum's number, so reordering the enum does not
        // change what stored reports mean. An entry reads {"id": "chessEasyWin10", "value": 2}.
        array.push_back({{"id", std::string(rawValue(entry.id))}, {"value", entry.value}});
    }
    store_->setObject(backlogKey, std::move(array));
}

// Appends without merging, so two reports for one achievement stay two entries in the order they
// came.
void AchievementReportBacklog::keep(AchievementIdentifier id, std::int64_t value) {
    auto list = pending();
    list.push_back(Pending{id, value});
    store(list);
}

host::Task<void> AchievementReportBacklog::flush() {
    // A call made while another flush is waiting on the service returns at once and leaves the
    // sending to the first.
    if (flushing_) {
        co_return;
    }
    flushing_ = true;
    const auto list = pending();
    // Emptied before sending, because a report can come back through keep() if the player signs
    // out midway; clearing afterwards would erase it.
    store({});
    // Keeps the backlog alive across the waits below.
    auto self = shared_from_this();
    GameKitAchievementHandler handler(gameService_, self);
    for (const auto& entry : list) {
        // One at a time, since each report builds on the stored percentage. Two reports of 1 with
        // 10 units go from 0 to 10 to 20; sent together, both could start from 0 and end at 10.
        co_await handler.report(entry.id, entry.value);
    }
    flushing_ = false;
}

} // namespace platform
