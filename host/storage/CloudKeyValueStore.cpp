/*
 * Adds change observers to the file-backed store: a fresh read of the file yields the keys that
 * differ, and the observers registered at that moment are called with them, one after another, on
 * the calling thread. The observer list has its own mutex, apart from the one that guards the
 * values.
 */
#include "host/storage/CloudKeyValueStore.hpp"

#include "host/storage/AppPaths.hpp"

namespace host {

std::shared_ptr<CloudKeyValueStore> CloudKeyValueStore::standard() {
    static const auto store = std::make_shared<CloudKeyValueStore>(AppPaths::playdenHome() / "cloud.json");
    return store;
}

CloudKeyValueStore::ObserverId CloudKeyValueStore::addChangeObserver(ChangeObserver observer) {
    std::lock_guard lock(observersMutex_);
    const ObserverId id = nextObserverId_++;
    observers_.emplace(id, std::move(observer));
    return id;
}

void CloudKeyValueStore::removeChangeObserver(ObserverId id) {
    std::lock_guard lock(observersMutex_);
    observers_.erase(id);
}

void CloudKeyValueStore::synchronize() {
    const auto changed = reload();
    if (changed.empty()) {
        return;
    }
    std::vector<ChangeObserver> observers;
    {
        std::lock_guard lock(observersMutex_);
        for (const auto& [id, observer] : observers_) {
            // Ids count up from 1, so map order is the order of registration.
            observers.push_back(observer);
        }
    }
    // Called without the lock, so an observer may read the store or remove itself.
    for (const auto& observer : observers) {
        observer(changed);
    }
}

} // namespace host
