#pragma once

#include "host/async/AsyncJobQueue.hpp"
#include "host/async/MainLoop.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/contract/PlayerSlotOccupantType.hpp"
#include "platform/foundation/Logging.hpp"

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

// Hands a match's statistics to the game's statistics writer without writing on every
// change: it keeps only the latest unsaved state and stores it one second after the first
// change since the last save; `store` writes at once. Nothing pending, nothing waits: a still
// table is not woken every second to find nothing to save. Writes go through one
// first-in-first-out writer, so they land in the order they were asked for, and each outlives
// the queue. A save whose writes fail leaves the match among the database's unrecorded results
// until a later save of it lands.
template <typename Game>
class DatabaseSaveQueue : public std::enable_shared_from_this<DatabaseSaveQueue<Game>> {
public:
    struct SaveElement {
        typename Game::GameCreationDataType gameState;
        typename Game::ConfigurationType config;
        std::vector<PlayerSlotOccupantType<Game>> playerSlotTypes;
    };

    static std::shared_ptr<DatabaseSaveQueue> create(AppDatabase database) {
        return std::shared_ptr<DatabaseSaveQueue>(new DatabaseSaveQueue(std::move(database)));
    }

    ~DatabaseSaveQueue() {
        saveTimer_.cancel();
        logMessage("save queue deinit", LogCategory::statistics);
        if (auto pending = takePending())
            store(std::move(*pending));
    }

    // Makes the element the pending one; a pending element not yet stored is dropped. The
    // first element since the last save is stored a second later on the main loop (the wait
    // holds the queue weakly), with whatever was enqueued after it meanwhile.
    void enqueue(SaveElement element) {
        logMessage("enqueing statistics", LogCategory::statistics);
        std::lock_guard lock(mutex_);
        lastUnsavedItem_ = std::move(element);
        if (saveTimer_.isPending())
            return;
        auto* loop = host::MainLoop::currentOrNull();
        if (loop == nullptr)
            return; // no loop to wait on: stored when the queue goes
        saveTimer_ = loop->postAfter(saveDelaySeconds, [weak = this->weak_from_this()] {
            if (auto self = weak.lock()) {
                if (auto pending = self->takePending())
                    self->store(std::move(*pending));
            }
        });
    }

    // Drops whatever is pending and writes this element now; returns without waiting.
    void store(SaveElement element) {
        {
            std::lock_guard lock(mutex_);
            lastUnsavedItem_.reset();
        }
        writer_->add(
            [element = std::move(element), database = database_, match = match_]() -> host::Task<void> {
                logMessage("storing statistics", LogCategory::statistics);
                const auto failedBefore = database.failedWritesCounted();
                bool landed = true;
                try {
                    co_await Game::GameStatisticsType::updateStatistics(element.gameState, element.config,
                                                                        element.playerSlotTypes, database);
                } catch (const std::exception& e) {
                    loggerFor(LogCategory::statistics)
                        .error(std::string("storing statistics failed: ") + e.what());
                    landed = false;
                }
                // Each save holds the match's whole state: the latest one decides whether the
                // statistics leave this match out.
                if (landed && database.failedWritesCounted() == failedBefore)
                    database.unrecordedResults->saveLanded(Game::sessionType, match);
                else
                    database.unrecordedResults->saveFailed(Game::sessionType, match);
            });
    }

    bool hasPending() const {
        std::lock_guard lock(mutex_);
        return lastUnsavedItem_.has_value();
    }

    const AppDatabase& database() const { return database_; }

private:
    // The writes of this queue count their failures apart, so that each save knows whether it landed.
    explicit DatabaseSaveQueue(AppDatabase database)
        : database_(database.countingFailures()), match_(UnrecordedResults::nextMatch()),
          writer_(std::make_shared<host::AsyncJobQueue>(host::RunOn::workerPool)) {}

    static constexpr double saveDelaySeconds = 1.0;

    std::optional<SaveElement> takePending() {
        std::lock_guard lock(mutex_);
        return std::exchange(lastUnsavedItem_, std::nullopt);
    }

    AppDatabase database_;
    // This match among the results the statistics could not record.
    std::uint64_t match_;
    std::shared_ptr<host::AsyncJobQueue> writer_;
    mutable std::mutex mutex_;
    std::optional<SaveElement> lastUnsavedItem_;
    // The save waiting for its second to pass.
    host::TimerHandle saveTimer_;
};

} // namespace platform
