/*
 * Connects the settings to their store and reports writes to observers. A write queues a task on
 * the given executor, or else on the current main loop; the task looks up the observers when it
 * runs, so one added after the write but before the task is called too.
 */
#include "platform/foundation/AppSettings.hpp"

#include "host/async/MainLoop.hpp"
#include "host/storage/UserDefaults.hpp"

namespace platform {

AppSettings::AppSettings(std::shared_ptr<host::KeyValueStore> defaults, host::Executor* mainQueue)
    : defaults_(std::move(defaults)), mainQueue_(mainQueue) {}

std::shared_ptr<AppSettings> AppSettings::shared() {
    static const auto settings = std::make_shared<AppSettings>(host::UserDefaults::standard());
    return settings;
}

AppSettings::ObserverId AppSettings::addChangeObserver(std::function<void()> observer) {
    std::lock_guard lock(observers_->mutex);
    const ObserverId id = observers_->nextId++;
    observers_->callbacks.emplace(id, std::move(observer));
    return id;
}

void AppSettings::removeChangeObserver(ObserverId id) {
    std::lock_guard lock(observers_->mutex);
    observers_->callbacks.erase(id);
}

void AppSettings::announceChange() {
    host::Executor* queue = mainQueue_ ? mainQueue_ : host::MainLoop::currentOrNull();
    if (!queue) {
        return;
    }
    queue->execute([weakObservers = std::weak_ptr<Observers>(observers_)] {
        const auto observers = weakObservers.lock();
        if (!observers) {
            return;
        }
        // Calling from a copy, with the mutex released, lets a callback add or remove observers
        // without deadlock. One removed during the round is still called in it.
        std::vector<std::function<void()>> callbacks;
        {
            std::lock_guard lock(observers->mutex);
            for (const auto& [id, callback] : observers->callbacks) {
                callbacks.push_back(callback);
            }
        }
        for (const auto& callback : callbacks) {
            callback();
        }
    });
}

} // namespace platform
