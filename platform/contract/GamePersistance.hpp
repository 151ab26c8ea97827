#pragma once

#include "host/json/Json.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace host {
class CloudKeyValueStore;
}

namespace platform {

// Where a game's small record is kept: three callbacks over text keys and bytes.
// None of them reports errors.
struct GamePersistance {
    std::function<void(const std::string& key, const host::Bytes& data)> save;
    std::function<std::optional<host::Bytes>(const std::string& key)> load;
    std::function<void(const std::string& key)> clear;

    // The user's cloud key-value store (the process's shared one unless one is given). Storage:
    // defined with GameDataStore, out of reach of the libraries that only use the value.
    static GamePersistance cloudKeyValueStore(std::shared_ptr<host::CloudKeyValueStore> store = nullptr);
    // Keeps nothing: multiplayer matches neither read nor change the record.
    static GamePersistance keepingNothing();
};

// Merges a newer JSON object into an older one: members only the older has survive,
// nested objects merge member by member, everything else takes the newer value.
host::CodingValue mergeDictionaries(const host::CodingValue& newer, const host::CodingValue& older);
// The new value's JSON merged into the stored bytes, or nothing when either is not a JSON object.
std::optional<host::Bytes> mergeJson(const host::CodingValue& newValue, const host::Bytes& stored);

} // namespace platform
