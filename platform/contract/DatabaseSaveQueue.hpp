#pragma once

#include "host/async/AsyncJobQueue.hpp"
#include "host/async/Cancellation.hpp"
#include "host/async/Sleep.hpp"
#include "host/async/Spawn.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/contract/PlayerSlotOccupantType.hpp"
#include "platform/foundation/Logging.hpp"

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

// Hands a match's statistics to the game's statistics writer without writing on every
// change: it keeps only the latest unsaved state and stores it from a loop that wakes once
// a second; `store` writes at once. Writes go through one first-in-first-out writer, so they
// land in the order they were asked for, and each outlives the queue.
template <typename Game>
class DatabaseSaveQueue : public std::enable_shared_from_this<DatabaseSaveQueue<Game>> {
public:
    struct SaveElement {
        typename Game::GameCreationDataType gameState;
        typename Game::ConfigurationType config;
        std::vector<PlayerSlotOccupantType<Game>> playerSlotTypes;
    };

    // Starts the save loop (on the worker pool; it holds the queue weakly).
    static std::shared_ptr<DatabaseSaveQueue> create(AppDatabase database) {
        std::shared_ptr<DatabaseSaveQueue> queue(new DatabaseSaveQueue(std::move(database)));
        std::weak_ptr<DatabaseSaveQueue> weak = queue;
        queue->saveTask_ = host::spawn(
            [weak]() -> host::Task<void> {
                while (!host::isCancelled()) {
                    if (auto self = weak.lock()) {
                        if (auto pending = self->takePending())
                            self->store(std::move(*pending));
                    }
                    co_await host::trySleepFor(1.0);
                }
            },
            host::RunOn::workerPool);
        return queue;
    }

    ~DatabaseSaveQueue() {
        saveTask_.cancel();
        logMessage("save queue deinit", LogCategory::statistics);
        if (auto pending = takePending())
            store(std::move(*pending));
    }

    // Makes the element the pending one; a pending element not yet stored is dropped.
    void enqueue(SaveElement element) {
        logMessage("enqueing statistics", LogCategory::statistics);
        std::lock_guard lock(mutex_);
        lastUnsavedItem_ = std::move(element);
    }

    // Drops whatever is pending and writes this element now; returns without waiting.
    void store(SaveElement element) {
        {
            std::lock_guard lock(mutex_);
            lastUnsavedItem_.reset();
        }
        writer_->add([element = std::move(element), database = database_]() -> host::Task<void> {
            logMessage("storing statistics", LogCategory::statistics);
            try {
                co_await Game::GameStatisticsType::updateStatistics(element.gameState, element.config,
                                                                    element.playerSlotTypes, database);
            } catch (const std::exception& e) {
                loggerFor(LogCategory::statistics)
                    .error(std::string("storing statistics failed: ") + e.what());
            }
        });
    }

    bool hasPending() const {
        std::lock_guard lock(mutex_);
        return lastUnsavedItem_.has_value();
    }

    const AppDatabase& database() const { return database_; }

private:
    explicit DatabaseSaveQueue(AppDatabase database)
        : database_(std::move(database)),
          writer_(std::make_shared<host::AsyncJobQueue>(host::RunOn::workerPool)) {}

    std::optional<SaveElement> takePending() {
        std::lock_guard lock(mutex_);
        return std::exchange(lastUnsavedItem_, std::nullopt);
    }

    AppDatabase database_;
    std::shared_ptr<host::AsyncJobQueue> writer_;
    mutable std::mutex mutex_;
    std::optional<SaveElement> lastUnsavedItem_;
    host::AnyTask saveTask_;
};

} // namespace platform
