#pragma once

#include "host/storage/KeyValueStore.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {

// The user's cloud key-value store, kept in $PLAYDEN_HOME/cloud.json. Changes made through
// this object are not announced (as with the platform's store); changes that arrive from
// elsewhere (another process wrote the file) are found by synchronize(), which tells every
// observer which keys changed.
class CloudKeyValueStore final : public KeyValueStore {
public:
    using ChangeObserver = std::function<void(const std::vector<std::string>& changedKeys)>;
    using ObserverId = std::uint64_t;

    using KeyValueStore::KeyValueStore;

    // The process's store over $PLAYDEN_HOME/cloud.json, made on first use.
    static std::shared_ptr<CloudKeyValueStore> standard();

    ObserverId addChangeObserver(ChangeObserver observer);
    void removeChangeObserver(ObserverId id);

    // Reads the file again and announces the keys that changed (nothing when none did).
    void synchronize();

private:
    std::mutex observersMutex_;
    ObserverId nextObserverId_ = 1;
    std::map<ObserverId, ChangeObserver> observers_;
};

} // namespace host
