#pragma once

#include "host/storage/KeyValueStore.hpp"

#include <memory>

namespace host {

// The application's small per-device preferences, kept in $PLAYDEN_HOME/defaults.json.
class UserDefaults final : public KeyValueStore {
public:
    using KeyValueStore::KeyValueStore;

    // The process's store over $PLAYDEN_HOME/defaults.json, made on first use.
    static std::shared_ptr<UserDefaults> standard();
};

} // namespace host
